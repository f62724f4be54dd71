// SPDX-License-Identifier: GPL-3.0-or-later
// A ball in the water: where the drop line puts it, when it is out of bounds
// instead, the splash message and its pause, and the penalty stroke.
#include "shot/water.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "core/session.h"
#include "course/terrain.h"
#include "display/display.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "tests/shot/fixture_map.h"
#include "tests/sound/port_log.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace shot_water_test {

using testing_support::PrintTo;

using namespace testing_support;
namespace terrain = course::terrain;

using Screen = std::array<std::uint8_t, platform::kVideoWindowBytes>;

Patch WaterFrom(Spot from, Spot to) { return {from, to, terrain::kWater}; }
Patch One(Spot at, std::uint8_t code) { return {at, at, code}; }

struct DropCase {
  const char* name;
  Spot ball;  // in the water
  Spot cup;
  std::vector<Patch> patches;
  // What the drop must leave.
  bool lost = false;
  Spot end{};  // BallPosition: the drop point, or the last point tried on the map
  std::uint8_t colDir = 'r';
  std::uint8_t rowDir = 'd';
  std::uint8_t major = 'v';
  std::uint16_t colDelta = 0;
  std::uint16_t rowDelta = 0;
  std::uint16_t dropError = 0;
};

// A pond of rows 95-110 around column 100, the cup 80 rows straight above the ball.
const std::vector<Patch> kPondBelowTheCup{WaterFrom({95, 90}, {110, 110})};

std::vector<Patch> PondAnd(std::vector<Patch> more) {
  std::vector<Patch> all = kPondBelowTheCup;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Worked out by hand from the drop line's rules.
const DropCase kDrops[] = {
    // Straight down the column: out of the water at row 111, three more to 114.
    {.name = "SameColumnAsTheCup",
     .ball = {100, 100},
     .cup = {20, 100},
     .patches = kPondBelowTheCup,
     .end = {114, 100},
     .rowDelta = 80},
    // Columns lead: left one a step, and down one at steps 20 and 40, where the
    // error reaches 200. Out of the water at column 59 (step 41), then to 56.
    {.name = "CupFarRightAndALittleAbove",
     .ball = {100, 100},
     .cup = {90, 300},
     .patches = {WaterFrom({80, 60}, {120, 110})},
     .end = {102, 56},
     .colDir = 'l',
     .major = 'h',
     .colDelta = 200,
     .rowDelta = 10,
     .dropError = 40},
    {.name = "WaterToTheBottomEdge",
     .ball = {150, 100},
     .cup = {20, 100},
     .patches = {WaterFrom({140, 90}, {199, 110})},
     .lost = true,
     .end = {199, 100},
     .rowDelta = 130},
    // Out of the water at row 198; the third step more would be row 200.
    {.name = "ThreeMoreStepsRunOffTheMap",
     .ball = {150, 100},
     .cup = {20, 100},
     .patches = {WaterFrom({140, 90}, {197, 110})},
     .lost = true,
     .end = {199, 100},
     .rowDelta = 130},
    // Along row 100 to column 0; the next column is off the map, not the end of
    // the row above.
    {.name = "WaterToTheLeftEdge",
     .ball = {100, 5},
     .cup = {100, 300},
     .patches = {WaterFrom({90, 0}, {110, 10})},
     .lost = true,
     .end = {100, 0},
     .colDir = 'l',
     .major = 'h',
     .colDelta = 295},
    {.name = "WaterToTheTopEdge",
     .ball = {5, 100},
     .cup = {150, 100},
     .patches = {WaterFrom({0, 90}, {10, 110})},
     .lost = true,
     .end = {0, 100},
     .rowDir = 'u',
     .rowDelta = 145},
    // A diagonal away from a cup up and to the left: a column and a row each step,
    // the column first. At column 319 the next step's column is off the map, and
    // its row is not taken either.
    {.name = "DiagonalToTheRightEdge",
     .ball = {100, 315},
     .cup = {0, 215},
     .patches = {WaterFrom({90, 300}, {130, 319})},
     .lost = true,
     .end = {104, 319},
     .colDelta = 100,
     .rowDelta = 100},
    // The same towards the bottom edge: the column of the step would still be on
    // the map, its row not, and neither is taken.
    {.name = "DiagonalToTheBottomEdge",
     .ball = {196, 150},
     .cup = {96, 50},
     .patches = {WaterFrom({190, 140}, {199, 160})},
     .lost = true,
     .end = {199, 153},
     .colDelta = 100,
     .rowDelta = 100},
    // The fourth cell past the water is a tree: one step on (row 115), nothing more
    // of water there, three more.
    {.name = "TreeFourCellsPastTheWater",
     .ball = {100, 100},
     .cup = {20, 100},
     .patches = PondAnd({One({114, 100}, terrain::kTree)}),
     .end = {118, 100},
     .rowDelta = 80},
    // As above, with water at rows 115-116: through it to 117, three more.
    {.name = "TreeThenMoreWater",
     .ball = {100, 100},
     .cup = {20, 100},
     .patches = PondAnd({One({114, 100}, terrain::kTree), WaterFrom({115, 100}, {116, 100})}),
     .end = {120, 100},
     .rowDelta = 80},
    {.name = "OutOfBoundsFourCellsPastTheWater",
     .ball = {100, 100},
     .cup = {20, 100},
     .patches = PondAnd({One({114, 100}, terrain::kOutOfBounds)}),
     .lost = true,
     .end = {114, 100},
     .rowDelta = 80},
    // Only the cell the line ends on counts.
    {.name = "TreeAndOutOfBoundsOnTheWayDoNotCount",
     .ball = {100, 100},
     .cup = {20, 100},
     .patches = PondAnd({One({112, 100}, terrain::kTree), One({113, 100}, terrain::kOutOfBounds)}),
     .end = {114, 100},
     .rowDelta = 80},
};

// The play screen with the hole drawn and the ball's marker where it came down.
void SetUpHole(core::Context& ctx, const std::vector<Patch>& patches, Spot ball, Spot cup) {
  PaintMap(ctx.state, patches);
  ctx.state.CupPosition = At(cup);
  ctx.state.BallPosition = At(ball);
  ctx.state.StrokeNumber = 2;
  ctx.state.StrokeDigits = {' ', '2'};
  display::SetUpGraphicsScreen(ctx, 0);
  display::RenderHole(ctx);
  display::SetBallMarker(ctx, ctx.state.BallPosition);
}

Screen ScreenOf(Rig& rig) {
  return rig.pc().Screen().Memory().Window(platform::VideoSegment::B800);
}

class Drop : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drop, LandsBehindTheWaterOrGoesOutOfBounds) {
  const DropCase& c = GetParam();
  Rig rig;
  SetUpHole(rig.ctx(), c.patches, c.ball, c.cup);
  core::GameState& state = rig.state();
  ASSERT_EQ(state.Map[At(c.ball)], 0xF7) << "the ball is in the water";
  display::ClearBallMarker(rig.ctx(), state.BallPosition);
  const core::MapBuffer ground = state.Map;
  display::SetBallMarker(rig.ctx(), state.BallPosition);

