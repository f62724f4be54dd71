// SPDX-License-Identifier: GPL-3.0-or-later
// The power bar: its bytes, its wrap with the tone, the blinking ball, the pace and
// the shot length it gives.
#include "shot/power_bar.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/shot/stroke_hole.h"
#include "tests/sound/port_log.h"
#include "tests/support/rig.h"

namespace shot_power_bar_test {

using stroke_test::kBall;
using testing_support::PrintTo;
using testing_support::Rig;

// The bar: pixel rows 198 and 199, pixel columns 240-319, the last 20 bytes of the
// last row of each bank.
constexpr std::uint16_t kRow198 = 99 * 80 + 60;
constexpr std::uint16_t kRow199 = 0x2000 + 99 * 80 + 60;

std::array<std::uint8_t, 20> BarRow(Rig& rig, std::uint16_t first) {
  std::array<std::uint8_t, 20> bytes{};
  for (std::uint16_t i = 0; i < 20; ++i) {
    bytes[i] = rig.pc().Screen().Memory().Read(platform::VideoSegment::B800,
                                               static_cast<std::uint16_t>(first + i));
  }
  return bytes;
}

// A rig whose bar is stopped by a key after `emptyChecks` checks: the first ends
// the emptying, so the key comes at position `emptyChecks` (counted past a wrap).
// The bar still shows what an earlier stroke left there: colour 0 throughout.
struct PowerRig {
  explicit PowerRig(int emptyChecks, const std::string& key = "space")
      : rig(std::to_string(emptyChecks) + " " + key + "\n") {
    stroke_test::SetUpHole(rig);
    for (const std::uint16_t row : {kRow198, kRow199}) {
      for (std::uint16_t i = 0; i < 20; ++i) {
        rig.pc().Screen().Memory().Write(platform::VideoSegment::B800,
                                         static_cast<std::uint16_t>(row + i), 0x00);
      }
    }
    rig.state().CurrentReach = {10, 250, 70};
    rig.pc().WatchPorts(&ports);
  }
  std::uint8_t Run() { return shot::RunPowerBar(rig.ctx()); }

  Rig rig;
  testing_support::PortLog ports;
};

struct BarCase {
  const char* name;
  int position;  // where the key stops the bar
  std::array<std::uint8_t, 20> bytes;
  bool wrapped;
};

class PowerBarBytes : public ::testing::TestWithParam<BarCase> {};

TEST_P(PowerBarBytes, GrowsFromTheLeftAndClearsAtTheWrap) {
  const BarCase& c = GetParam();
  PowerRig power(c.position);
  power.Run();
  EXPECT_EQ(BarRow(power.rig, kRow198), c.bytes);
  EXPECT_EQ(BarRow(power.rig, kRow199), c.bytes);
  // The wrap sounds 1,193,182 / 5427 Hz, about 220 Hz.
  const std::vector<testing_support::Access> tone = {testing_support::W(0x43, 0xB6),
                                                     testing_support::W(0x42, 0x33),
                                                     testing_support::W(0x42, 0x15)};
  const std::vector<testing_support::Access> sent = testing_support::WithoutTimes(power.ports);
  if (c.wrapped) {
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<testing_support::Access>(sent.begin(), sent.begin() + 3), tone);
    EXPECT_EQ(power.ports.Count(0x61, true), 2) << "the speaker on, then off";
  } else {
    EXPECT_TRUE(sent.empty());
  }
}

constexpr std::uint8_t A = 0xAA, O = 0x00, G = 0x55;

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerBarBytes,
    ::testing::Values(
        BarCase{
            "FirstStep", 1, {0x95, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O}, false},
        BarCase{"SecondPixel",
                4,
                {0xA5, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O},
                false},
        BarCase{"ThirdPixel",
                9,
                {0xA9, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O},
                false},
        BarCase{
            "NextByte", 16, {A, 0x95, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O}, false},
        BarCase{"Position100",
                100,
                {A, A, A, A, A, A, 0xA5, O, O, O, O, O, O, O, O, O, O, O, O, O},
                false},
        BarCase{"LastPosition",
                319,
                {A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A},
                false},
        BarCase{
            "AtTheWrap", 320, {G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G}, true},
        BarCase{"AfterTheWrap",
                325,
                {0xA5, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G, G},
                true}),
    testing_support::CaseName{});

struct LengthCase {
  const char* name;
  core::ClubReach reach;
  int position;
  std::uint16_t yards;
};

class ShotLength : public ::testing::TestWithParam<LengthCase> {};

