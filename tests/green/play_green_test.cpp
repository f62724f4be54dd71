// SPDX-License-Identifier: GPL-3.0-or-later
// The green from a stroke that came to rest on it to the cup, or back to the hole.
#include "green/play_green.h"

#include <gtest/gtest.h>

#include <string>

#include "green/cup_disc.h"
#include "tests/green/green_fixture.h"

namespace green_play_green_test {

using green::GreenOutcome;
using green_test::At;
using green_test::PuttKeys;
using testing_support::PrintTo;
using testing_support::Rig;

// The hole's green, 33 columns by 20 rows, on a picture green of 199 by 119: the
// stretch of a par 4. Widened on the way back to rows 73-107, columns 110-163.
constexpr green_test::Rect kHoleGreen{80, 120, 100, 153};
constexpr green_test::Rect kSurface{40, 60, 159, 259};
// The ball at (90, 136) lies at (100, 156) on the picture; the cup at (81, 136)
// at (46, 156).
constexpr core::MapOffset kBall = At(90, 136);
constexpr core::MapOffset kCup = At(81, 136);

void WriteCourse(const Rig& rig) {
  green_test::WriteHoleFile(rig, green_test::HoleMap(kHoleGreen));
  green_test::WriteGreenFile(rig, green_test::PairsOf(green_test::GreenPicture(kSurface)));
}

// A putt off the green to the east: 160 cells from (100, 156) to the fringe at
// (100, 316), which lies at (90, 162) on the hole, on its fairway.
TEST(PlayGreen, PuttOffTheGreenReturnsToTheHole) {
  Rig rig(PuttKeys(0, 240));
  WriteCourse(rig);
  green_test::RestOnTheGreen(rig, kBall, kCup, green_test::kEast);

  EXPECT_EQ(green::PlayGreen(rig.ctx()), GreenOutcome::BackOnTheHole);
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.PictureGreenBox, (core::CellBox{40, 159, 60, 259}));
  EXPECT_EQ(state.HoleGreenBox, (core::CellBox{73, 107, 110, 163})) << "widened";
  EXPECT_EQ(state.PuttStart, At(100, 156));
  EXPECT_EQ(state.HoleCupPosition, kCup);
  EXPECT_EQ(state.CupPosition, kCup);
  EXPECT_EQ(state.BallPosition, At(90, 162));
  // The putt, then the stroke from the hole view.
  EXPECT_EQ(state.StrokeNumber, 4);
  EXPECT_EQ(state.StrokeDigits[1], '4');
  // The hole is back, the flag planted calm at the same cup, the ball not drawn.
  EXPECT_EQ(state.Map[At(90, 125)], 0x67);
  EXPECT_EQ(state.Map[At(100, 156)], 0x66);
  for (int row = 72; row <= 81; ++row) EXPECT_EQ(state.Map[At(row, 136)], 0x70) << row;
  EXPECT_EQ(state.Map[At(77, 137)], 0x70);
  EXPECT_EQ(state.Map[state.BallPosition], 0x66);
  EXPECT_TRUE(rig.KeysExhausted());
}

// A long putt due north rolls over the cup too fast to drop and stops at the
// picture's top edge, (0, 156), which lies at (73, 136) on the hole: the pole. The
// ball steps right over the pole and the flag beside it to (73, 138).
TEST(PlayGreen, BallBackOnThePoleStepsRightOffThePinCells) {
  Rig rig(PuttKeys(0, 240));
  WriteCourse(rig);
  green_test::RestOnTheGreen(rig, kBall, kCup, green_test::kNorth);

  EXPECT_EQ(green::PlayGreen(rig.ctx()), GreenOutcome::BackOnTheHole);
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.Map[At(73, 136)], 0x70);
  EXPECT_EQ(state.Map[At(73, 137)], 0x70);
  EXPECT_EQ(state.BallPosition, At(73, 138));
  EXPECT_EQ(state.StrokeNumber, 4);
}

// Hole and picture greens of the same place and size: every position keeps its
// place, so the ball can be put on any cell of the cup.
constexpr green_test::Rect kSameGreen{80, 100, 120, 200};
constexpr core::MapOffset kSameCup = At(100, 150);

struct CupCellCase {
  std::string name;
  int rows, cols;  // from the cup's centre
};

std::vector<CupCellCase> CupCells() {
  std::vector<CupCellCase> cells;
  for (const green::CupDiscRow& line : green::kCupDisc) {
    for (int col = line.first; col <= line.last; ++col) {
      const auto signedName = [](int n) {
        return (n < 0 ? "Minus" : n > 0 ? "Plus" : "") + std::to_string(n < 0 ? -n : n);
      };
      cells.push_back({"Row" + signedName(line.row) + "Column" + signedName(col), line.row, col});
    }
  }
  return cells;
}

class HoledOnTheCup : public ::testing::TestWithParam<CupCellCase> {};

// A putt of no length (the bar stopped right after its wrap) leaves the ball where
// it lies: on a cup cell it is holed, although no cup test was made.
TEST_P(HoledOnTheCup, WhereverTheBallRestsOnIt) {
  const CupCellCase& c = GetParam();
  Rig rig(PuttKeys(0, 320));
  green_test::WriteHoleFile(rig, green_test::HoleMap(kSameGreen));
  green_test::WriteGreenFile(rig, green_test::PairsOf(green_test::GreenPicture(kSameGreen)));
  const auto ball = static_cast<core::MapOffset>(kSameCup + c.rows * core::kMapColumns + c.cols);
  green_test::RestOnTheGreen(rig, ball, kSameCup, green_test::kEast);

  EXPECT_EQ(green::PlayGreen(rig.ctx()), GreenOutcome::Holed);
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.BallPosition, ball);
  EXPECT_EQ(state.PuttLength, 0);
  EXPECT_EQ(state.StrokeNumber, 3);
  EXPECT_EQ(state.CupPosition, kSameCup) << "the hole's cup again";
  // The green picture stays: its cup, and its flat green where the hole has 67h.
  EXPECT_EQ(state.Map[ball] & 0x7F, 0x70);
  EXPECT_EQ(state.Map[kSameCup] & 0x7F, 0x70);
  EXPECT_EQ(state.Map[At(100, 110)], 0x00);
}

INSTANTIATE_TEST_SUITE_P(Cells, HoledOnTheCup, ::testing::ValuesIn(CupCells()),
                         testing_support::CaseName{});

}  // namespace green_play_green_test
