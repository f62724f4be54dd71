// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/green_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace course_green_box_test {

using course::GreenBox;

// Fills a map with one code, changes a few cells and checks the box found around those that count
// as green. A box lists first row, last row, first column and last column, both ends included.
struct Cell {
  int row, col;
  std::uint8_t code;
};

core::MapBuffer MapWith(std::uint8_t fill, std::initializer_list<Cell> cells) {
  core::MapBuffer map{};
  std::fill(map.begin(), map.end(), fill);
  for (const Cell& c : cells) map[static_cast<std::size_t>(c.row * 320 + c.col)] = c.code;
  return map;
}

TEST(GreenBox, NoGreenCellLeavesTheStartingValues) {
  const core::MapBuffer map = MapWith(0x66, {});
  // With nothing found the box stays inside out, its first row 200 beyond its last row 0.
  EXPECT_EQ(course::HoleGreenBox(map), (GreenBox{200, 0, 320, 0}));
}

TEST(GreenBox, HoleMapCountsGreenWithOrWithoutTheMarker) {
  const core::MapBuffer map = MapWith(
      0x66, {{40, 100, 0x67}, {60, 90, 0xE7}, {45, 130, 0x67}, {10, 5, 0x00}, {190, 300, 0x10}});
  // The codes 00h and 10h do not count here; if they did, the box would grow to rows 10 to 190 and
  // columns 5 to 300.
  EXPECT_EQ(course::HoleGreenBox(map), (GreenBox{40, 60, 90, 130}));
}

TEST(GreenBox, GreenPictureCountsFlatAndSlopedCellsToo) {
  const core::MapBuffer map =
      MapWith(0x72, {{3, 7, 0x00},
                     {9, 2, 0x10},
                     {20, 50, 0x67},
                     {15, 60, 0x85},
                     // Off the green: the slope range ends at 10h; the pin and water do not count.
                     {0, 0, 0x11},
                     {199, 319, 0x70},
                     {150, 200, 0x77}});
  // Each counted cell sets one edge: 00h row 3, 10h column 2, 67h row 20, 85h column 60.
  EXPECT_EQ(course::PictureGreenBox(map), (GreenBox{3, 20, 2, 60}));
}

TEST(GreenBox, ASingleCellGivesADegenerateBox) {
  const core::MapBuffer map = MapWith(0x66, {{199, 319, 0x67}});
  EXPECT_EQ(course::HoleGreenBox(map), (GreenBox{199, 199, 319, 319}));
}

}  // namespace course_green_box_test