// TickCounter leaves the bar holding the shot length in yards.
TEST_P(ShotLength, RunsFromMinYardsTowardMaxYards) {
  const LengthCase& c = GetParam();
  PowerRig power(c.position, "x");
  power.rig.state().CurrentReach = c.reach;
  EXPECT_EQ(power.Run(), 'x');
  EXPECT_EQ(power.rig.state().TickCounter, c.yards);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShotLength,
    ::testing::Values(LengthCase{"Driver10To250AtTheFirstStep", {10, 250, 70}, 1, 10},
                      LengthCase{"Driver10To250AtHalf", {10, 250, 70}, 160, 130},
                      LengthCase{"Driver10To250AtTheEnd", {10, 250, 70}, 319, 249},
                      LengthCase{"RightAfterAWrapGivesMinYards", {10, 250, 70}, 320, 10},
                      LengthCase{"Putter1To25AtTheEnd", {1, 25, 25}, 319, 23},
                      LengthCase{"Fifty50", {50, 50, 50}, 200, 50},
                      LengthCase{"Zero0", {0, 0, 0}, 319, 0},
                      LengthCase{"PuttingReachIsThePosition", {0, 320, 25}, 287, 287}),
    testing_support::CaseName{});

// Keys waiting when the bar starts are taken and dropped by the key poller.
TEST(RunPowerBar, DropsKeysWaitingBeforeIt) {
  Rig rig("0 a\n0 b\n5 space\n");
  stroke_test::SetUpHole(rig);
  rig.state().CurrentReach = {0, 320, 0};
  EXPECT_EQ(shot::RunPowerBar(rig.ctx()), ' ');
  EXPECT_EQ(rig.state().TickCounter, 5);
}

// Esc while the bar runs: the escape menu's key reader counts its ticks while it
// waits, and the bar, whose position is TickCounter, resumes that much further
// along. Stopped after 8 of its own steps, at position 8 without the menu.
TEST(RunPowerBar, ResumesFromTheEscapeMenuFurtherAlongByTheMenusTicks) {
  struct MenuWait {
    int emptyChecks;
    std::uint16_t ticks;  // the key reader's for that wait
  };
  for (const MenuWait wait : {MenuWait{0, 2}, MenuWait{5, 9}}) {
    SCOPED_TRACE(std::to_string(wait.emptyChecks) + " checks in the menu");
    Rig rig("5 esc\n" + std::to_string(wait.emptyChecks) + " r\n3 space\n");
    stroke_test::SetUpHole(rig);
    rig.state().CurrentReach = {0, 320, 0};  // the shot length is the position
    EXPECT_EQ(shot::RunPowerBar(rig.ctx()), ' ');
    EXPECT_EQ(rig.state().TickCounter, 8 + wait.ticks);
    EXPECT_EQ(rig.state().EscMenuActive, 0);
  }
}

struct BlinkCase {
  int position;
  bool shown;
};

// The first step hides the ball; it stays hidden for four steps, shown for four.
TEST(RunPowerBar, BlinksTheBallEveryFourSteps) {
  for (const BlinkCase c : {BlinkCase{1, false}, BlinkCase{4, false}, BlinkCase{5, true},
                            BlinkCase{8, true}, BlinkCase{9, false}}) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    PowerRig power(c.position);
    power.Run();
    const core::GameState& state = power.rig.state();
    EXPECT_EQ(state.BlinkState, c.shown ? 0xFF : 0x00);
    for (const int cell : {kBall - 1, kBall + 0, kBall + 1, kBall - 320, kBall + 320}) {
      EXPECT_EQ((state.Map[static_cast<std::size_t>(cell)] & 0x80) != 0, c.shown) << cell;
    }
  }
}

struct DelayCase {
  const char* name;
  std::uint8_t skill, club;
  std::uint32_t extraTurns;  // the build's
  std::uint16_t delay;
};

class PowerDelay : public ::testing::TestWithParam<DelayCase> {};

// Each step pauses PowerDelay turns, plus its keyboard check and the few bytes it
// draws.
TEST_P(PowerDelay, PacesEachStep) {
  const DelayCase& c = GetParam();
  platform::Turns elapsed[2] = {};
  for (int extra = 0; extra < 2; ++extra) {
    PowerRig power(10 + extra);
    power.rig.state().SkillLevel = c.skill;
    power.rig.state().CurrentClub = c.club;
    power.rig.build().timing.powerStepExtra = c.extraTurns;
    const platform::Turns start = power.rig.pc().Now();
    power.Run();
    elapsed[extra] = power.rig.pc().Now() - start;
    EXPECT_EQ(power.rig.state().PowerDelay, c.delay);
  }
  const platform::Turns step = elapsed[1] - elapsed[0];
  EXPECT_GE(step, c.delay);
  EXPECT_LT(step, c.delay + 256u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerDelay,
    ::testing::Values(DelayCase{"ProWithTheDriverIsFastest", 1, 0, 0, 1},
                      DelayCase{"Skill2With4Iron", 2, 5, 0, 7 * 256 + 1},
                      DelayCase{"Skill4WithThePutterIsSlowest", 4, 13, 0, 4865},
                      // The 640 x 400 build's extra: (0 + 0 + 1) x 256 + 129.
                      DelayCase{"BuildExtraOnTheDriver", 1, 0, 384, 385},
                      DelayCase{"BuildExtraOnThePutter", 4, 13, 384, 20 * 256 + 129}),
    testing_support::CaseName{});

}  // namespace shot_power_bar_test
