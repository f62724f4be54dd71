// SPDX-License-Identifier: GPL-3.0-or-later
// The ball's flight on small fixture maps: distances, the map's edge, strikes on
// trees and the flagstick, the pin cells, the cup, and the pace of the steps.
#include "shot/flight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/pin.h"
#include "course/terrain.h"
#include "display/display.h"
#include "tests/shot/fixture_map.h"
#include "tests/sound/port_log.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"

namespace shot_flight_test {

using testing_support::PrintTo;

using namespace testing_support;
namespace terrain = course::terrain;

constexpr core::ShotDirection kUp{'+', 0, '-', 8};
constexpr core::ShotDirection kDown{'+', 0, '+', 8};
constexpr core::ShotDirection kRight{'+', 8, '-', 0};
constexpr core::ShotDirection kLeft{'-', 8, '+', 0};
constexpr core::ShotDirection kUpRight{'+', 4, '-', 4};

constexpr Spot kFarCup{10, 300};  // a cup well away from every ball's path

struct FlightCase {
  const char* name;
  Spot start;
  core::ShotDirection direction;
  std::uint16_t shotYards;
  std::uint16_t yardsPerCell;
  std::uint16_t riseYards;
  std::uint8_t wind = 0;  // WindIndex
  std::vector<Patch> patches = {};
  Spot cup = kFarCup;
  bool flagPlanted = false;  // the pole and a calm flag above the cup
  // What the flight must leave.
  Spot end{};
  bool lost = false;
  int strikes = 0;
  std::uint8_t colSign = '+';
  std::uint8_t rowSign = '-';
  std::uint16_t targetSquare = 0;
  std::uint16_t travelSquare = 0;
  int steps = 0;
};

Patch TreeAt(Spot s) { return {s, s, terrain::kTree}; }

// Every expected value is worked out by hand from the flight's rules; the
// comments give the reckoning. Straight along an axis the ball moves at every
// second step, and the distance recorded at step n is (n div 2) squared.
const FlightCase kFlights[] = {
    // 100 yards on a par 4 is 50 cells: 100 steps, stopping at 50 x 50.
    {.name = "StraightUp100YardsOnAPar4",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 100,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {100, 100},
     .targetSquare = 2500,
     .travelSquare = 2500,
     .steps = 100},
    // Steps of 4 and 4 move one row and one column at every fourth step; at step
    // 284, 2 x 71 x 71 = 10082 reaches 100 x 100 (step 283 had 2 x 70 x 70).
    {.name = "DiagonalOf100Cells",
     .start = {150, 50},
     .direction = kUpRight,
     .shotYards = 200,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {79, 121},
     .targetSquare = 10000,
     .travelSquare = 10082,
     .steps = 284},
    {.name = "ShotLengthZero",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 0,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {150, 100},
     .targetSquare = 0,
     .travelSquare = 0,
     .steps = 1},
    // 2 yards on a par 5 is 0 cells.
    {.name = "ShotShorterThanACell",
     .start = {150, 100},
     .direction = kUpRight,
     .shotYards = 2,
     .yardsPerCell = 3,
     .riseYards = 20,
     .end = {150, 100},
     .targetSquare = 0,
     .travelSquare = 0,
     .steps = 1},
    // Four cells to the edge at steps 2-8; at step 10 the fifth move would leave
    // the map. The last distance recorded is that of step 9, 4 x 4.
    {.name = "LostAtTheRightEdge",
     .start = {100, 315},
     .direction = kRight,
     .shotYards = 100,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {100, 319},
     .lost = true,
     .targetSquare = 2500,
     .travelSquare = 16,
     .steps = 10},
    {.name = "LostAtTheLeftEdge",
     .start = {100, 4},
     .direction = kLeft,
     .shotYards = 100,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {100, 0},
     .lost = true,
     .colSign = '-',
     .rowSign = '+',
     .targetSquare = 2500,
     .travelSquare = 16,
     .steps = 10},
    {.name = "LostAtTheTopEdge",
     .start = {3, 100},
     .direction = kUp,
     .shotYards = 100,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {0, 100},
     .lost = true,
     .targetSquare = 2500,
     .travelSquare = 9,
     .steps = 8},
    {.name = "LostAtTheBottomEdge",
     .start = {196, 100},
     .direction = kDown,
     .shotYards = 100,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {199, 100},
     .lost = true,
     .rowSign = '+',
     .targetSquare = 2500,
     .travelSquare = 9,
     .steps = 8},
    // At step 4 the column has moved when the row move finds row 0: the ball is
    // lost on the cell it was on, not the one beside it.
    {.name = "LostOnTheRowAfterTheColumnHadMoved",
     .start = {0, 100},
     .direction = kUpRight,
     .shotYards = 100,
     .yardsPerCell = 2,
     .riseYards = 20,
     .end = {0, 100},
     .lost = true,
     .targetSquare = 2500,
     .travelSquare = 0,
     .steps = 4},
    // 40 yards on a par 3, rising over 30: low while the recorded distance is
    // below 30 x 30. The tree 10 rows up is met at step 20 with 9 x 9 = 81
    // recorded: the signs turn and 1600 - (1600 - 81) div 2 = 841 is left. Back
    // down, 29 x 29 reaches 841 at step 58, 19 rows below the tree.
    {.name = "LowBallStrikesATreeAndFliesBackWithHalfTheRest",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 40,
     .yardsPerCell = 1,
     .riseYards = 30,
     .patches = {TreeAt({140, 100})},
     .end = {159, 100},
     .strikes = 1,
     .colSign = '-',
     .rowSign = '+',
     .targetSquare = 841,
     .travelSquare = 841,
     .steps = 58},
    // As above, and a tree 5 rows below the start is met at step 50 with 24 x 24 =
    // 576 recorded: 841 - (841 - 576) div 2 = 709 is left, reached by 27 x 27 =
    // 729 at step 54, two rows up again.
    {.name = "LowBallStrikesAgainOnTheWayBack",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 40,
     .yardsPerCell = 1,
     .riseYards = 30,
     .patches = {TreeAt({140, 100}), TreeAt({155, 100})},
     .end = {153, 100},
     .strikes = 2,
     .targetSquare = 709,
     .travelSquare = 729,
     .steps = 54},
    // 80 yards on a par 4 (40 cells), rising over 14 yards (7 cells): low below
    // 7 x 7 and above (40 - 7 div 4) squared = 1521. The tree at 20 cells is met
    // with 361 recorded, the one at 40 cells with 39 x 39 = 1521, not above it:
    // the ball crosses both and comes down on the second.
    {.name = "HighBallCrossesATreeAndComesDownOnOne",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 80,
     .yardsPerCell = 2,
     .riseYards = 14,
     .patches = {TreeAt({130, 100}), TreeAt({110, 100})},
     .end = {110, 100},
     .targetSquare = 1600,
     .travelSquare = 1600,
     .steps = 80},
    // Rising over 16 yards (8 cells) the ball is low again above (40 - 2) squared
    // = 1444: the last tree, met with 1521 recorded, is struck; 1600 - 79 div 2 =
    // 1561 is left, and the 1600 of that same step stops the ball on the tree.
    {.name = "LowAgainAtTheEndStrikesTheLastTree",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 80,
     .yardsPerCell = 2,
     .riseYards = 16,
     .patches = {TreeAt({130, 100}), TreeAt({110, 100})},
     .end = {110, 100},
     .strikes = 1,
     .colSign = '-',
     .rowSign = '+',
     .targetSquare = 1561,
     .travelSquare = 1600,
     .steps = 80},
    // From a tree nothing is low, not even the first cell: the ball crosses the
    // tree beside it, another, the cup at 20 cells and its pole, and flies its 40.
    {.name = "RiseZeroFromATreeCrossesTreesAndTheFlagstick",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 40,
     .yardsPerCell = 1,
     .riseYards = 0,
     .patches = {TreeAt({149, 100}), TreeAt({140, 100})},
     .cup = {130, 100},
     .flagPlanted = true,
     .end = {110, 100},
     .targetSquare = 1600,
     .travelSquare = 1600,
     .steps = 80},
    // The cup 10 rows up is the flagstick: struck as the tree above.
    {.name = "LowBallStrikesTheFlagstick",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 40,
     .yardsPerCell = 1,
     .riseYards = 30,
     .cup = {140, 100},
     .flagPlanted = true,
     .end = {159, 100},
     .strikes = 1,
     .colSign = '-',
     .rowSign = '+',
     .targetSquare = 841,
     .travelSquare = 841,
     .steps = 58},
    // Along row 100 past a cup at (105, 120): the pole at column 120 and the flag
    // at 121 are crossed (no strike, though the ball is low all the way), and the
    // 20 x 20 of step 40 on the pole is not recorded: the ball goes on to column
    // 122, recording 22 x 22 there at step 44.
    {.name = "PinCellsAreCrossedWithoutRecording",
     .start = {100, 100},
     .direction = kRight,
     .shotYards = 20,
     .yardsPerCell = 1,
     .riseYards = 30,
     .cup = {105, 120},
     .flagPlanted = true,
     .end = {100, 122},
     .targetSquare = 400,
     .travelSquare = 484,
     .steps = 44},
    // 40 cells up onto the cup, met high (1521 is not above (40 - 1) squared):
    // the 1600 recorded there stops the ball in the cup.
    {.name = "StopsInTheCup",
     .start = {150, 100},
     .direction = kUp,
     .shotYards = 40,
     .yardsPerCell = 1,
     .riseYards = 7,
     .cup = {110, 100},
     .flagPlanted = true,
     .end = {110, 100},
     .targetSquare = 1600,
     .travelSquare = 1600,
     .steps = 80},
    // The wind, with no rise (T = 0): the distance recorded is 0 after step 1 and
    // 1 after step 2, so the wind counts from step 3 on, WindTicks being n - 2 at
    // step n. A cross wind from below starts the row speed at 1 at step 3.
    // On a par 3 the count must wrap to 1 again, at step 259, for the second push:
    // 256 sixteenths over steps 3-258 and 142 x 2 over steps 259-400 give 16 + 17
    // rows. 200 cells across take 400 steps.
    {.name = "CrossWindOnAPar3PushesAgainOnlyAfterItsCountWraps",
     .start = {100, 10},
     .direction = kRight,
     .shotYards = 200,
     .yardsPerCell = 1,
     .riseYards = 0,
     .wind = 3,
     .end = {133, 210},
     .rowSign = '+',
     .targetSquare = 40000,
     .travelSquare = 40000,
     .steps = 400},
    // On a par 4 the pushes come at counts 1 and 129 (steps 3, 131, 259, 387):
    // 128 x 1 + 128 x 2 + 128 x 3 + 14 x 4 = 824 sixteenths, 51 rows.
    {.name = "CrossWindOnAPar4PushesAtCounts1And129",
     .start = {100, 10},
     .direction = kRight,
     .shotYards = 400,
     .yardsPerCell = 2,
     .riseYards = 0,
     .wind = 3,
     .end = {151, 210},
     .rowSign = '+',
     .targetSquare = 40000,
     .travelSquare = 40000,
     .steps = 400},
    // On a par 5 at counts 1, 86 and 171, and 1 again after the wrap (steps 3,
    // 88, 173, 259, 344): 85 + 85 x 2 + 86 x 3 + 85 x 4 + 57 x 5 = 1138, 71 rows.
    {.name = "CrossWindOnAPar5PushesAtCounts1And86And171",
     .start = {100, 10},
     .direction = kRight,
     .shotYards = 600,
     .yardsPerCell = 3,
     .riseYards = 0,
     .wind = 3,
     .end = {171, 210},
     .rowSign = '+',
     .targetSquare = 40000,
     .travelSquare = 40000,
     .steps = 400},
    // Along the line the push at step 3 makes the speed 9 (or 7) sixteenths:
    // 16 + 198 x 9 = 1798 is 112 cells for the 100 counted; 16 + 198 x 7 = 1402
    // is 87.
    {.name = "TailWindAcross",
     .start = {100, 10},
     .direction = kRight,
     .shotYards = 100,
     .yardsPerCell = 1,
     .riseYards = 0,
     .wind = 2,
     .end = {100, 122},
     .targetSquare = 10000,
     .travelSquare = 10000,
     .steps = 200},
    {.name = "HeadWindAcross",
     .start = {100, 10},
     .direction = kRight,
     .shotYards = 100,
     .yardsPerCell = 1,
     .riseYards = 0,
     .wind = 1,
     .end = {100, 97},
     .targetSquare = 10000,
     .travelSquare = 10000,
     .steps = 200},
    {.name = "TailWindUp",
     .start = {180, 100},
     .direction = kUp,
     .shotYards = 100,
     .yardsPerCell = 1,
     .riseYards = 0,
     .wind = 4,
     .end = {68, 100},
     .targetSquare = 10000,
     .travelSquare = 10000,
     .steps = 200},
    {.name = "HeadWindUp",
     .start = {180, 100},
     .direction = kUp,
     .shotYards = 100,
     .yardsPerCell = 1,
     .riseYards = 0,
     .wind = 3,
     .end = {93, 100},
     .targetSquare = 10000,
     .travelSquare = 10000,
     .steps = 200},
    // A ball going straight up, its column sign "-", drifts right from step 3:
    // 198 sixteenths, 12 columns, with the sign set to the wind's.
    {.name = "CrossWindFromStandstillSetsTheSign",
     .start = {180, 100},
     .direction = {'-', 0, '-', 8},
     .shotYards = 100,
     .yardsPerCell = 1,
     .riseYards = 0,
     .wind = 2,
     .end = {80, 112},
     .targetSquare = 10000,
     .travelSquare = 10000,
     .steps = 200},
    // Rising over 20 cells, the wind waits until 21 x 21 has been recorded (step
    // 42) and pushes at step 43: 42 x 8 + 158 x 9 = 1758 sixteenths, 109 cells.
    {.name = "WindWaitsForTheBallToRise",
     .start = {100, 10},
     .direction = kRight,
     .shotYards = 100,
     .yardsPerCell = 1,
     .riseYards = 20,
     .wind = 2,
     .end = {100, 119},
     .targetSquare = 10000,
     .travelSquare = 10000,
     .steps = 200},
};

using Screen = std::array<std::uint8_t, platform::kVideoWindowBytes>;

Screen ScreenOf(Rig& rig) {
  return rig.pc().Screen().Memory().Window(platform::VideoSegment::B800);
}

// The hole as the hole loop leaves it for the flight: the map drawn and the
// marker shown at the ball.
void SetUpHole(Rig& rig, const FlightCase& c) {
  core::GameState& state = rig.state();
  PaintMap(state, c.patches);
  state.CupPosition = At(c.cup);
  state.WindIndex = c.wind;
  if (c.flagPlanted) course::PlantFlag(rig.ctx());
  state.BallPosition = At(c.start);
  state.Direction = c.direction;
  state.TickCounter = c.shotYards;
  state.YardsPerCell = c.yardsPerCell;
  state.CurrentReach = {.MinYards = 0, .MaxYards = 250, .RiseYards = c.riseYards};
  display::RenderHole(rig.ctx());
  display::SetBallMarker(rig.ctx(), state.BallPosition);
}

struct Flown {
  core::MapBuffer ground;  // the map before the flight, without the marker
  int tones = 0;           // times the timer was programmed
  int otherDivisors = 0;   // tones of any divisor but the rebound's 2000h
  platform::Turns elapsed = 0;
};

Flown Fly(Rig& rig, const FlightCase& c) {
  SetUpHole(rig, c);
  Flown flown;
  display::ClearBallMarker(rig.ctx(), rig.state().BallPosition);
  flown.ground = rig.state().Map;
  display::SetBallMarker(rig.ctx(), rig.state().BallPosition);

  PortLog log;
  rig.pc().WatchPorts(&log);
  const platform::Turns start = rig.pc().Now();
  shot::FlyBall(rig.ctx());
  flown.elapsed = rig.pc().Now() - start;
  rig.pc().WatchPorts(nullptr);

  const std::vector<Access> accesses = WithoutTimes(log);
  for (std::size_t i = 0; i < accesses.size(); ++i) {
    if (accesses[i] != W(0x43, 0xB6)) continue;
    ++flown.tones;
    const bool rebound = i + 2 < accesses.size() && accesses[i + 1] == W(0x42, 0x00) &&
                         accesses[i + 2] == W(0x42, 0x20);
    flown.otherDivisors += rebound ? 0 : 1;
  }
  return flown;
}

class Flight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(Flight, EndsWhereTheRulesPutTheBall) {
  const FlightCase& c = GetParam();
  Rig rig;
  const Flown flown = Fly(rig, c);
  const core::GameState& state = rig.state();

