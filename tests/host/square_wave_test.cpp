// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/square_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/speaker.h"

namespace host_square_wave_test {

using host::SquareWaveRenderer;
using platform::SpeakerChange;
using platform::Turns;

constexpr double kTurnSeconds = 3.562e-6;
constexpr int kRate = 44100;

struct Note {
  std::uint16_t divisor;  // 0: a rest
  Turns turns;
};

// What the speaker plays for a sequence of notes starting at `start`, switched off
// and on between notes as the game does, rendered up to `end`.
std::vector<float> Play(const std::vector<Note>& notes, Turns start, Turns end) {
  SquareWaveRenderer renderer(kTurnSeconds, kRate);
  Turns at = start;
  for (const Note& note : notes) {
    if (note.divisor != 0) renderer.Add({at, note.divisor, true});
    at += note.turns;
    if (note.divisor != 0) renderer.Add({at, note.divisor, false});
  }
  std::vector<float> samples;
  renderer.RenderUntil(end, samples);
  return samples;
}

Turns TurnsOf(double seconds) { return static_cast<Turns>(std::llround(seconds / kTurnSeconds)); }

int UpwardCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++crossings;
  }
  return crossings;
}

TEST(SquareWaveTest, PitchIsTheTimerClockOverTheDivisor) {
  for (const std::uint16_t divisor : std::vector<std::uint16_t>{2712, 880, 5427, 8192}) {
    SCOPED_TRACE(divisor);
    const Turns second = TurnsOf(1.0);
    const std::vector<float> samples = Play({{divisor, second}}, 0, second);
    ASSERT_NEAR(static_cast<double>(samples.size()), kRate, 1.0);
    const double expected = platform::kTimerHz / divisor;
    EXPECT_NEAR(UpwardCrossings(samples, 0, samples.size()), expected, expected * 0.01);
    double sum = 0.0;
    float peak = 0.0f;
    for (const float s : samples) {
      sum += s;
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_NEAR(sum / kRate, 0.0, 0.01);  // centred: no DC
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 0.3f);
  }
}

// First and last sample that is clearly sounding.
std::pair<std::size_t, std::size_t> Sounding(const std::vector<float>& samples, std::size_t from,
                                             std::size_t to) {
  std::size_t first = to;
  std::size_t last = from;
  for (std::size_t i = from; i < to; ++i) {
    if (std::abs(samples[i]) > 0.05f) {
      first = std::min(first, i);
      last = i;
    }
  }
  return {first, last};
}

TEST(SquareWaveTest, AToneLastsItsTurns) {
  for (const Turns turns : {Turns{16384}, Turns{57344}, Turns{2 * 20480}}) {
    SCOPED_TRACE(turns);
    const Turns start = 7777;
    const std::vector<float> samples = Play({{5427, turns}}, start, start + turns + 20000);
    const auto [first, last] = Sounding(samples, 0, samples.size());
    const double startSample = static_cast<double>(start) * kTurnSeconds * kRate;
    const double lengthSamples = static_cast<double>(turns) * kTurnSeconds * kRate;
    EXPECT_NEAR(static_cast<double>(first), startSample, 2.0);
    EXPECT_NEAR(static_cast<double>(last + 1 - first), lengthSamples, 2.0);
    // Silent after the tone: back at rest, not stuck at a level.
    EXPECT_LT(std::abs(samples.back()), 1e-4f);
  }
}

// The out-of-bounds tune's rest of 512 turns between two notes of the same pitch
// is about 1.8 ms, 80 samples: it must be heard as a gap.
TEST(SquareWaveTest, AShortRestBetweenNotesIsAGap) {
  const Turns note = 2 * 57344;
  const Turns rest = 2 * 512;
  for (const bool withRest : {true, false}) {
    SCOPED_TRACE(withRest);
    std::vector<Note> notes{{3136, note}};
    if (withRest) notes.push_back({0, rest});
    notes.push_back({3136, note});
    const Turns restAt = note;
    const std::vector<float> samples = Play(notes, 0, 3 * note);
    const auto around =
        static_cast<std::size_t>(static_cast<double>(restAt) * kTurnSeconds * kRate);
    // The longest quiet run near the joint of the two notes.
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = around - 200; i < around + 400; ++i) {
      run = std::abs(samples[i]) < 0.02f ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    const double restSamples = static_cast<double>(rest) * kTurnSeconds * kRate;
    if (withRest) {
      EXPECT_NEAR(static_cast<double>(longest), restSamples, 3.0);
    } else {
      EXPECT_LT(longest, 5u);
    }
  }
}

