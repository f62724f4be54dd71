// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pacer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "tests/support/case_names.h"

namespace host_pacer_test {

using testing_support::PrintTo;

using host::Pacer;
using platform::Turns;
using Verdict = Pacer::Verdict;
using Kind = Pacer::Service;
constexpr Kind kCheck = Kind::KeyboardCheck;
constexpr Kind kWait = Kind::BusyWait;
constexpr Kind kOther = Kind::Other;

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
  Kind kind;
  bool within;  // expected: the game goes on without a slow pace
};

struct StretchCase {
  std::string_view name;
  Kind begunBy;
  std::vector<Service> services;
};

class PacerStretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(PacerStretch, BoundsOfTheFastPath) {
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  pacer.Check(0, 0);
  pacer.BeginStretch(0, GetParam().begunBy);
  for (const Service& service : GetParam().services) {
    EXPECT_EQ(pacer.WithinBound(service.turn, service.kind), service.within)
        << "turn " << service.turn << " kind " << static_cast<int>(service.kind);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, PacerStretch,
    ::testing::Values(
        StretchCase{"KeyChecksRunAheadToTheKeyWaitsSlack",
                    kCheck,
                    {{24, kCheck, true},
                     {2000, kCheck, true},
                     {4491, kCheck, true},
                     {4492, kCheck, false}}},
        StretchCase{"OtherServiceKeepsTheOrdinarySlack", kCheck, {{281, kOther, false}}},
        StretchCase{"OtherServiceWithinTheOrdinarySlack", kCheck, {{280, kOther, true}}},
        StretchCase{
            "KeyChecksAfterAnotherServiceKeepTheOrdinarySlack",
            kCheck,
            {{100, kCheck, true}, {124, kOther, true}, {280, kCheck, true}, {304, kCheck, false}}},
        StretchCase{"StretchBegunByAnotherServiceKeepsTheOrdinarySlack",
                    kOther,
                    {{280, kCheck, true}, {304, kCheck, false}}},
        // The practice flag's steps between the panel's keyboard checks: busy-waits
        // in a key wait run ahead with the checks.
        StretchCase{
            "BusyWaitsBetweenKeyChecksRunAhead",
            kCheck,
            {{1000, kWait, true}, {2000, kCheck, true}, {4491, kWait, true}, {4492, kWait, false}}},
        StretchCase{"AKeyWaitMayBeginWithABusyWait",
                    kWait,
                    {{280, kWait, true}, {400, kCheck, true}, {4491, kCheck, true}}},
        // A flight or a tune: busy-waits with no keyboard check keep the ordinary
        // slack, since no key ends them.
        StretchCase{
            "BusyWaitsAloneKeepTheOrdinarySlack", kWait, {{280, kWait, true}, {281, kWait, false}}},
        StretchCase{"ARedrawEndsTheLead",
                    kCheck,
                    {{1000, kWait, true}, {1100, kOther, false}, {1200, kCheck, false}}}),
    testing_support::CaseName{});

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
    pacer.BeginStretch(0, kCheck);
    if (c.otherService) pacer.WithinBound(24, kOther);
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
    pacer.BeginStretch(0, kCheck);
    if (c.otherService) pacer.WithinBound(24, kOther);
    pacer.DropLead(28'074, c.wall);
    EXPECT_EQ(pacer.TargetTicks(28'074), c.dueAfter) << c.wall << (c.otherService ? " other" : "");
    // Later turns follow at their own pace from there.
    EXPECT_EQ(pacer.TargetTicks(28'074 + 65536), c.dueAfter + 233'439u) << c.wall;
  }
}

TEST(Pacer, AKeyLeavesTheAnchorOfBusyWaitsWithoutAKeyCheck) {
  // A key typed during a flight's busy-waits: it does not end them, so the flight
  // keeps its pace. Turn 28,074 is due at 100,000 us.
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond);
  pacer.Check(0, 0);
  pacer.BeginStretch(0, kWait);
  pacer.WithinBound(24, kWait);
  EXPECT_FALSE(pacer.KeyWait());
  pacer.DropLead(28'074, 99'000);
  EXPECT_EQ(pacer.TargetTicks(28'074), 100'000u);
}

TEST(Pacer, AHostMayGiveKeyWaitsALongerLead) {
  // Turn 28,074 is due at 100,000 us; the lead is 50 ms.
  Pacer pacer(kTurnSeconds, 1.0, kTicksPerSecond, 0.050);
  pacer.Check(0, 0);
  pacer.BeginStretch(60'000, kCheck);
  EXPECT_TRUE(pacer.WithinBound(28'074, kCheck)) << "40 ms ahead of a look at 60 ms";
  EXPECT_EQ(pacer.Check(28'074, 60'000), Verdict::OnTime);
  EXPECT_EQ(pacer.Check(28'074, 40'000), Verdict::Ahead) << "60 ms ahead";
  EXPECT_FALSE(pacer.WithinBound(28'074, kOther)) << "anything else keeps the ordinary slack";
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

}  // namespace host_pacer_test
