// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of every kind of cell, drawn by RenderHole and read back from video
// memory: the table row by row, with the patterns' positions.
#include <gtest/gtest.h>

#include "display/display.h"
#include "tests/display/screen_reading.h"
#include "tests/support/rig.h"

namespace display_cell_colour_test {

using namespace testing_support;

struct ColourCase {
  std::uint8_t code;
  int x, y;
  int colour;
};

const ColourCase kCases[] = {
    {0x62, 0, 0, 3},
    {0x62, 1, 1, 3},  // trap
    {0x77, 0, 0, 0},
    {0x77, 5, 8, 0},  // water
    {0xF7, 0, 0, 2},
    {0xF7, 3, 1, 2},  // water under a marker
    {0xE6, 1, 0, 0},
    {0xE2, 0, 0, 0},
    {0x80, 2, 2, 0},  // other marked cells
    {0xFF, 7, 3, 0},
    {0xF0, 1, 1, 0},
    {0x67, 0, 0, 1},
    {0x67, 1, 0, 1},
    {0x65, 3, 1, 1},  // green, tee
    {0x70, 0, 0, 2},
    {0x70, 1, 1, 2},  // pin
    // Rough: a red dot at x mod 4 = 1 on even rows, x mod 4 = 3 on odd rows.
    {0x72, 1, 0, 2},
    {0x72, 3, 1, 2},
    {0x72, 1, 1, 1},
    {0x72, 0, 0, 1},
    {0x72, 2, 0, 1},
    {0x72, 3, 0, 1},
    {0x72, 5, 2, 2},
    {0x72, 7, 3, 2},
    {0x72, 0, 1, 1},
    {0x72, 2, 1, 1},
    // Fairway: colour 3 where x + y is odd.
    {0x66, 0, 0, 1},
    {0x66, 1, 0, 3},
    {0x66, 0, 1, 3},
    {0x66, 1, 1, 1},
    {0x66, 318, 199, 3},
    // Out of bounds and trees: colour 2 where x + y is even.
    {0x6F, 0, 0, 2},
    {0x6F, 1, 0, 1},
    {0x74, 1, 1, 2},
    {0x74, 2, 1, 1},
    {0x00, 0, 0, 1},
    {0x00, 1, 1, 1},  // 00h
    // 01h-10h, the slopes of a green picture, and every code not in the table.
    {0x01, 0, 0, 3},
    {0x08, 1, 0, 3},
    {0x10, 2, 1, 3},
    {0x11, 0, 0, 3},
    {0x63, 0, 0, 3},
    {0x71, 1, 1, 3},
    {0x7F, 2, 0, 3},
    {0x20, 3, 3, 3},
};

TEST(CellColour, EveryRowOfTheColourTable) {
  Rig rig;
  for (const ColourCase& c : kCases) {
    FillMap(rig.state(), 0x00);
    rig.state().Map[Cell(c.x, c.y)] = c.code;
    display::RenderHole(rig.ctx());
    EXPECT_EQ(PixelAt(rig.pc(), c.x, c.y), c.colour)
        << "code " << std::hex << int{c.code} << std::dec << " at (" << c.x << ", " << c.y << ")";
  }
}

}  // namespace display_cell_colour_test
