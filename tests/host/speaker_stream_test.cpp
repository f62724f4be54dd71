// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/speaker_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/square_wave.h"
#include "platform/speaker.h"
#include "tests/support/case_names.h"

namespace host_speaker_stream_test {

using host::SpeakerStream;
using platform::Turns;

// One turn is one sample and one wall tick (a millisecond), so the figures below
// read as samples, turns and ticks alike.
constexpr int kRate = 1000;
constexpr double kTurnSeconds = 1.0 / kRate;
constexpr std::uint64_t kTicksPerSecond = 1000;
constexpr std::uint64_t kDueTicks = 5000;            // the wall tick the published time is due at
constexpr SpeakerStream::Timing kTiming{0.020, 50};  // 20 ticks of latency, 50 of backlog

// The speaker sounds its lowest tone (18.2 Hz) from turn 0 on: its level holds
// for some 27 samples at a time, so a faded sample never equals the rendered one.
const platform::SpeakerChange kTone{0, 0, true};
// Samples passed over rather than rendered may differ from rendered ones in the
// last bits of the wave's phase; a faded sample differs by half a percent.
constexpr float kSame = 1e-5f;

struct FillCase {
  std::string name;
  Turns published;       // the game has reached this turn, due at kDueTicks
  long wallFromDue;      // the request comes this many ticks after kDueTicks
  std::size_t count;     // samples asked for
  std::size_t first;     // the rendered sample the request starts with
  std::size_t rendered;  // how many rendered samples it gets before the fade
};

class SpeakerStreamFill : public testing::TestWithParam<FillCase> {};

TEST_P(SpeakerStreamFill, RendersUpToWhatWasDueALatencyAgo) {
  const FillCase& c = GetParam();
  SpeakerStream stream(kTurnSeconds, kRate, kTicksPerSecond, kTiming);
  stream.Add(kTone);
  stream.Publish(c.published, kDueTicks, 1.0);
  std::vector<float> out(c.count, -1.0f);
  stream.Fill(out.data(), out.size(), kDueTicks + c.wallFromDue);

  host::SquareWaveRenderer reference(kTurnSeconds, kRate);
  reference.Add(kTone);
  std::vector<float> wave;
  reference.RenderUntil(c.published, wave);
  std::size_t matching = 0;
  while (matching < out.size() && c.first + matching < wave.size() &&
         std::abs(out[matching] - wave[c.first + matching]) < kSame) {
    ++matching;
  }
  EXPECT_EQ(matching, c.rendered);
  // Past what was rendered, the last level fades out instead of stopping dead.
  for (std::size_t i = std::max<std::size_t>(matching, 1); i < out.size(); ++i) {
    ASSERT_FLOAT_EQ(out[i], out[i - 1] * 0.995f) << "sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SpeakerStreamFill,
    testing::Values(FillCase{"ALatencyAfterTheDueTimeEverythingReached", 100, 20, 200, 0, 100},
                    FillCase{"LongAfterItStillNothingPastWhatWasReached", 100, 500, 200, 0, 100},
                    FillCase{"EarlierOnlyWhatWasDueALatencyAgo", 100, -10, 200, 0, 70},
                    FillCase{"BeforeAnythingWasDueNothing", 100, -200, 50, 0, 0},
                    FillCase{"ABacklogBeyondTheLimitLosesItsOldestSamples", 1000, 20, 100, 850,
                             100}),
    testing_support::CaseName{});

TEST(SpeakerStream, ANewRequestGoesOnWhereTheLastOneStopped) {
  SpeakerStream stream(kTurnSeconds, kRate, kTicksPerSecond, kTiming);
  stream.Add(kTone);
  stream.Publish(60, kDueTicks, 1.0);
  std::vector<float> out(90);
  stream.Fill(out.data(), 30, kDueTicks + 20);
  stream.Fill(out.data() + 30, 30, kDueTicks + 20);
  stream.Publish(90, kDueTicks + 30, 1.0);
  stream.Fill(out.data() + 60, 30, kDueTicks + 50);

  host::SquareWaveRenderer reference(kTurnSeconds, kRate);
  reference.Add(kTone);
  std::vector<float> wave;
  reference.RenderUntil(90, wave);
  EXPECT_EQ(out, wave);
}

}  // namespace host_speaker_stream_test
