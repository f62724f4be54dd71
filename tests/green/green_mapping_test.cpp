// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying positions between the hole and the green picture: the rounding, the
// stretch onto the picture's box, the widened box of the way back, and positions
// that would fall off the boxes or the map.
#include "green/green_mapping.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/green/green_fixture.h"

namespace green_green_mapping_test {

using core::CellBox;
using green_test::At;
using testing_support::PrintTo;

// CellBox is {minRow, maxRow, minCol, maxCol}.
constexpr CellBox kHoleBox{80, 100, 130, 163};
constexpr CellBox kPictureBox{40, 159, 60, 259};

struct DivCase {
  const char* name;
  std::uint16_t a, b, quotient;
};

class RoundedDiv : public ::testing::TestWithParam<DivCase> {};

TEST_P(RoundedDiv, RoundsHalvesUpward) {
  const DivCase& c = GetParam();
  EXPECT_EQ(green::RoundedDiv(c.a, c.b), c.quotient);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundedDiv,
                         ::testing::Values(DivCase{"SevenByTwoIsFour", 7, 2, 4},
                                           DivCase{"FiveByThreeIsTwo", 5, 3, 2},
                                           DivCase{"FourByThreeIsOne", 4, 3, 1},
                                           DivCase{"Exact", 600, 10, 60},
                                           DivCase{"LargestNumerator", 65535, 2, 32768}),
                         testing_support::CaseName{});

struct MapCase {
  const char* name;
  CellBox hole, picture;
  core::MapOffset from, to;
};

class HoleToGreen : public ::testing::TestWithParam<MapCase> {};

TEST_P(HoleToGreen, StretchesTheHolesBoxOntoThePictures) {
  const MapCase& c = GetParam();
  EXPECT_EQ(green::HoleToGreen(c.from, c.hole, c.picture), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoleToGreen,
    ::testing::Values(
        MapCase{"TopLeftCorner", kHoleBox, kPictureBox, At(80, 130), At(40, 60)},
        MapCase{"BottomRightCorner", kHoleBox, kPictureBox, At(100, 163), At(159, 259)},
        MapCase{"TopRightCorner", kHoleBox, kPictureBox, At(80, 163), At(40, 259)},
        MapCase{"BottomLeftCorner", kHoleBox, kPictureBox, At(100, 130), At(159, 60)},
        // 60 + RoundedDiv(3 x 200, 10) and 60 + RoundedDiv(4 x 200, 10).
        MapCase{"Column103", {50, 60, 100, 110}, {50, 60, 60, 260}, At(55, 103), At(55, 120)},
        MapCase{"Column104", {50, 60, 100, 110}, {50, 60, 60, 260}, At(55, 104), At(55, 140)},
        // Column 60 + RoundedDiv(16 x 199, 33) = 156; row 40 + RoundedDiv(10 x 119, 20) = 100.
        MapCase{"InsideTheBox", kHoleBox, kPictureBox, At(90, 146), At(100, 156)},
        // A green one column (row) wide has no width to divide by: that axis goes
        // to the picture box's first column (row).
        MapCase{"OneColumnGreen", {80, 100, 130, 130}, kPictureBox, At(90, 130), At(100, 60)},
        MapCase{"OneRowGreen", {90, 90, 130, 163}, kPictureBox, At(90, 146), At(40, 156)},
        // A cup off the hole's green goes to the edge of the picture's box on that
        // side: row 40 + RoundedDiv(5 x 119, 20) = 70, column 60 + RoundedDiv(10 x 199, 33) = 120.
        MapCase{"LeftOfTheBox", kHoleBox, kPictureBox, At(85, 120), At(70, 60)},
        MapCase{"RightOfTheBox", kHoleBox, kPictureBox, At(85, 170), At(70, 259)},
        MapCase{"AboveTheBox", kHoleBox, kPictureBox, At(70, 140), At(40, 120)},
        MapCase{"BelowTheBox", kHoleBox, kPictureBox, At(110, 140), At(159, 120)},
        // A picture without putting surface keeps its starting box; the 16-bit
        // products run far past the map, and the position is kept on it.
        MapCase{"PictureWithoutSurface", kHoleBox, CellBox{}, At(90, 146), At(199, 319)}),
    testing_support::CaseName{});

struct WidenCase {
  const char* name;
  std::uint8_t par;
  CellBox widened;
};

class WidenHoleBox : public ::testing::TestWithParam<WidenCase> {};

// The picture's margins are 60 columns on either side and 40 rows above and below
// its green; scaled down by par + 2.
TEST_P(WidenHoleBox, AddsThePicturesMarginsScaledDown) {
  const WidenCase& c = GetParam();
  CellBox box = kHoleBox;
  green::WidenHoleBox(box, kPictureBox, c.par);
  EXPECT_EQ(box, c.widened);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WidenHoleBox,
    ::testing::Values(WidenCase{"Par3ByFive", 3, {72, 108, 118, 175}},    // 8 rows, 12 columns
                      WidenCase{"Par4BySix", 4, {73, 107, 120, 173}},     // 7 rows, 10 columns
                      WidenCase{"Par5BySeven", 5, {74, 106, 121, 172}}),  // 6 rows, 9 columns
    testing_support::CaseName{});

TEST(GreenToHole, WidensTheHoleBoxAndLaysTheWholePictureOnIt) {
  auto state = std::make_unique<core::GameState>();
  state->Par = 4;
  state->PictureGreenBox = kPictureBox;
  state->HoleGreenBox = kHoleBox;
  EXPECT_EQ(green::GreenToHole(*state, At(0, 0)), At(73, 120));
  EXPECT_EQ(state->HoleGreenBox, (CellBox{73, 107, 120, 173}));
  // Column 120 + RoundedDiv(319 x 53, 320) = 173, row 73 + RoundedDiv(199 x 34, 200) = 107.
  EXPECT_EQ(green::GreenToHole(At(199, 319), state->HoleGreenBox), At(107, 173));
  // Column 120 + RoundedDiv(316 x 53, 320) = 172, row 73 + RoundedDiv(100 x 34, 200) = 90.
  EXPECT_EQ(green::GreenToHole(At(100, 316), state->HoleGreenBox), At(90, 172));
}

struct ClampCase {
  const char* name;
  CellBox hole;
  core::MapOffset from, to;
};

class GreenToHoleNearTheEdge : public ::testing::TestWithParam<ClampCase> {};

// A hole green near the map's edge widens past it; what falls off is brought onto
// the edge's row or column.
TEST_P(GreenToHoleNearTheEdge, KeepsTheBallOnTheMap) {
  const ClampCase& c = GetParam();
  auto state = std::make_unique<core::GameState>();
  state->Par = 4;
  state->PictureGreenBox = kPictureBox;
  state->HoleGreenBox = c.hole;
  EXPECT_EQ(green::GreenToHole(*state, c.from), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GreenToHoleNearTheEdge,
    ::testing::Values(
        // Widened to columns -8 to 45, rows -6 to 28.
        ClampCase{"TopLeftCorner", {1, 21, 2, 35}, At(0, 0), At(0, 0)},
        ClampCase{"NearTheTopLeft", {1, 21, 2, 35}, At(20, 30), At(0, 0)},  // (-3, -3)
        ClampCase{"OnTheMapBesideIt", {1, 21, 2, 35}, At(100, 160), At(11, 19)},
        // Widened to columns 274 to 327, rows 171 to 205.
        ClampCase{"BottomRightCorner", {178, 198, 284, 317}, At(199, 319), At(199, 319)}),
    testing_support::CaseName{});

}  // namespace green_green_mapping_test
