// SPDX-License-Identifier: GPL-3.0-or-later
// A player's hole stroke by stroke: holed, out of bounds, water, the stroke count.
#include "game/play_hole.h"

#include <gtest/gtest.h>

#include <string>

#include "display/display.h"
#include "tests/game/fixture_course.h"
#include "tests/support/rig.h"

namespace game_play_hole_test {

using testing_support::KeysUsedUp;
using testing_support::Rig;

constexpr core::MapOffset At(int row, int col) {
  return static_cast<core::MapOffset>(row * core::kMapColumns + col);
}

constexpr core::MapOffset kCup = At(40, 160);
constexpr core::MapOffset kTee = At(190, 160);

// Keys of one stroke straight up (the face stopped at its first position, straight
// up at the start of a hole): the club reached from the Driver by `clubKeys`, then
// the power line stopped after `power` steps. Each stage first empties the keyboard
// with one check that finds nothing.
std::string Stroke(const std::string& clubKeys, int power) {
  // The panel's first keyboard check empties the buffer.
  const std::string select = clubKeys.empty() ? "1 enter\n" : "0 enter\n";
  return clubKeys + select + "1 space\n" + std::to_string(power) + " space\n";
}
// The Driver is in hand at the start of the hole.
std::string DriverStroke(int power) { return Stroke("", power); }
std::string PutterStroke(int power) {
  std::string keys = "1 right\n";  // the 6 Iron; then down the right column
  for (int i = 0; i < 6; ++i) keys += "0 down\n";
  return Stroke(keys, power);
}

// A par-4 hole of fairway (2 yards a cell), rows `bandFrom`-`bandTo` of `band`
// ground, the cup at kCup, the ball on the tee at `tee`; a pro level 2 player's
// first stroke with music off, on the play screen.
void SetUpHole(Rig& rig, core::MapOffset tee, std::uint8_t band = 0x66, int bandFrom = 0,
               int bandTo = -1) {
  core::GameState& s = rig.state();
  display::InitialState(rig.ctx());  // the information box's picture
  s.Map = game_test::FixtureHole(1);
  for (int row = bandFrom; row <= bandTo; ++row)
    for (int col = 0; col < core::kMapColumns; ++col) s.Map[At(row, col)] = band;
  s.Map[kCup] = 0x70;
  s.CupPosition = kCup;
  s.BallPosition = tee;
  s.MusicFlag = 'n';
  s.SkillLevel = 2;
  s.CurrentPlayer = 1;
  s.PlayerCount = 1;
  s.HoleNumber = 1;
  s.StrokeNumber = 1;
  s.StrokeDigits = {' ', '1'};
  s.CurrentClub = 0;
  s.FaceIndex = 0;
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  display::RenderHole(rig.ctx());
}

TEST(PlayHole, ABallThatStopsOnTheCupIsHoledInOne) {
  // The Putter from the fairway at skill 2 reaches 1-25 yards: power 43 gives
  // 1 + (24 x 128 div 320) x 43 div 128 = 1 + 9 x 43 div 128 = 4 yards, 2 cells.
  Rig rig(PutterStroke(43));
  SetUpHole(rig, At(42, 160));
  game::PlayHole(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().BallPosition, kCup);
  EXPECT_EQ(rig.state().StrokeNumber, 1);
  EXPECT_EQ(rig.state().StrokeDigits, (std::array<std::uint8_t, 2>{' ', '1'}));
}

// The Driver from the fairway at skill 2 reaches 25-230 yards: power 1 gives
// 25 + 82 x 1 div 128 = 25 yards, 12 cells: from row 190 to row 178.
constexpr int kShortDrive = 1;
constexpr int kLandingRow = 178;

TEST(PlayHole, ThreeShotsOutOfBoundsMakeTheFourthStrokeSeven) {
  std::string keys;
  for (int i = 0; i < 3; ++i) keys += DriverStroke(kShortDrive);
  Rig rig(keys);
  SetUpHole(rig, kTee, 0x6F, 170, 185);
  const platform::Turns start = rig.pc().Now();
  EXPECT_THROW(game::PlayHole(rig.ctx()), KeysUsedUp);  // at the fourth stroke's panel
  const core::GameState& s = rig.state();
  EXPECT_EQ(s.StrokeNumber, 7);
  EXPECT_EQ(s.StrokeDigits, (std::array<std::uint8_t, 2>{' ', '7'}));
  EXPECT_EQ(s.BallPosition, kTee) << "each penalty replays from the tee";
  EXPECT_EQ(s.Map[kTee], 0x66 | 0x80) << "the ball's marker is back on the tee";
  EXPECT_EQ(s.Map[At(kLandingRow, 160)], 0x6F) << "no marker left where it landed";
  // With music off each penalty shows its message for three pause units, and the
  // tune is one more.
  EXPECT_GE(rig.pc().Now() - start, 3 * 4 * platform::kPauseUnitTurns);
}

TEST(PlayHole, TheStrokeAfterTheNinthIsTen) {
  Rig rig(DriverStroke(kShortDrive));
  SetUpHole(rig, kTee);
  rig.state().StrokeNumber = 9;
  rig.state().StrokeDigits = {' ', '9'};
  EXPECT_THROW(game::PlayHole(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.state().StrokeNumber, 10);
  EXPECT_EQ(rig.state().StrokeDigits, (std::array<std::uint8_t, 2>{'1', '0'}));
  EXPECT_EQ(rig.state().BallPosition, At(kLandingRow, 160));
}

TEST(PlayHole, AShotIntoWaterCostsTwoStrokesAndPlaysOnFromTheDrop) {
  Rig rig(DriverStroke(kShortDrive));
  SetUpHole(rig, kTee, 0x77, 170, 185);
  EXPECT_THROW(game::PlayHole(rig.ctx()), KeysUsedUp);  // at the next stroke's panel
  const core::GameState& s = rig.state();
  EXPECT_EQ(s.StrokeNumber, 3) << "the stroke into the water and its penalty";
  EXPECT_EQ(s.StrokeDigits, (std::array<std::uint8_t, 2>{' ', '3'}));
  // The drop: from the cup above, down through the water and three cells on.
  EXPECT_EQ(s.BallPosition % core::kMapColumns, 160);
  EXPECT_GT(s.BallPosition / core::kMapColumns, 185);
  EXPECT_EQ(s.Map[s.BallPosition], 0x66 | 0x80);
}

struct StrokeLimitCase {
  const char* name;
  std::uint8_t ground;  // rows 170-185, where the short drive lands
  std::uint8_t strokeBefore;
  std::uint8_t strokeAfter;  // at the next stroke's panel
};

class StrokeLimit : public ::testing::TestWithParam<StrokeLimitCase> {};

// StrokeNumber stops at 255: a stroke, a penalty or both past it leave 255, so the
// card never records fewer strokes than were played. The box has shown "99" long
// before.
TEST_P(StrokeLimit, TheStrokeNumberHoldsAt255) {
  const StrokeLimitCase& c = GetParam();
  Rig rig(DriverStroke(kShortDrive));
  SetUpHole(rig, kTee, c.ground, 170, 185);
  rig.state().StrokeNumber = c.strokeBefore;
  rig.state().StrokeDigits = {'9', '9'};
  EXPECT_THROW(game::PlayHole(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.state().StrokeNumber, c.strokeAfter);
  EXPECT_EQ(rig.state().StrokeDigits, (std::array<std::uint8_t, 2>{'9', '9'}));
}

INSTANTIATE_TEST_SUITE_P(Strokes, StrokeLimit,
                         ::testing::Values(StrokeLimitCase{"FairwayFrom254", 0x66, 254, 255},
                                           StrokeLimitCase{"FairwayFrom255", 0x66, 255, 255},
                                           StrokeLimitCase{"OutOfBoundsFrom253", 0x6F, 253, 255},
                                           StrokeLimitCase{"OutOfBoundsFrom254", 0x6F, 254, 255},
                                           StrokeLimitCase{"WaterFrom254", 0x77, 254, 255}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace game_play_hole_test
