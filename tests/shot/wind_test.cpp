// SPDX-License-Identifier: GPL-3.0-or-later
// One step's wind on its own: when it acts, and what one push does to the speed
// and sign of an axis.
#include "shot/wind.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"
#include "tests/support/rig.h"

namespace shot_wind_test {

using testing_support::PrintTo;

using testing_support::Rig;

// Runs shot::ApplyWind once for each row of a case table and compares the speeds, signs and step
// counter it leaves in the game state. A row holds the state before and after the call, with
// defaults that describe a first step on which the wind pushes, so it names only what differs. The
// test copies the row into a fresh Rig, makes the call and reads both axes back as Axis values,
// which keep an unsigned speed apart from its sign.
struct Axis {
  std::uint16_t speed;
  std::uint8_t sign;
  // The sign counts even at speed 0: a ball that the wind brings to a standstill must keep the
  // sign it had.
  bool operator==(const Axis&) const = default;
};

void PrintTo(const Axis& a, std::ostream* out) { *out << a.speed << " " << a.sign; }

struct WindCase {
  const char* name;
  std::uint8_t wind;
  Axis colBefore{5, '+'};
  Axis rowBefore{3, '-'};
  // The after values default to the same numbers as the before values, so a row that names neither
  // expects that axis untouched. A row that changes a before value must give the after value too.
  Axis colAfter{5, '+'};
  Axis rowAfter{3, '-'};
  std::uint8_t ticksBefore = 0;
  // The counter advances before it is tested: 0 becomes 1, which leaves 1 by 128, 85 or 256, so
  // the default row is due a push.
  std::uint8_t ticksAfter = 1;
  // Sets the interval between pushes: 2 gives 256 / 2 = 128 steps, 3 gives 85 with the fraction
  // dropped, 1 gives 256.
  std::uint16_t yardsPerCell = 2;
  std::uint16_t riseYards = 20;      // 10 cells on a par 4: risen once 100 is passed
  std::uint16_t travelSquare = 200;  // recorded at the step before
};

// Rows whose ticksAfter stays 0 show that the counter stands still in a calm and before the rise.
// In the wrap rows 255 + 1 becomes 0 in eight bits, which leaves 0, so no push comes. On a par 5,
// 171 = 2 x 85 + 1 pushes again.
const WindCase kWinds[] = {
    {.name = "CalmDoesNothing", .wind = 0, .ticksAfter = 0},
    {.name = "NotYetRisenAtTheRiseItself", .wind = 2, .ticksAfter = 0, .travelSquare = 100},
    {.name = "RisenJustPastTheRise", .wind = 2, .colAfter = {6, '+'}, .travelSquare = 101},
    {.name = "NoRiseWaitsForADistance",
     .wind = 2,
     .ticksAfter = 0,
     .riseYards = 0,
     .travelSquare = 0},
    {.name = "NoRiseActsOnceADistanceIsRecorded",
     .wind = 2,
     .colAfter = {6, '+'},
     .riseYards = 0,
     .travelSquare = 1},

    {.name = "LeftWithTheBall", .wind = 1, .colBefore = {5, '-'}, .colAfter = {6, '-'}},
    {.name = "LeftAgainstTheBall", .wind = 1, .colAfter = {4, '+'}},
    {.name = "LeftAgainstTheBallDownToStandstill",
     .wind = 1,
     .colBefore = {1, '+'},
     .colAfter = {0, '+'}},
    {.name = "LeftFromStandstill", .wind = 1, .colBefore = {0, '+'}, .colAfter = {1, '-'}},
    {.name = "RightWithTheBall", .wind = 2, .colAfter = {6, '+'}},
    {.name = "RightAgainstTheBall", .wind = 2, .colBefore = {5, '-'}, .colAfter = {4, '-'}},
    {.name = "RightFromStandstill", .wind = 2, .colBefore = {0, '-'}, .colAfter = {1, '+'}},
    {.name = "DownWithTheBall", .wind = 3, .rowBefore = {3, '+'}, .rowAfter = {4, '+'}},
    {.name = "DownAgainstTheBall", .wind = 3, .rowAfter = {2, '-'}},
    {.name = "DownFromStandstill", .wind = 3, .rowBefore = {0, '-'}, .rowAfter = {1, '+'}},
    {.name = "UpWithTheBall", .wind = 4, .rowAfter = {4, '-'}},
    {.name = "UpAgainstTheBall", .wind = 4, .rowBefore = {3, '+'}, .rowAfter = {2, '+'}},
    {.name = "UpFromStandstill", .wind = 4, .rowBefore = {0, '+'}, .rowAfter = {1, '-'}},
    {.name = "AnyIndexAboveFourBlowsUp", .wind = 9, .rowAfter = {4, '-'}},

    // The count: a push when it leaves 1 by 256 div YardsPerCell.
    {.name = "Par4Count128", .wind = 2, .ticksBefore = 127, .ticksAfter = 128},
    {.name = "Par4Count129",
     .wind = 2,
     .colAfter = {6, '+'},
     .ticksBefore = 128,
     .ticksAfter = 129},
    {.name = "Par5Count85", .wind = 2, .ticksBefore = 84, .ticksAfter = 85, .yardsPerCell = 3},
    {.name = "Par5Count86",
     .wind = 2,
     .colAfter = {6, '+'},
     .ticksBefore = 85,
     .ticksAfter = 86,
     .yardsPerCell = 3},
    {.name = "Par5Count171",
     .wind = 2,
     .colAfter = {6, '+'},
     .ticksBefore = 170,
     .ticksAfter = 171,
     .yardsPerCell = 3},
    {.name = "Par5CountWrapsTo0",
     .wind = 2,
     .ticksBefore = 255,
     .ticksAfter = 0,
     .yardsPerCell = 3},
    {.name = "Par3Count1", .wind = 2, .colAfter = {6, '+'}, .yardsPerCell = 1, .riseYards = 10},
    {.name = "Par3Count129",
     .wind = 2,
     .ticksBefore = 128,
     .ticksAfter = 129,
     .yardsPerCell = 1,
     .riseYards = 10},
    {.name = "Par3CountWrapsTo0",
     .wind = 2,
     .ticksBefore = 255,
     .ticksAfter = 0,
     .yardsPerCell = 1,
     .riseYards = 10},
};

class Wind : public ::testing::TestWithParam<WindCase> {};

TEST_P(Wind, OnePush) {
  const WindCase& c = GetParam();
  Rig rig;
  core::GameState& state = rig.state();
  state.WindIndex = c.wind;
  state.YardsPerCell = c.yardsPerCell;
  state.CurrentReach.RiseYards = c.riseYards;
  // Both steps start at 4 so that the last two checks can tell whether the wind changed them.
  state.Direction = {c.colBefore.sign, 4, c.rowBefore.sign, 4};
  state.Flight.ColSpeed = c.colBefore.speed;
  state.Flight.RowSpeed = c.rowBefore.speed;
  state.Flight.WindTicks = c.ticksBefore;
  state.Flight.TravelSquare = c.travelSquare;

  shot::ApplyWind(rig.ctx());

  // The extra parentheses keep the preprocessor from splitting the braced initialiser at its
  // comma.
  EXPECT_EQ((Axis{state.Flight.ColSpeed, state.Direction.ColSign}), c.colAfter);
  EXPECT_EQ((Axis{state.Flight.RowSpeed, state.Direction.RowSign}), c.rowAfter);
  EXPECT_EQ(state.Flight.WindTicks, c.ticksAfter);
  // The distance is counted from the swing's steps, which the wind leaves alone.
  EXPECT_EQ(state.Direction.ColStep, 4);
  EXPECT_EQ(state.Direction.RowStep, 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, Wind, ::testing::ValuesIn(kWinds),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace shot_wind_test
