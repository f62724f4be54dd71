// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/pin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "course/terrain.h"
#include "tests/support/rig.h"

namespace course_pin_test {

using testing_support::Rig;
// Checks how a hole gets its cup, its wind and its flag. ChoosePin takes the cup from the
// trailer's four candidates and the wind from the tick counter; PlantFlag then draws pole and flag
// into the map from CupPosition and WindIndex. The flag tests set these two directly, so they do
// not depend on the choice.
constexpr std::uint8_t kPin = course::terrain::kPin;
constexpr std::uint8_t kRough = course::terrain::kRough;

// Each candidate is a word of two bytes, low byte first: 42222 is A4EEh and is stored as EEh, A4h.
void SetCandidates(core::MapBuffer& map, std::array<core::MapOffset, 4> cups) {
  for (std::size_t i = 0; i < 4; ++i) {
    map[core::trailer::kCupCandidates + 2 * i] = static_cast<std::uint8_t>(cups[i] & 0xFF);
    map[core::trailer::kCupCandidates + 2 * i + 1] = static_cast<std::uint8_t>(cups[i] >> 8);
  }
}

TEST(ChoosePin, CandidateFromLowBitsAndWindFromRemainderOfFive) {
  // 14 is 1110b: its low two bits give candidate 2, and 14 modulo 5 gives wind 4. 65535 must be
  // taken as unsigned, since as -1 it would not leave the remainder 0.
  const struct {
    std::uint16_t ticks;
    std::size_t candidate;
    std::uint8_t wind;
  } cases[] = {{7, 3, 2}, {65535, 3, 0}, {0, 0, 0}, {5, 1, 0}, {9, 1, 4}, {14, 2, 4}};
  const std::array<core::MapOffset, 4> cups{1000, 21111, 42222, 63999};
  for (const auto& c : cases) {
    Rig rig;
    SetCandidates(rig.state().Map, cups);
    rig.state().TickCounter = c.ticks;
    course::ChoosePin(rig.ctx());
    EXPECT_EQ(rig.state().CupPosition, cups[c.candidate]) << "TickCounter " << c.ticks;
    EXPECT_EQ(rig.state().WindIndex, c.wind) << "TickCounter " << c.ticks;
  }
}

// The flag around a cup at (100, 160), seen through a window of rows -12..0 and
// columns -3..+3 of the cup; P is a pin cell.
struct FlagCase {
  std::uint8_t wind;
  std::array<const char*, 13> picture;
};

// Every picture has the same pole, ten cells from the cup's row up to row -9 in the middle column;
// only the flag's cells differ.
const FlagCase kFlags[] = {
    {0,
     {".......", ".......", ".......", "...P...", "...PP..", "...PP..", "...PP..", "...PP..",
      "...PP..", "...P...", "...P...", "...P...", "...P..."}},
    {1,
     {".......", ".......", ".......", "PPPP...", "PPPP...", "PPPP...", "...P...", "...P...",
      "...P...", "...P...", "...P...", "...P...", "...P..."}},
    {2,
     {".......", ".......", ".......", "...PPPP", "...PPPP", "...PPPP", "...P...", "...P...",
      "...P...", "...P...", "...P...", "...P...", "...P..."}},
    {3,
     {".......", ".......", ".......", "...P...", "..PP...", ".PPP...", "PPPP...", "PP.P...",
      "P..P...", "...P...", "...P...", "...P...", "...P..."}},
    {4,
     {"......P", ".....PP", "....PPP", "...PPP.", "...PP..", "...P...", "...P...", "...P...",
      "...P...", "...P...", "...P...", "...P...", "...P..."}},
    // Any wind above 4 flies the flag upwards.
    {7,
     {"......P", ".....PP", "....PPP", "...PPP.", "...PP..", "...P...", "...P...", "...P...",
      "...P...", "...P...", "...P...", "...P...", "...P..."}},
};

TEST(PlantFlag, ShapeForEveryWind) {
  constexpr int kCupRow = 100, kCupCol = 160;
  for (const FlagCase& f : kFlags) {
    Rig rig;
    core::MapBuffer& map = rig.state().Map;
    std::fill(map.begin(), map.begin() + core::kMapCells, kRough);
    rig.state().CupPosition = kCupRow * 320 + kCupCol;
    rig.state().WindIndex = f.wind;
    course::PlantFlag(rig.ctx());

    std::size_t expectedCells = 0;
    for (int r = 0; r < 13; ++r) {
      std::string seen;
      for (int c = 0; c < 7; ++c) {
        // The window starts at row 88, column 157, which is offset 28317.
        const int at = (kCupRow - 12 + r) * 320 + kCupCol - 3 + c;
        seen += map[static_cast<std::size_t>(at)] == kPin ? 'P' : '.';
      }
      EXPECT_EQ(seen, f.picture[static_cast<std::size_t>(r)])
          << "wind " << int{f.wind} << ", row " << r - 12;
      expectedCells += static_cast<std::size_t>(std::count(seen.begin(), seen.end(), 'P'));
    }
    // Nothing outside the window was written.
    EXPECT_EQ(static_cast<std::size_t>(std::count(map.begin(), map.end(), kPin)), expectedCells);
    // This cup is far from the map's edges, so every cell of the list is drawn and the two counts
    // must agree. Wind 0 has 15: ten of the pole and five of the flag.
    EXPECT_EQ(course::FlagCells(f.wind).size(), expectedCells);
  }
}

TEST(PlantFlag, CellsOutsideTheMapAreNotWritten) {
  const struct {
    const char* what;
    core::MapOffset cup;
    std::uint8_t wind;
    std::size_t cellsWritten;
  } cases[] = {
      {"cup on row 5, flag up: only the pole's lower six cells", 5 * 320 + 100, 4, 6},
      {"cup on row 11, flag up: the top cell falls before the map", 11 * 320 + 0, 4, 18},
      {"cup at the first cell, flag left: only the cup cell", 0, 1, 1},
      {"cup beyond the map: only the cells that fall back inside", 64100, 0, 14},
  };
  for (const auto& c : cases) {
    Rig rig;
    core::MapBuffer& map = rig.state().Map;
    // The trailer is filled too, unlike in the test above, so that a pin cell written past the
    // map's last row can be seen there.
    std::fill(map.begin(), map.end(), kRough);
    rig.state().CupPosition = c.cup;
    rig.state().WindIndex = c.wind;
    course::PlantFlag(rig.ctx());
    // Cup 64100 would be row 200, column 100. The cup's own cell is off the map and the other 14
    // of wind 0 lie on rows 191 to 199, so they are drawn.
    EXPECT_EQ(static_cast<std::size_t>(std::count(map.begin(), map.end(), kPin)), c.cellsWritten)
        << c.what;
    EXPECT_TRUE(std::all_of(map.begin() + core::kMapCells, map.end(),
                            [](std::uint8_t b) { return b == kRough; }))
        << c.what << ": the trailer changed";
  }
}

TEST(PlantFlag, FlagLeftOfColumnZeroLandsAtTheEndOfTheRowAbove) {
  Rig rig;
  core::MapBuffer& map = rig.state().Map;
  std::fill(map.begin(), map.begin() + core::kMapCells, kRough);
  // The cells are reckoned as offsets from the cup, with no stop at a row's edge: 16001 - 9 * 320
  // - 2 = 13119, which is row 40, column 319. Clipping by column would lose these cells.
  rig.state().CupPosition = 50 * 320 + 1;
  rig.state().WindIndex = 1;
  course::PlantFlag(rig.ctx());
  // (-9, -2) from (50, 1) is one cell before (41, 0): (40, 319).
  EXPECT_EQ(map[40 * 320 + 319], kPin);
  EXPECT_EQ(map[41 * 320 + 0], kPin);    // (-9, -1)
  EXPECT_EQ(map[40 * 320 + 318], kPin);  // (-9, -3)
}

}  // namespace course_pin_test
