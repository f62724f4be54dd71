// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "display/display.h"
#include "tests/display/screen_reading.h"
#include "tests/support/rig.h"

namespace display_render_test {

using namespace testing_support;

// Codes whose colour does not depend on the position: trap 3, water 0, green 1, pin 2.
constexpr std::uint8_t kCodeOfColour[4] = {0x77, 0x67, 0x70, 0x62};

// Gives each cell a pseudo-random colour, so that a pixel put in the wrong bank, row or bit pair
// meets a different neighbour somewhere. The seed is fixed, so a failure repeats on every run.
TEST(RenderHole, EveryPixelLandsInItsBankRowAndBitPair) {
  Rig rig;
  // Needed for the trailer, not the cells: hole "00" keeps the information box from covering the
  // lower right corner.
  FillMap(rig.state(), 0);
  std::array<int, core::kMapCells> colours{};
  std::uint32_t seed = 7;
  for (std::size_t i = 0; i < core::kMapCells; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top two bits of the seed give 0 to 3, which is both the expected colour and the index of
    // its code.
    colours[i] = static_cast<int>(seed >> 30);
    rig.state().Map[i] = kCodeOfColour[colours[i]];
  }
  display::RenderHole(rig.ctx());
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      ASSERT_EQ(PixelAt(rig.pc(), x, y), colours[Cell(x, y)]) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(RenderHole, WaterMapIsAllBackgroundAndAMarkerShowsItsFiveCells) {
  Rig rig;
  FillMap(rig.state(), 0x77);
  display::RenderHole(rig.ctx());
  const VideoSnapshot plain = Snapshot(rig.pc());
  EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](std::uint8_t b) { return b == 0; }));

  display::SetBallMarker(rig.ctx(), 50 * 320 + 100);
  // The marker is kept in the map bytes, so a complete redraw must show it again.
  display::RenderHole(rig.ctx());
  const int marked[5][2] = {{99, 50}, {100, 50}, {101, 50}, {100, 49}, {100, 51}};
  int colourTwo = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) colourTwo += PixelAt(rig.pc(), x, y) == 2 ? 1 : 0;
  }
  // The count rules out marked pixels elsewhere; the loop after it checks that the five are the
  // right ones.
  EXPECT_EQ(colourTwo, 5);
  for (const auto& m : marked) EXPECT_EQ(PixelAt(rig.pc(), m[0], m[1]), 2);
}

// The information box covers screen pixels 240-319 of rows 150-199.
bool BoxDrawn(platform::Pc& pc) {
  // The box's background is colour 1; the water under it is colour 0.
  return PixelAt(pc, 240, 150) == 1 && PixelAt(pc, 319, 199) == 1;
}

// Only "00" and "99" suppress the box. "09" and "90" share a digit with each, so a check of one
// digit alone would fail.
TEST(RenderHole, InformationBoxUnlessTitleOrRange) {
  const struct {
    char tens, units;
    bool box;
  } cases[] = {{'0', '0', false}, {'9', '9', false}, {' ', '1', true},
               {'1', '8', true},  {'0', '9', true},  {'9', '0', true}};
  for (const auto& c : cases) {
    Rig rig;
    display::InitialState(rig.ctx());
    FillMap(rig.state(), 0x77);
    // Must follow FillMap, which sets the hole to "00".
    rig.state().Map[core::trailer::kHoleNumber] = static_cast<std::uint8_t>(c.tens);
    rig.state().Map[core::trailer::kHoleNumber + 1] = static_cast<std::uint8_t>(c.units);
    display::RenderHole(rig.ctx());
    EXPECT_EQ(BoxDrawn(rig.pc()), c.box) << "hole \"" << c.tens << c.units << "\"";
  }
}

TEST(RedrawCellGroup, TouchesOnlyTheGroupsByte) {
  const struct { int x, y; } cells[] = {{0, 0}, {13, 0}, {319, 1}, {160, 100}, {2, 199}};
  for (const auto& c : cells) {
    Rig rig;
    FillMap(rig.state(), 0x66);
    display::RenderHole(rig.ctx());
    const VideoSnapshot before = Snapshot(rig.pc());
    // Written straight into the map, so the screen changes only through the redraw.
    rig.state().Map[Cell(c.x, c.y)] = 0x70;
    // Any position inside the group stands for the group.
    display::RedrawCellGroup(rig.ctx(), static_cast<core::MapOffset>(Cell(c.x, c.y)));
    const VideoSnapshot after = Snapshot(rig.pc());
    // Four cells share a byte, and odd rows lie 0x2000 further on: cell (319, 1) is byte 8192 + 0
    // + 79 = 8271.
    const std::size_t expectedByte =
        static_cast<std::size_t>((c.y % 2) * 0x2000 + (c.y / 2) * 80 + c.x / 4);
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (i == expectedByte) continue;
      ASSERT_EQ(after[i], before[i]) << "byte " << i << " for cell (" << c.x << ", " << c.y << ")";
    }
    EXPECT_EQ(PixelAt(rig.pc(), c.x, c.y), 2);
  }
}

// Offset 64000 is the first past the 200 rows. Unchecked, 65532 would count as row 204, column
// 252, and its byte 102 * 80 + 63 = 8223 falls in the odd rows' bank.
TEST(RedrawCellGroup, PositionPastTheMapChangesNothing) {
  Rig rig;
  FillMap(rig.state(), 0x66);
  display::RenderHole(rig.ctx());
  const VideoSnapshot before = Snapshot(rig.pc());
  for (const core::MapOffset g :
       {core::MapOffset{64000}, core::MapOffset{64016}, core::MapOffset{65532}}) {
    display::RedrawCellGroup(rig.ctx(), g);
  }
  EXPECT_TRUE(Snapshot(rig.pc()) == before);
}

}  // namespace display_render_test
