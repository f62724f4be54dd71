#include "host/pacer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace {

using host::Pacer;
using platform::Turns;
using Verdict = Pacer::Verdict;

// A microsecond clock keeps the figures readable.
constexpr std::uint64_t kTicksPerSecond = 1'000'000;
constexpr double kTurnSeconds = 3.562e-6;

TEST(Pacer, PauseUnitLastsItsOriginalTime) {
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  ASSERT_EQ(pacer.Check(0, 1000), Verdict::Reanchored);
  // 65,536 turns of 3.562 us: 0.2334 s after the anchor.
  EXPECT_EQ(pacer.TargetTicks(65536), 1000u + 233'439u);
  EXPECT_EQ(pacer.TurnsAt(1000 + 233'439), 65535u);  // the turn under way at that tick
}

TEST(Pacer, SpeedScalesTheDurationOfATurn) {
  struct Case {
    double speed;
    std::uint64_t ticksForPauseUnit;
  };
  for (const Case c : {Case{1.0, 233'439}, Case{2.0, 116'720}, Case{0.5, 466'878}}) {
    Pacer pacer(kTurnSeconds, c.speed, kTicksPerSecond);
    pacer.Check(0, 0);
    EXPECT_EQ(pacer.TargetTicks(65536), c.ticksForPauseUnit) << c.speed;
  }
}

TEST(Pacer, VerdictsAroundTheTarget) {
  // Anchored at turn 0 = tick 0; turn 28,074 is due at 100,000 us.
  struct Case {
    std::uint64_t wall;
    Verdict verdict;
  };
  const Case cases[] = {
      {100'000, Verdict::OnTime},      // exactly due
      {99'500, Verdict::OnTime},       // ahead by less than the slack
      {98'000, Verdict::Ahead},        // ahead by 2 ms: wait
      {140'000, Verdict::OnTime},      // behind by 40 ms: catch up by running on
      {160'000, Verdict::Reanchored},  // behind by 60 ms: start afresh from here
  };
  for (const Case& c : cases) {
    Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
    pacer.Check(0, 0);
    EXPECT_EQ(pacer.Check(28'074, c.wall), c.verdict) << c.wall;
  }
}

TEST(Pacer, ReanchoringForgetsTheLostTime) {
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  pacer.Check(0, 0);
  // The game stood for a second in line input, then goes on.
  ASSERT_EQ(pacer.Check(1000, 1'000'000), Verdict::Reanchored);
  EXPECT_EQ(pacer.TargetTicks(1000), 1'000'000u);
  EXPECT_EQ(pacer.TargetTicks(1000 + 65536), 1'000'000u + 233'439u);
  EXPECT_EQ(pacer.Check(1000 + 65536, 1'000'000), Verdict::Ahead);
}

TEST(Pacer, LastTurnOnTimeIsTheFastPathsBound) {
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  pacer.Check(0, 0);
  const platform::Turns bound = pacer.LastTurnOnTime(50'000);
  EXPECT_EQ(pacer.Check(bound, 50'000), Verdict::OnTime);
  EXPECT_EQ(pacer.Check(bound + 2, 50'000), Verdict::Ahead);
}

// --- Stretches of keyboard checks --------------------------------------------------
//
// Anchored at turn 0 = tick 0, a stretch begun at tick 0: the ordinary slack (1 ms)
// reaches turn 280, the key wait's (16 ms) turn 4,491.

struct Service {
  Turns turn;
  bool keyboardCheck;
  bool within;  // expected: the game goes on without a slow pace
};

struct StretchCase {
  std::string_view name;
  bool beginsWithKeyCheck;
  std::vector<Service> services;
  friend void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }
};

class PacerStretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(PacerStretch, BoundsOfTheFastPath) {
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  pacer.Check(0, 0);
  pacer.BeginStretch(0, GetParam().beginsWithKeyCheck);
  for (const Service& service : GetParam().services) {
    EXPECT_EQ(pacer.WithinBound(service.turn, service.keyboardCheck), service.within)
        << "turn " << service.turn << (service.keyboardCheck ? " keyboard check" : " other");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, PacerStretch,
    ::testing::Values(
        StretchCase{
            "KeyChecksRunAheadToTheKeyWaitsSlack",
            true,
            {{24, true, true}, {2000, true, true}, {4491, true, true}, {4492, true, false}}},
        StretchCase{"OtherServiceKeepsTheOrdinarySlack", true, {{281, false, false}}},
        StretchCase{"OtherServiceWithinTheOrdinarySlack", true, {{280, false, true}}},
        StretchCase{"KeyChecksAfterAnotherServiceKeepTheOrdinarySlack",
                    true,
                    {{100, true, true}, {124, false, true}, {280, true, true}, {304, true, false}}},
        StretchCase{"StretchBegunByAnotherServiceKeepsTheOrdinarySlack",
                    false,
                    {{280, true, true}, {304, true, false}}}),
    [](const ::testing::TestParamInfo<StretchCase>& test) { return std::string(test.param.name); });

TEST(Pacer, KeyWaitIsAheadOnlyPastItsSlack) {
  // Turn 28,074 is due at 100,000 us.
  struct Case {
    bool otherService;  // a service other than a keyboard check came in the stretch
    std::uint64_t wall;
    Verdict verdict;
  };
  const Case cases[] = {
      {false, 90'000, Verdict::OnTime},  // 10 ms ahead: within the key wait's slack
      {false, 83'000, Verdict::Ahead},   // 17 ms ahead: sleep
      {true, 90'000, Verdict::Ahead},    // 10 ms ahead with anything else: sleep
      {true, 99'500, Verdict::OnTime},
  };
  for (const Case& c : cases) {
    Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
    pacer.Check(0, 0);
    pacer.BeginStretch(0, true);
    if (c.otherService) pacer.WithinBound(24, false);
    EXPECT_EQ(pacer.Check(28'074, c.wall), c.verdict) << c.wall << (c.otherService ? " other" : "");
  }
}

TEST(Pacer, KeyDropsOnlyTheLeadOfAKeyWait) {
  // Turn 28,074 is due at 100,000 us; a key comes at `wall`.
  struct Case {
    bool otherService;
    std::uint64_t wall;
    std::uint64_t dueAfter;  // when turn 28,074 is due from then on
  };
  const Case cases[] = {
      {false, 90'000, 90'000},    // ahead in a key wait: on time from the key
      {false, 100'500, 100'000},  // behind: the anchor stays
      {true, 99'500, 100'000},    // not a key wait: the anchor stays
  };
  for (const Case& c : cases) {
    Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
    pacer.Check(0, 0);
    pacer.BeginStretch(0, true);
    if (c.otherService) pacer.WithinBound(24, false);
    pacer.DropLead(28'074, c.wall);
    EXPECT_EQ(pacer.TargetTicks(28'074), c.dueAfter) << c.wall << (c.otherService ? " other" : "");
    // Later turns follow at their own pace from there.
    EXPECT_EQ(pacer.TargetTicks(28'074 + 65536), c.dueAfter + 233'439u) << c.wall;
  }
}

TEST(Pacer, ANewSpeedTakesOverFromNow) {
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  pacer.Check(0, 0);
  // At turn 65,536 (due at 233,439 us), which the game reached 10 us late, the
  // speed doubles: that turn is due now, and the next pause unit takes half as long.
  pacer.SetSpeed(2.0, 65536, 233'449);
  EXPECT_EQ(pacer.TargetTicks(65536), 233'449u);
  EXPECT_EQ(pacer.TargetTicks(2 * 65536), 233'449u + 116'720u);
  pacer.SetSpeed(0.5, 2 * 65536, 350'169);
  EXPECT_EQ(pacer.TargetTicks(3 * 65536), 350'169u + 466'878u);
}

TEST(Pacer, ARestartSitsOutTheTimeStoodStill) {
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  pacer.Check(0, 0);
  // The game stood still at turn 28,074 for ten seconds of wall time; from there it
  // goes on as if those seconds had not been, with no rush to catch up.
  pacer.Restart(28'074, 10'100'000);
  EXPECT_EQ(pacer.TargetTicks(28'074), 10'100'000u);
  EXPECT_EQ(pacer.Check(28'074 + 100, 10'100'000 + 356), Verdict::OnTime);
  EXPECT_EQ(pacer.TargetTicks(28'074 + 65536), 10'100'000u + 233'439u);
}

}  // namespace
