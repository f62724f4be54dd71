// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shot/stroke_hole.h"

#include <array>

#include "display/display.h"
#include "tests/display/screen_reading.h"

namespace stroke_test {

std::uint8_t GroundAt(int row, int col) {
  // Trap, fairway, rough, tree, tee, green, out of bounds: every colour and pattern.
  static constexpr std::array<std::uint8_t, 7> kGround{0x62, 0x66, 0x72, 0x74, 0x65, 0x67, 0x6F};
  // For row 1, column 2 the sum is 14 + 3 + 2 = 19, and 19 % 7 = 5 picks 0x67. Row and column must
  // not be negative, or the index could be too.
  const int mix = col * 7 + row * 3 + (col * row) % 5;
  return kGround[static_cast<std::size_t>(mix % 7)];
}

void SetUpHole(testing_support::Rig& rig) {
  core::GameState& state = rig.state();
  for (int row = 0; row < core::kMapRows; ++row) {
    for (int col = 0; col < core::kMapColumns; ++col) state.Map[At(row, col)] = GroundAt(row, col);
  }
  const std::string trailer = "074350 5";
  for (std::size_t i = 0; i < trailer.size(); ++i) {
    state.Map[core::trailer::kHoleNumber + i] = static_cast<std::uint8_t>(trailer[i]);
  }
  // Must follow the fill, which gives this cell 1420 % 7 = 6, out of bounds.
  state.Map[kBall] = 0x66;
  state.HoleNumber = 7;
  state.SkillLevel = 1;
  state.CurrentPlayer = 1;
  state.CurrentClub = 0;
  state.YardsPerCell = 2;
  state.WindIndex = 0;
  state.BallPosition = kBall;
  state.CupPosition = kCup;
  // Drawn last, so the picture matches the finished map; a test that changes the map afterwards
  // has to redraw it to see the change.
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  display::RenderHole(rig.ctx());
}

unsigned InkColours(testing_support::Rig& rig, int row, int column, int count) {
  unsigned colours = 0;
  for (int y = row * 8; y < row * 8 + 8; ++y) {
    for (int x = column * 8; x < (column + count) * 8; ++x) {
      const int colour = testing_support::PixelAt(rig.pc(), x, y);
      // Background pixels are skipped, so blank cells give 0. Text in colours 1 and 3 gives 2 | 8
      // = 10, which equals no single Colour().
      if (colour != 0) colours |= Colour(colour);
    }
  }
  return colours;
}

}  // namespace stroke_test
