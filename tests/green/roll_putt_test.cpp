// SPDX-License-Identifier: GPL-3.0-or-later
// The roll of a putt: its length from the bar, its pace on flat green, the slowing
// wait, the cup's drop, the picture's edges and the slopes' pushes.
#include "green/roll_putt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display/display.h"
#include "green/slope.h"
#include "tests/green/green_fixture.h"

namespace green_roll_putt_test {

using green_test::At;
using testing_support::PrintTo;
using testing_support::Rig;

constexpr core::ShotDirection kDueEast{'+', 8, '+', 0};
constexpr core::ShotDirection kDueWest{'-', 8, '+', 0};
constexpr core::ShotDirection kDueNorth{'+', 0, '-', 8};
constexpr core::ShotDirection kDueSouth{'+', 0, '+', 8};
constexpr core::ShotDirection kNorthEast{'+', 4, '-', 4};

// Far from every roll of these tests.
constexpr core::MapOffset kFarCup = At(180, 300);

// Rolls one putt from `ball` on `picture` with the bar stopped at `bar`.
void Roll(Rig& rig, const green_test::Picture& picture, core::MapOffset ball,
          core::ShotDirection direction, std::uint16_t bar, core::MapOffset cup = kFarCup) {
  green_test::OnThePicture(rig, picture, ball, cup, green_test::kEast);
  rig.state().Direction = direction;
  rig.state().TickCounter = bar;
  display::SetBallMarker(rig.ctx(), ball);
  green::RollPutt(rig.ctx());
}

long MarkedCells(const core::GameState& state) {
  return std::count_if(state.Map.begin(), state.Map.begin() + core::kMapCells,
                       [](std::uint8_t cell) { return (cell & 0x80) != 0; });
}

struct FlatCase {
  const char* name;
  std::uint16_t bar;
  core::ShotDirection direction;
  core::MapOffset from;
  std::uint16_t puttLength;
  core::MapOffset to;
  int passes;
};

class FlatRoll : public ::testing::TestWithParam<FlatCase> {};

// Each pass adds the direction's steps, 8 in all, to the sums of the aimed line.
TEST_P(FlatRoll, GoesThePuttLengthAtTwoPassesACell) {
  const FlatCase& c = GetParam();
  Rig rig;
  Roll(rig, green_test::Filled(green_test::kFlat), c.from, c.direction, c.bar);
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.PuttLength, c.puttLength);
  EXPECT_EQ(state.TickCounter, c.puttLength) << "the shot length becomes the putt's";
  EXPECT_EQ(state.BallPosition, c.to);
  EXPECT_EQ(state.SumCol + state.SumRow, 8 * c.passes);
  EXPECT_EQ(state.Map[c.to], 0x80) << "the ball drawn where it rests";
  EXPECT_EQ(MarkedCells(state), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlatRoll,
    ::testing::Values(FlatCase{"Bar0StaysForOnePass", 0, kDueEast, At(100, 10), 0, At(100, 10), 1},
                      FlatCase{"Bar10", 10, kDueEast, At(100, 10), 5, At(100, 15), 10},
                      FlatCase{"Bar80", 80, kDueEast, At(100, 10), 43, At(100, 53), 86},
                      FlatCase{"Bar160", 160, kDueEast, At(100, 10), 94, At(100, 104), 188},
                      FlatCase{"Bar240", 240, kDueEast, At(100, 10), 160, At(100, 170), 320},
                      FlatCase{"Bar300", 300, kDueEast, At(100, 10), 240, At(100, 250), 480},
                      FlatCase{"Bar319", 319, kDueEast, At(100, 10), 302, At(100, 312), 604},
                      // A cell on each axis every four passes; the aimed line reaches 43 when 31
                      // cells along each axis give RoundedSqrt(2 x 31 x 31) = 44.
                      FlatCase{"DiagonalBar80", 80, kNorthEast, At(100, 100), 43, At(69, 131),
                               124}),
    testing_support::CaseName{});

struct PaceCase {
  const char* name;
  std::uint16_t bar;
  platform::Turns waitTurns;  // all the slowing waits of the roll
};

class SlowingWait : public ::testing::TestWithParam<PaceCase> {};

// Over its last 95 cells each pass waits 12,288 - 128 x the cells left; a build
// that runs the wait twice takes that much longer.
TEST_P(SlowingWait, GrowsOverTheLast95Cells) {
  const PaceCase& c = GetParam();
  platform::Turns elapsed[2] = {};
  for (std::uint32_t repeats = 1; repeats <= 2; ++repeats) {
    Rig rig;
    rig.build().timing.puttWaitRepeats = repeats;
    green_test::OnThePicture(rig, green_test::Filled(green_test::kFlat), At(100, 10), kFarCup,
                             green_test::kEast);
    rig.state().Direction = kDueEast;
    rig.state().TickCounter = c.bar;
    const platform::Turns start = rig.pc().Now();
    green::RollPutt(rig.ctx());
    elapsed[repeats - 1] = rig.pc().Now() - start;
  }
  EXPECT_EQ(elapsed[1] - elapsed[0], c.waitTurns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlowingWait,
    ::testing::Values(PaceCase{"NoLengthOneLongestWait", 0, 12288},
                      // Ten passes with 5, 5, 4, 4, ... 1 cells left.
                      PaceCase{"FiveCells", 10, 10 * 12288 - 128 * 30},
                      // The first 65 cells without a wait, then 95 down to 1 twice each.
                      PaceCase{"PastTheSlowingCells", 240, 2 * (95 * 12288 - 128 * 4560)}),
    testing_support::CaseName{});

struct CupCase {
  const char* name;
  std::uint16_t bar;
  std::uint16_t puttLength;
  int restCol;
  std::uint8_t restByte;
};

class PuttAtTheCup : public ::testing::TestWithParam<CupCase> {};

// Due east along the cup's row from 10 cells west of its centre.
TEST_P(PuttAtTheCup, DropsWhenSlowEnoughForItsDistanceFromTheCentre) {
  const CupCase& c = GetParam();
  Rig rig;
  Roll(rig, green_test::Filled(green_test::kFlat), At(100, 140), kDueEast, c.bar, At(100, 150));
  EXPECT_EQ(rig.state().PuttLength, c.puttLength);
  EXPECT_EQ(rig.state().BallPosition, At(100, c.restCol));
  EXPECT_EQ(rig.state().Map[At(100, c.restCol)], c.restByte);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PuttAtTheCup,
    ::testing::Values(CupCase{"Length10DropsAtTheWestTip", 20, 10, 147, 0xF0},     // 4 left, d 3
                      CupCase{"Length43DropsBesideTheCentre", 80, 43, 149, 0xF0},  // 35, d 1
                      CupCase{"Length94DropsAtTheCentre", 160, 94, 150, 0xF0},     // 85, d 0
                      CupCase{"Length124RollsOver", 200, 124, 264, 0x80}),
    testing_support::CaseName{});

struct EdgeCase {
  const char* name;
  core::MapOffset from;
  core::ShotDirection direction;
  core::MapOffset to;
  long marked;  // marker cells on the map
};

class PuttAtTheEdge : public ::testing::TestWithParam<EdgeCase> {};

// Five cells from an edge, a putt of 94 stops on the edge after five cells.
TEST_P(PuttAtTheEdge, StopsThereWithoutWrapping) {
  const EdgeCase& c = GetParam();
  Rig rig;
  Roll(rig, green_test::Filled(green_test::kFlat), c.from, c.direction, 160);
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.BallPosition, c.to);
  EXPECT_EQ(state.Travelled, 5);
  EXPECT_EQ(MarkedCells(state), c.marked);
  EXPECT_EQ(state.Map[core::trailer::kHoleNumber], '1') << "the trailer untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PuttAtTheEdge,
    ::testing::Values(EdgeCase{"WestAtColumn0", At(100, 5), kDueWest, At(100, 0), 5},
                      EdgeCase{"EastAtColumn319", At(100, 314), kDueEast, At(100, 319), 5},
                      EdgeCase{"NorthAtRow0", At(5, 160), kDueNorth, At(0, 160), 4},
                      EdgeCase{"SouthAtRow199", At(194, 160), kDueSouth, At(199, 160), 4}),
    testing_support::CaseName{});

// The ball's speeds as a slope leaves them.
struct Motion {
  std::uint16_t velCol;
  std::uint8_t colSign;
  std::uint16_t velRow;
  std::uint8_t rowSign;
  bool operator==(const Motion&) const = default;
};

struct SlopeCase {
  const char* name;
  std::uint8_t code;
  Motion after;  // of a ball that stood still
  std::uint8_t slopePause;
};

class ApplySlope : public ::testing::TestWithParam<SlopeCase> {};

// Two pushes on each axis of the slope: the first starts a still axis at one unit
// in the slope's direction, the second makes it two.
TEST_P(ApplySlope, PushesAStillBallDownTheSlope) {
  const SlopeCase& c = GetParam();
  Rig rig;
  core::GameState& state = rig.state();
  state.BallPosition = At(100, 100);
  state.Map[state.BallPosition] = static_cast<std::uint8_t>(c.code | 0x80);  // under the ball
  state.VelCol = 0;
  state.VelRow = 0;
  // A pushed axis starts with the sign against its push, so the push must set it.
  const auto before = [](std::uint16_t speed, std::uint8_t sign) -> std::uint8_t {
    return speed == 0 ? sign : sign == '+' ? '-' : '+';
  };
  state.Direction = {before(c.after.velCol, c.after.colSign), 0,
                     before(c.after.velRow, c.after.rowSign), 8};
  state.SlopePause = 0;

  green::ApplySlope(rig.ctx());
  EXPECT_EQ((Motion{state.VelCol, state.Direction.ColSign, state.VelRow, state.Direction.RowSign}),
            c.after);
  EXPECT_EQ(state.SlopePause, c.slopePause);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplySlope,
    ::testing::Values(SlopeCase{"North08", 0x08, {0, '+', 2, '-'}, 6},
                      SlopeCase{"South04", 0x04, {0, '+', 2, '+'}, 6},
                      SlopeCase{"East02", 0x02, {2, '+', 0, '+'}, 6},
                      SlopeCase{"West01", 0x01, {2, '-', 0, '+'}, 6},
                      SlopeCase{"NorthEast0A", 0x0A, {2, '+', 2, '-'}, 6},
                      SlopeCase{"NorthWest09", 0x09, {2, '-', 2, '-'}, 6},
                      SlopeCase{"SouthEast06", 0x06, {2, '+', 2, '+'}, 6},
                      SlopeCase{"SouthWest05", 0x05, {2, '-', 2, '+'}, 6},
                      SlopeCase{"Other03IsSouthWest", 0x03, {2, '-', 2, '+'}, 6},
                      SlopeCase{"Other10IsSouthWest", 0x10, {2, '-', 2, '+'}, 6},
                      SlopeCase{"Other1FIsSouthWest", 0x1F, {2, '-', 2, '+'}, 6},
                      SlopeCase{"Flat00", 0x00, {0, '+', 0, '+'}, 0},
                      SlopeCase{"Code20", 0x20, {0, '+', 0, '+'}, 0},
                      SlopeCase{"Green67", 0x67, {0, '+', 0, '+'}, 0},
                      SlopeCase{"Cup70", 0x70, {0, '+', 0, '+'}, 0}),
    testing_support::CaseName{});

TEST(ApplySlope, WaitsWhileTheSlopePauseRuns) {
  Rig rig;
  core::GameState& state = rig.state();
  state.BallPosition = At(100, 100);
  state.Map[state.BallPosition] = 0x84;
  state.Direction = kDueNorth;
  state.VelRow = 32;
  state.SlopePause = 3;
  green::ApplySlope(rig.ctx());
  EXPECT_EQ(state.VelRow, 32);
  EXPECT_EQ(state.SlopePause, 3);
}

// Due north over a south slope: two units off at each application, down to 0, and
// the next application turns the ball south at two units.
TEST(ApplySlope, SouthSlopeStopsABallRollingNorthAndTurnsIt) {
  Rig rig;
  core::GameState& state = rig.state();
  state.BallPosition = At(100, 100);
  state.Map[state.BallPosition] = 0x84;
  state.Direction = kDueNorth;
  state.VelRow = 32;
  std::vector<std::uint16_t> speeds;
  for (int application = 0; application < 17; ++application) {
    state.SlopePause = 0;
    green::ApplySlope(rig.ctx());
    speeds.push_back(state.VelRow);
    if (application < 16) {
      EXPECT_EQ(state.Direction.RowSign, '-') << application;
    }
  }
  EXPECT_EQ(speeds, (std::vector<std::uint16_t>{30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4,
                                                2, 0, 2}));
  EXPECT_EQ(state.Direction.RowSign, '+');
  EXPECT_EQ(state.VelCol, 0);
}

// Bar 10, five cells on flat green, due north on a south slope: pushed at once to
// 30 a pass, the ball makes four cells in the putt's ten passes, and the pause of
// the push has two cell moves left.
TEST(RollPutt, SlopeSlowsTheRoll) {
  Rig rig;
  Roll(rig, green_test::Filled(0x04), At(100, 100), kDueNorth, 10);
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.PuttLength, 5);
  EXPECT_EQ(state.BallPosition, At(96, 100));
  EXPECT_EQ(state.VelRow, 30);
  EXPECT_EQ(state.SlopePause, 2);
  EXPECT_EQ(state.SumRow, 80) << "ten passes";
}

// The longest putt due east from the picture's west edge, over a green that
// slopes east everywhere: every six cells the slope adds two units, from 32 to
// 128 a pass by column 288, and the ball runs on at a cell a pass (the low eight
// bits of the speed step it) to the east edge, well within its 604 passes.
TEST(RollPutt, ASpeedOf128OrMoreStillStepsTheBall) {
  Rig rig;
  Roll(rig, green_test::Filled(0x02), At(100, 0), kDueEast, 319);
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.PuttLength, 302);
  EXPECT_GE(state.VelCol, 128);
  EXPECT_LT(state.VelCol, 256);
  EXPECT_EQ(state.BallPosition, At(100, 319)) << "stopped by the edge, not short of it";
  EXPECT_LT(state.SumCol, 8 * 604) << "the edge ended the roll";
}

}  // namespace green_roll_putt_test