  shot::HandleWater(rig.ctx());

  EXPECT_EQ(SpotOf(state.BallPosition), c.end);
  EXPECT_EQ(state.BallLostFlag, c.lost ? 0xFF : 0x00);
  EXPECT_EQ(state.StrokeNumber, c.lost ? 2 : 3) << "one penalty stroke for a drop";
  EXPECT_EQ(state.StrokeDigits[1], c.lost ? '2' : '3');
  const core::DropLine& drop = state.Drop;
  EXPECT_EQ(drop.WaterSpot, At(c.ball));
  EXPECT_EQ(drop.ColDir, c.colDir);
  EXPECT_EQ(drop.RowDir, c.rowDir);
  EXPECT_EQ(drop.Major, c.major);
  EXPECT_EQ(drop.ColDelta, c.colDelta);
  EXPECT_EQ(drop.RowDelta, c.rowDelta);
  EXPECT_EQ(drop.DropError, c.dropError);
  EXPECT_EQ((Spot{drop.DropRow, drop.DropColumn}), c.end) << "the point tried is the ball's";

  // The marker has gone from the water to the drop point, or, for a lost ball,
  // from the map altogether; nothing else of the map has changed, the trailer
  // included, and the screen shows just that, the message gone.
  const core::MapBuffer expectedMap = c.lost ? ground : WithMarkerAt(ground, At(c.end));
  EXPECT_EQ(Differences(state.Map, expectedMap), std::vector<Spot>{});
  EXPECT_TRUE(std::equal(state.Map.begin() + core::kMapCells, state.Map.end(),
                         expectedMap.begin() + core::kMapCells));
  Rig drawn;
  SetUpHole(drawn.ctx(), c.patches, c.ball, c.cup);
  display::ClearBallMarker(drawn.ctx(), drawn.state().BallPosition);
  if (!c.lost) display::SetBallMarker(drawn.ctx(), At(c.end));
  EXPECT_TRUE(ScreenOf(rig) == ScreenOf(drawn));
}

