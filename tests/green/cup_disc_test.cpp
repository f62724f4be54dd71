// SPDX-License-Identifier: GPL-3.0-or-later
// The cup written on the green picture: 29 cells, cut off at the picture's edges.
#include "green/cup_disc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/green/green_fixture.h"

namespace green_cup_disc_test {

using green_test::At;
using testing_support::PrintTo;

struct DiscCase {
  const char* name;
  int row, col;  // of the cup
  long cells;    // cells of the disc on the map
};

class WriteCup : public ::testing::TestWithParam<DiscCase> {};

TEST_P(WriteCup, MarksTheDiscAndNothingOffThePicture) {
  const DiscCase& c = GetParam();
  core::MapBuffer map{};
  map.fill(0x00);
  green::WriteCup(map, At(c.row, c.col));

  EXPECT_EQ(std::count(map.begin(), map.begin() + core::kMapCells, 0x70), c.cells);
  EXPECT_TRUE(std::all_of(map.begin() + core::kMapCells, map.end(), [](std::uint8_t b) {
    return b == 0x00;
  })) << "the trailer is never written";
  for (int row = 0; row < core::kMapRows; ++row) {
    for (int col = 0; col < core::kMapColumns; ++col) {
      if (map[At(row, col)] != 0x70) continue;
      // Rows -3 and +3 hold only the centre column; rows -2 to +2 reach two
      // columns out, the centre row three.
      const int rows = std::abs(row - c.row), cols = std::abs(col - c.col);
      EXPECT_TRUE(rows <= 3 && cols <= (rows == 0   ? 3
                                        : rows == 3 ? 0
                                                    : 2))
          << "row " << row << ", column " << col;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteCup,
                         ::testing::Values(DiscCase{"InTheOpen", 100, 160, 29},
                                           // Rows 0-3: 4 + 3 + 3 + 1 cells.
                                           DiscCase{"TopLeftCorner", 0, 0, 11},
                                           DiscCase{"BottomRightCorner", 199, 319, 11},
                                           // Column 318: the centre row loses two
                                           // cells, rows -2 to +2 one each.
                                           DiscCase{"NearTheRightEdge", 100, 318, 23},
                                           // Row 1: row -3's cell and row -2's five go.
                                           DiscCase{"NearTheTop", 1, 160, 23}),
                         testing_support::CaseName{});

}  // namespace green_cup_disc_test
