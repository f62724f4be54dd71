// SPDX-License-Identifier: GPL-3.0-or-later
// The putting loop: each putt counted first, the Putter's settings, and what the
// resting cell says: the cup, the surface again, a penalty, or off the green.
#include "green/putting.h"

#include <gtest/gtest.h>

#include "tests/green/green_fixture.h"
#include "tests/sound/port_log.h"

namespace green_putting_test {

using green_test::At;
using green_test::PuttKeys;
using testing_support::PrintTo;
using testing_support::Rig;

// Rough round a surface of flat green, rows 60-140 and columns 90-200; the ball
// at (100, 100), the cup out of every putt's way.
constexpr green_test::Rect kSurface{60, 90, 140, 200};
constexpr core::MapOffset kBall = At(100, 100);
constexpr core::MapOffset kCup = At(130, 180);

green_test::Picture Surface() {
  green_test::Picture picture = green_test::Filled(green_test::kRough);
  green_test::Paint(picture, kSurface, green_test::kFlat);
  return picture;
}

// 43 cells west from (100, 100) to the rough at (100, 57).
TEST(PlayPutts, OnePuttOffTheGreenWithThePuttersSettings) {
  Rig rig(PuttKeys(0, 80));
  green_test::OnThePicture(rig, Surface(), kBall, kCup, green_test::kWest);
  green::PlayPutts(rig.ctx());
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.BallPosition, At(100, 57));
  EXPECT_EQ(state.Map[state.BallPosition], 0xF2) << "the ball shown in the rough";
  EXPECT_EQ(state.StrokeNumber, 3);
  EXPECT_EQ(state.StrokeDigits[1], '3');
  EXPECT_EQ(state.CurrentClub, 13);
  EXPECT_EQ(state.CurrentReach.MinYards, 0);
  EXPECT_EQ(state.CurrentReach.MaxYards, 320);
  EXPECT_EQ(state.CurrentReach.RiseYards, 15) << "left as the last club had it";
  EXPECT_EQ(state.YardsPerCell, 1);
  EXPECT_TRUE(rig.KeysExhausted());
}

struct PenaltyCase {
  const char* name;
  std::uint8_t code;
};

class PuttIntoAPenalty : public ::testing::TestWithParam<PenaltyCase> {};

// Putt 3 runs 43 cells east into the penalty cells at (100, 143) and goes back to
// (100, 100); the next putt is number 5, and runs 43 cells west off the green.
TEST_P(PuttIntoAPenalty, PutsTheBallBackWithAStroke) {
  const PenaltyCase& c = GetParam();
  Rig rig(PuttKeys(0, 80) + PuttKeys(16, 80));
  green_test::Picture picture = Surface();
  green_test::Paint(picture, {90, 130, 110, 200}, c.code);
  green_test::OnThePicture(rig, picture, kBall, kCup, green_test::kEast);
  testing_support::PortLog ports;
  rig.pc().WatchPorts(&ports);

  green::PlayPutts(rig.ctx());
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.PuttStart, kBall);
  EXPECT_EQ(state.BallPosition, At(100, 57));
  EXPECT_EQ(state.StrokeNumber, 5);
  EXPECT_EQ(state.StrokeDigits[1], '5');
  EXPECT_EQ(state.Map[At(100, 143)], c.code) << "the ball taken out of it";
  EXPECT_EQ(ports.Count(0x61, true), 0) << "without a sound";
  EXPECT_TRUE(rig.KeysExhausted());
}

INSTANTIATE_TEST_SUITE_P(Cases, PuttIntoAPenalty,
                         ::testing::Values(PenaltyCase{"Water", 0x77},
                                           PenaltyCase{"OutOfBounds", 0x6F}),
                         testing_support::CaseName{});

class PuttOntoCodes11To1F : public ::testing::TestWithParam<PenaltyCase> {};

// Putt 3 ends 43 cells east on a cell of the code, (100, 143), without a pass on
// it; that is still the green, so putt 4 follows from there. It starts on the
// code, which pushes south-west once: 34 a pass west, 2 a pass south, for the 188
// passes of 94 cells, 99 cells west and 5 south to the rough at (105, 44).
TEST_P(PuttOntoCodes11To1F, CountsAsStillOnTheGreen) {
  const PenaltyCase& c = GetParam();
  Rig rig(PuttKeys(0, 80) + PuttKeys(16, 160));
  green_test::Picture picture = Surface();
  green_test::Paint(picture, {60, 143, 140, 200}, c.code);
  green_test::OnThePicture(rig, picture, kBall, kCup, green_test::kEast);

  green::PlayPutts(rig.ctx());
  const core::GameState& state = rig.state();
  EXPECT_EQ(state.PuttStart, At(100, 143));
  EXPECT_EQ(state.BallPosition, At(105, 44));
  EXPECT_EQ(state.StrokeNumber, 4);
  EXPECT_TRUE(rig.KeysExhausted());
}

INSTANTIATE_TEST_SUITE_P(Cases, PuttOntoCodes11To1F,
                         ::testing::Values(PenaltyCase{"Code11", 0x11},
                                           PenaltyCase{"Code1F", 0x1F}),
                         testing_support::CaseName{});

// Bar 94 due east from 10 cells west of the cup: the ball drops at the centre.
TEST(PlayPutts, EndsWhenTheBallIsInTheCup) {
  Rig rig(PuttKeys(0, 160));
  green_test::OnThePicture(rig, Surface(), kBall, At(100, 110), green_test::kEast);
  green::PlayPutts(rig.ctx());
  EXPECT_EQ(rig.state().BallPosition, At(100, 110));
  EXPECT_EQ(rig.state().Map[At(100, 110)], 0xF0);
  EXPECT_EQ(rig.state().StrokeNumber, 3);
}

}  // namespace green_putting_test