  EXPECT_EQ(SpotOf(state.BallPosition), c.end);
  EXPECT_EQ(state.BallLostFlag, c.lost ? 0xFF : 0x00);
  EXPECT_EQ(flown.tones, c.strikes) << "one rebound tone a strike";
  EXPECT_EQ(flown.otherDivisors, 0) << "the rebound sounds at divisor 2000h";
  EXPECT_EQ(state.Direction.ColSign, c.colSign);
  EXPECT_EQ(state.Direction.RowSign, c.rowSign);
  EXPECT_EQ(state.Direction.ColStep, c.direction.ColStep) << "the steps are the swing's";
  EXPECT_EQ(state.Direction.RowStep, c.direction.RowStep);
  EXPECT_EQ(state.Flight.TargetSquare, c.targetSquare);
  EXPECT_EQ(state.Flight.TravelSquare, c.travelSquare);

  // The marker has moved with the ball: it is shown where the ball rests (even a
  // lost ball's) and nowhere else, on the map and on the screen.
  const core::MapBuffer expectedMap = WithMarkerAt(flown.ground, state.BallPosition);
  EXPECT_EQ(Differences(state.Map, expectedMap), std::vector<Spot>{});
  Rig drawn;
  SetUpHole(drawn, c);
  display::ClearBallMarker(drawn.ctx(), drawn.state().BallPosition);
  display::SetBallMarker(drawn.ctx(), state.BallPosition);
  EXPECT_TRUE(ScreenOf(rig) == ScreenOf(drawn)) << "the screen shows the ball where it rests";
}

// Each step pauses once for the build's flight step: one turn more a step makes
// the flight exactly one turn a step longer.
TEST_P(Flight, PausesOnceAStep) {
  const FlightCase& c = GetParam();
  Rig rig;
  const Flown flown = Fly(rig, c);
  Rig slower;
  ++slower.build().timing.flightStep;
  const Flown slowerFlown = Fly(slower, c);
  EXPECT_EQ(slowerFlown.elapsed - flown.elapsed, static_cast<platform::Turns>(c.steps));
}

INSTANTIATE_TEST_SUITE_P(Cases, Flight, ::testing::ValuesIn(kFlights),
                         [](const auto& test) { return std::string(test.param.name); });

// In golf320 a step is 1,792 turns: a shot of no length takes one step, and
// nothing but the pause, since the ball neither moves nor strikes.
TEST(FlightPace, AStepOfGolf320Is1792Turns) {
  const FlightCase noLength{.name = "NoLength",
                            .start = {150, 100},
                            .direction = kUp,
                            .shotYards = 0,
                            .yardsPerCell = 2,
                            .riseYards = 20,
                            .end = {150, 100},
                            .steps = 1};
  Rig rig;
  EXPECT_EQ(Fly(rig, noLength).elapsed, 1792u);
}

}  // namespace shot_flight_test
