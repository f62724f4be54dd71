// SPDX-License-Identifier: GPL-3.0-or-later
// The practice flag: its figure and lanes, the ground it hands back behind it, the
// screen at every fourth step, and the shot panel's wait that moves it.
#include "shot/practice_flag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/display.h"
#include "shot/choose_club.h"
#include "tests/display/screen_reading.h"
#include "tests/shot/fixture_map.h"
#include "tests/shot/stroke_hole.h"
#include "tests/support/rig.h"

namespace shot_practice_flag_test {

using stroke_test::At;
using stroke_test::GroundAt;
using testing_support::Differences;
using testing_support::KeysUsedUp;
using testing_support::PrintTo;
using testing_support::Rig;

constexpr std::uint8_t kPin = 0x70;
constexpr std::uint8_t kMarker = 0x80;

// The figure as rows of cells from its top-left corner: the pole, two columns wide
// and 20 rows high, and the pennant beside it.
struct FigureRun {
  int row, firstCol, lastCol;
};
std::vector<FigureRun> FigureRuns() {
  std::vector<FigureRun> runs;
  for (int row = 0; row < 20; ++row) runs.push_back({row, 0, 1});
  for (const FigureRun run :
       {FigureRun{9, 2, 10}, FigureRun{10, 2, 10}, FigureRun{8, 4, 10}, FigureRun{11, 4, 10},
        FigureRun{7, 4, 7}, FigureRun{12, 4, 7}, FigureRun{6, 4, 6}, FigureRun{13, 4, 6}}) {
    runs.push_back(run);
  }
  return runs;
}

// Calls `paint` with each figure cell's map offset for the corner at (row, col).
template <typename Paint>
void ForFigureAt(int row, int col, Paint paint) {
  for (const FigureRun& run : FigureRuns()) {
    for (int c = run.firstCol; c <= run.lastCol; ++c) paint(At(row + run.row, col + c));
  }
}

// A landing mark in the second lane, passed by the flag at its 410th step.
constexpr core::MapOffset kMark = At(30, 100);

// The range as the tests lay it: ground that changes from cell to cell, so that
// ground put back in the wrong place shows, a landing mark, a trailer of hole "99"
// (no information box), drawn on the play screen.
void SetUpRange(Rig& rig) {
  core::GameState& s = rig.state();
  for (int row = 0; row < core::kMapRows; ++row)
    for (int col = 0; col < core::kMapColumns; ++col) s.Map[At(row, col)] = GroundAt(row, col);
  s.Map[kMark] |= kMarker;
  s.Map[core::trailer::kHoleNumber] = '9';
  s.Map[core::trailer::kHoleNumber + 1] = '9';
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  display::RenderHole(rig.ctx());
}

void Step(Rig& rig, int times) {
  for (int i = 0; i < times; ++i) shot::StepPracticeFlag(rig.ctx());
}

struct LaneCase {
  const char* name;
  int steps;               // taken from base, lane and step 0, as practice starts
  int shownRow, shownCol;  // where the last step painted the figure's corner
  core::MapOffset base;
  std::uint16_t lane, step;
  bool markPassed;
};

class PracticeFlagLanes : public ::testing::TestWithParam<LaneCase> {};

TEST_P(PracticeFlagLanes, PaintTheFigureAndPutTheGroundBackBehindIt) {
  const LaneCase& c = GetParam();
  Rig rig;
  SetUpRange(rig);
  core::MapBuffer expected = rig.state().Map;
  // The first step hands the fairway the save area starts with to the last spot
  // of the fifth lane; the rest of the range gets its own ground back.
  ForFigureAt(80, 308, [&](core::MapOffset at) { expected[at] = 0x66; });
  if (c.markPassed) expected[kMark] = GroundAt(30, 100);
  ForFigureAt(c.shownRow, c.shownCol, [&](core::MapOffset at) { expected[at] = kPin; });

  Step(rig, c.steps);
  const core::GameState& s = rig.state();
  EXPECT_EQ(s.FlagBase, c.base);
  EXPECT_EQ(s.FlagLane, c.lane);
  EXPECT_EQ(s.FlagStep, c.step);
  EXPECT_EQ(Differences(s.Map, expected), std::vector<testing_support::Spot>{});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PracticeFlagLanes,
    ::testing::Values(LaneCase{"FirstStep", 1, 0, 0, 1, 0, 1, false},
                      LaneCase{"LastOfTheFirstLane", 309, 0, 308, 6400, 1, 0, false},
                      LaneCase{"SecondLaneStartsTwentyRowsLower", 310, 20, 0, 6401, 1, 1, false},
                      LaneCase{"ThroughTheSecondLane", 618, 20, 308, 12800, 2, 0, true},
                      LaneCase{"LastOfTheFifthLane", 1545, 80, 308, 0, 0, 0, true},
                      LaneCase{"BackAtTheTopLeftAfterTheFifth", 1546, 0, 0, 1, 0, 1, true}),
    testing_support::CaseName{});

TEST(PracticeFlag, ANewPracticePutsDownWhatTheLastOneLeftUnderTheFlag) {
  Rig rig;
  SetUpRange(rig);
  // A landing mark that the flag's tip covers at its third step.
  rig.state().Map[At(9, 12)] |= kMarker;
  Step(rig, 3);  // the last step painted the corner at (0, 2)

  // The next practice, on fresh rough: only the position starts again.
  core::GameState& s = rig.state();
  std::fill(s.Map.begin(), s.Map.begin() + core::kMapCells, std::uint8_t{0x72});
  s.FlagBase = 0;
  s.FlagLane = 0;
  s.FlagStep = 0;
  core::MapBuffer expected = s.Map;
  const core::MapOffset lastSpot = At(80, 308);
  ForFigureAt(80, 308, [&](core::MapOffset at) {
    const int offset = at - lastSpot;
    expected[at] = GroundAt(offset / core::kMapColumns, 2 + offset % core::kMapColumns);
  });
  ForFigureAt(0, 0, [&](core::MapOffset at) { expected[at] = kPin; });
  Step(rig, 1);
  EXPECT_EQ(Differences(s.Map, expected), std::vector<testing_support::Spot>{});
  EXPECT_EQ(s.Map[At(80 + 9, 308 + 10)], GroundAt(9, 12));
}

// Whether the screen shows the map as it stands: the same map drawn afresh on
// another machine gives the same picture.
bool ScreenShowsTheMap(Rig& rig) {
  Rig fresh;
  fresh.state().Map = rig.state().Map;
  display::SetUpGraphicsScreen(fresh.ctx(), 0);
  display::RenderHole(fresh.ctx());
  return testing_support::Snapshot(fresh.pc()) == testing_support::Snapshot(rig.pc());
}

TEST(PracticeFlag, TheScreenCatchesUpAtEveryFourthStepOfALane) {
  Rig rig;
  SetUpRange(rig);
  // Over the end of the first lane and the start of the second.
  std::string seen;
  std::string expected;
  for (int call = 0; call < 314; ++call) {
    const std::uint16_t step = rig.state().FlagStep;
    Step(rig, 1);
    if (call < 300) continue;
    seen += ScreenShowsTheMap(rig) ? 'y' : '-';
    expected += step % 4 == 0 ? 'y' : '-';
  }
  EXPECT_EQ(seen, expected);
}

// A window paces at the end of a refreshing step's redraw, never in its middle, so
// it shows the flag moved whole; the step's own work is paced as its busy-wait.
TEST(PracticeFlag, ARefreshingStepPacesOnceForItsRedraw) {
  Rig rig;
  SetUpRange(rig);
  for (const int step : {0, 1, 2, 3}) {
    ASSERT_EQ(rig.state().FlagStep, step);
    const std::uint64_t before = rig.HostPaces();
    Step(rig, 1);
    EXPECT_EQ(rig.HostPaces() - before, step == 0 ? 2u : 1u) << "step " << step;
  }
}

struct PanelCase {
  const char* name;
  std::uint8_t hole;
  std::uint16_t flagSteps;
};

class PanelWait : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelWait, MovesTheFlagOnceAPassOnTheRangeOnly) {
  const PanelCase& c = GetParam();
  // The check that empties the keyboard, four empty passes, Up, one more pass.
  Rig rig("5 up\n");
  stroke_test::SetUpHole(rig);
  rig.state().HoleNumber = c.hole;
  const std::uint16_t ticks = rig.state().TickCounter;
  EXPECT_THROW(shot::ChooseClub(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(static_cast<std::uint16_t>(rig.state().TickCounter - ticks), 6);
  EXPECT_EQ(rig.state().FlagStep, c.flagSteps);
  EXPECT_EQ(rig.state().FlagBase, c.flagSteps);
  EXPECT_EQ(std::count(rig.state().Map.begin(), rig.state().Map.begin() + core::kMapCells, kPin),
            c.flagSteps == 0 ? 0 : 86);
}

INSTANTIATE_TEST_SUITE_P(Holes, PanelWait,
                         ::testing::Values(PanelCase{"OnTheRange", 99, 6},
                                           PanelCase{"OnAHole", 7, 0}),
                         testing_support::CaseName{});

}  // namespace shot_practice_flag_test
