#include "platform/window/pacer.h"

#include <gtest/gtest.h>

namespace {

using platform::Pacer;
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

}  // namespace
