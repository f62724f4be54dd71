// SPDX-License-Identifier: GPL-3.0-or-later
// The club face's 32 positions.
#include "shot/face_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace shot_face_table_test {

using shot::FaceCellOf;
using shot::kFaceTable;

// Writes the row part first and then the column part, each as sign and step: 4 up and 4 left reads
// "-4-4".
std::string Direction(const shot::FaceEntry& e) {
  return std::string{static_cast<char>(e.RowSign)} + std::to_string(e.RowStep) +
         static_cast<char>(e.ColSign) + std::to_string(e.ColStep);
}

// The step is promoted to int before it is negated, so '-' with 8 gives -8 and not a large
// unsigned value. Any sign other than '-' counts as plus.
int Signed(std::uint8_t sign, std::uint16_t step) { return sign == '-' ? -step : step; }

TEST(FaceTable, EveryDirectionLiesOnTheDiamond) {
  for (std::size_t e = 0; e < kFaceTable.size(); ++e) {
    const shot::FaceEntry& entry = kFaceTable[e];
    // The row and column steps share a total of 8, as 8 and 0 straight up or 4 and 4 on a
    // diagonal. An entry that breaks this changes the distance a shot in that direction covers.
    EXPECT_EQ(entry.RowStep + entry.ColStep, 8) << "entry " << e;
    EXPECT_TRUE(entry.RowSign == '+' || entry.RowSign == '-') << "entry " << e;
    EXPECT_TRUE(entry.ColSign == '+' || entry.ColSign == '-') << "entry " << e;
  }
}

// Up, then a quarter of a turn counter-clockwise every eighth entry; a zero step
// carries '+'.
TEST(FaceTable, TurnsCounterClockwiseFromStraightUp) {
  // Every fourth entry is compared, from 0 to 28, which is an eighth of a turn between one string
  // and the next.
  const char* const expected[] = {"-8+0", "-4-4", "+0-8", "+4-4", "+8+0", "+4+4", "+0+8", "-4+4"};
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(Direction(kFaceTable[4 * k]), expected[k]) << "entry " << 4 * k;
  }
  // The two neighbours of entry 0 lean to opposite sides, so the turn closes smoothly from entry
  // 31 back to 0.
  EXPECT_EQ(Direction(kFaceTable[1]), "-7-1");
  EXPECT_EQ(Direction(kFaceTable[31]), "-7+1");
}

// A line of nine cells, one after another, across the direction and behind the
// ball, inside the 13 x 13 box around it.
TEST(FaceTable, CellsFormALineBehindTheBall) {
  for (std::size_t e = 0; e < kFaceTable.size(); ++e) {
    const shot::FaceEntry& entry = kFaceTable[e];
    const int dr = Signed(entry.RowSign, entry.RowStep);
    const int dc = Signed(entry.ColSign, entry.ColStep);
    std::set<std::uint16_t> distinct;
    for (std::size_t i = 0; i < entry.FaceCells.size(); ++i) {
      // The largest offset in the box is 12 * 320 + 12, its bottom right corner. ASSERT ends the
      // test here, before an offset beyond that is converted to a cell.
      ASSERT_LT(entry.FaceCells[i], 12 * 320 + 13) << "entry " << e << " cell " << i;
      const shot::FaceCell cell = FaceCellOf(entry.FaceCells[i]);
      EXPECT_LE(std::abs(cell.row), 6) << "entry " << e << " cell " << i;
      EXPECT_LE(std::abs(cell.col), 6) << "entry " << e << " cell " << i;
      // A negative dot product puts the cell behind the ball. For entry 0 the direction is (-8, 0)
      // and the first cell (+3, -4), which gives -24.
      EXPECT_LT(cell.row * dr + cell.col * dc, 0) << "entry " << e << " cell " << i;
      distinct.insert(entry.FaceCells[i]);
      // The first cell has no predecessor, and i - 1 would wrap around.
      if (i == 0) continue;
      const shot::FaceCell before = FaceCellOf(entry.FaceCells[i - 1]);
      // At most one row and one column apart means that the cells touch, at least at a corner; the
      // distinct count below rules out a repeated cell.
      EXPECT_LE(std::abs(cell.row - before.row), 1) << "entry " << e << " cell " << i;
      EXPECT_LE(std::abs(cell.col - before.col), 1) << "entry " << e << " cell " << i;
    }
    EXPECT_EQ(distinct.size(), 9u) << "entry " << e;
  }
}

// Offsets from the cell 6 rows above and 6 columns left of the ball.
TEST(FaceTable, CellOffsetsFromTheBoxCorner) {
  // An offset is (row + 6) * 320 + (column + 6), counted from the ball: (+3, -4) becomes 9 * 320 +
  // 2 = 2882. The factor is the map's row width, so adding the offset to the box corner's map
  // position gives the cell directly.
  const struct {
    std::size_t entry, cell;
    std::uint16_t offset;
  } cases[] = {
      {0, 0, 9 * 320 + 2},    // (+3, -4)
      {3, 0, 7 * 320 + 12},   // (+1, +6)
      {11, 0, 0 * 320 + 6},   // (-6, +0)
      {13, 5, 3 * 320 + 9},   // (-3, +3)
      {19, 8, 5 * 320 + 0},   // (-1, -6)
      {22, 8, 9 * 320 + 1},   // (+3, -5)
      {27, 8, 12 * 320 + 6},  // (+6, +0)
      {31, 7, 10 * 320 + 9},  // (+4, +3)
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kFaceTable[c.entry].FaceCells[c.cell], c.offset)
        << "entry " << c.entry << " cell " << c.cell;
  }
}

}  // namespace shot_face_table_test