INSTANTIATE_TEST_SUITE_P(Cases, Drop, ::testing::ValuesIn(kDrops),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WaterPenalty, OneStrokeOnTheCountAndItsDigits) {
  const struct {
    std::uint8_t before;
    std::array<std::uint8_t, 2> digitsBefore;
    std::uint8_t after;
    std::array<std::uint8_t, 2> digitsAfter;
  } cases[] = {{1, {' ', '1'}, 2, {' ', '2'}},
               {9, {' ', '9'}, 10, {'1', '0'}},
               {19, {'1', '9'}, 20, {'2', '0'}}};
  for (const auto& c : cases) {
    Rig rig;
    SetUpHole(rig.ctx(), kPondBelowTheCup, {100, 100}, {20, 100});
    rig.state().StrokeNumber = c.before;
    rig.state().StrokeDigits = c.digitsBefore;
    shot::HandleWater(rig.ctx());
    EXPECT_EQ(rig.state().StrokeNumber, c.after);
    EXPECT_EQ(rig.state().StrokeDigits, c.digitsAfter) << "stroke " << int{c.before};
  }
}

// A machine whose host looks at the screen every time the machine hands it the
// virtual time, noting from when to when a picture was on it. A service charges
// its time before it acts, so what the host sees at one pace was put there at the
// time of the pace before.
class ScreenWatch final : public platform::Host {
 public:
  explicit ScreenWatch(std::function<bool(const platform::VideoBios&)> shown)
      : shown_(std::move(shown)) {}
  platform::KeySource& Keys() override { return keys_; }
  void OnSpeakerChange(const platform::SpeakerChange&) override {}
  void Pace(platform::Turns now, const platform::VideoBios& screen) override {
    if (shown_(screen)) {
      if (!from) from = previous_;
      until = now;
    }
    previous_ = now;
  }
  void WaitForHostInput(platform::Turns, const platform::VideoBios&) override {}

  std::optional<platform::Turns> from;
  platform::Turns until = 0;

 private:
  std::function<bool(const platform::VideoBios&)> shown_;
  platform::Turns previous_ = 0;
  platform::LiveKeys keys_;  // nobody types
};

// The screen bytes of text row 24, columns 0-13: pixel rows 192-199, 28 bytes each.
std::vector<std::uint8_t> MessageBytes(const platform::VideoMemory& memory) {
  std::vector<std::uint8_t> bytes;
  for (int y = 192; y < 200; ++y) {
    for (int x = 0; x < 28; ++x) {
      bytes.push_back(memory.Read(platform::VideoSegment::B800,
                                  static_cast<std::uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + x)));
    }
  }
  return bytes;
}

class Splash : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(Splash, ShowsItsMessageForThreePauseUnitsWhateverTheMusic) {
  // The message as the player should see it: printed on the same hole.
  Rig printed;
  SetUpHole(printed.ctx(), kPondBelowTheCup, {100, 100}, {20, 100});
  display::PrintAt(printed.ctx(), "  SPLASH!!!!  ", 24, 0);
  ASSERT_EQ(ScreenText(printed.pc(), 24, 0, 14), "  SPLASH!!!!  ");
  const std::vector<std::uint8_t> message = MessageBytes(printed.pc().Screen().Memory());

  ScreenWatch host(
      [&](const platform::VideoBios& screen) { return MessageBytes(screen.Memory()) == message; });
  core::Session session(core::Golf320Profile(), host, {});
  platform::Pc& pc = session.Pc();
  core::GameState* state = &session.State();
  core::Context& ctx = session.Ctx();
  SetUpHole(ctx, kPondBelowTheCup, {100, 100}, {20, 100});
  state->MusicFlag = GetParam();
  ASSERT_FALSE(host.from) << "no message before the ball is dropped";

  PortLog log;
  pc.WatchPorts(&log);
  shot::HandleWater(ctx);
  pc.WatchPorts(nullptr);

  ASSERT_TRUE(host.from) << "the message was shown";
  const platform::Turns shown = host.until - *host.from;
  EXPECT_GE(shown, 3 * platform::kPauseUnitTurns);
  // The rest of the time it is on the screen goes to putting the panel area back.
  EXPECT_LT(shown, 4 * platform::kPauseUnitTurns);
  EXPECT_EQ(log.accesses.size(), 0u) << "no tune, no tone";
}

INSTANTIATE_TEST_SUITE_P(Music, Splash, ::testing::Values(std::uint8_t{'y'}, std::uint8_t{'n'}),
                         [](const auto& test) { return test.param == 'y' ? "On" : "Off"; });

}  // namespace shot_water_test