// The window's audio callback renders in small pieces; the result is the same as
// rendering in one go.
TEST(SquareWaveTest, RenderingInPiecesMatchesRenderingAtOnce) {
  const std::vector<SpeakerChange> changes{{1000, 2712, true},
                                           {5000, 880, true},
                                           {9000, 880, false},
                                           {9100, 1318, true},
                                           {30000, 1318, false}};
  SquareWaveRenderer whole(kTurnSeconds, kRate);
  SquareWaveRenderer pieces(kTurnSeconds, kRate);
  for (const SpeakerChange& c : changes) whole.Add(c);
  std::vector<float> once;
  whole.RenderUntil(40000, once);
  std::vector<float> bit;
  std::size_t next = 0;
  for (Turns until = 0; until <= 40000; until += 333) {
    while (next < changes.size() && changes[next].at < until + 333) pieces.Add(changes[next++]);
    pieces.RenderUntil(until, bit);
  }
  pieces.RenderUntil(40000, bit);
  ASSERT_EQ(bit.size(), once.size());
  for (std::size_t i = 0; i < once.size(); ++i) ASSERT_FLOAT_EQ(bit[i], once[i]) << i;
}

// The window's speed doubles half a second into a tone: the sound up to there keeps
// its timing, what follows lasts half as long at the same pitch, and a change after
// the new speed comes at its new time.
TEST(SquareWaveTest, RetimedFromATurnOnKeepsPitchAndHalvesDurations) {
  constexpr std::uint16_t kDivisor = 2712;  // 440 Hz
  SquareWaveRenderer renderer(kTurnSeconds, kRate);
  const Turns half = TurnsOf(0.5);
  renderer.Add({0, kDivisor, true});
  std::vector<float> samples;
  renderer.RenderUntil(half, samples);
  ASSERT_NEAR(static_cast<double>(samples.size()), kRate / 2.0, 1.0);

  renderer.Retime(half, kTurnSeconds / 2);
  // Off 0.5 s of the old pace after the new one began: 0.25 s of sound later.
  renderer.Add({half + half, kDivisor, false});
  renderer.RenderUntil(half + 2 * half, samples);
  EXPECT_NEAR(static_cast<double>(samples.size()), kRate, 2.0)
      << "0.5 s, then 1 s at twice the pace";

  const std::size_t retimed = kRate / 2;
  const std::size_t off = retimed + kRate / 4;
  const double expected = platform::kTimerHz / kDivisor / 4;  // crossings in 0.25 s
  EXPECT_NEAR(UpwardCrossings(samples, retimed, off), expected, 3.0);
  const auto [first, last] = Sounding(samples, retimed, samples.size());
  EXPECT_LT(first, retimed + kRate / 440) << "sounding on within its period";
  EXPECT_NEAR(static_cast<double>(last), static_cast<double>(off), kRate * 0.002);
}

// An output that joins late passes over what it will never play: what it then
// renders is the tail of the whole rendering, tones, rests and phase alike, once
// the low-pass has settled (a few samples).
TEST(SquareWaveTest, SkippingLeavesTheSameTailAsRenderingEverything) {
  const std::vector<SpeakerChange> changes{{1000, 2712, true},   {5000, 880, true},
                                           {9000, 880, false},   {9100, 1318, true},
                                           {30000, 1318, false}, {31000, 5427, true}};
  constexpr std::size_t kKept = 600;
  constexpr std::size_t kSettling = 10;
  for (const Turns until : std::vector<Turns>{8000, 9050, 20000, 40000}) {
    SCOPED_TRACE(until);
    SquareWaveRenderer whole(kTurnSeconds, kRate);
    SquareWaveRenderer joining(kTurnSeconds, kRate);
    for (const SpeakerChange& c : changes) {
      whole.Add(c);
      joining.Add(c);
    }
    std::vector<float> all;
    whole.RenderUntil(until, all);
    joining.SkipUntil(until, kKept);
    std::vector<float> tail;
    joining.RenderUntil(until, tail);
    ASSERT_EQ(tail.size(), kKept);
    for (std::size_t i = kSettling; i < kKept; ++i) {
      ASSERT_NEAR(tail[i], all[all.size() - kKept + i], 1e-3) << i;
    }
  }
}

}  // namespace host_square_wave_test
