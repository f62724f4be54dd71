// SPDX-License-Identifier: GPL-3.0-or-later
// The green tune as it is heard: played on the emulated PC, recorded to a WAV file,
// and its notes measured back from the samples by their zero crossings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "host/wav_recorder.h"
#include "platform/speaker.h"
#include "sound/tones.h"
#include "sound/tunes.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"

namespace sound_tune_wave_test {

using namespace testing_support;
using platform::Turns;

constexpr int kRate = 44100;

std::vector<double> ReadWavSamples(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = testing_support::ReadBytes(path);
  std::vector<double> samples;
  if (bytes.size() < 44 || std::string(bytes.begin() + 36, bytes.begin() + 40) != "data") {
    ADD_FAILURE() << "not a WAV file with its data at byte 44: " << path;
    return samples;
  }
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    samples.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)));
  }
  return samples;
}

// Where the wave falls through zero, in samples with the fraction interpolated.
// Only steep falls count: the fading tail after the speaker is closed is not one.
std::vector<double> FallingCrossings(const std::vector<double>& s) {
  constexpr double kSteep = 2000.0;  // a square wave's edge falls by ~16,000 in a sample
  std::vector<double> at;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] > 0.0 && s[i] <= 0.0 && s[i - 1] - s[i] > kSteep) {
      at.push_back(static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]));
    }
  }
  return at;
}

struct MeasuredNote {
  double hz;
  double startSample;  // where its first period began
};

bool Near(double a, double b) { return std::abs(a - b) < 0.01 * b; }

// Splits the crossings into notes: a note begins at a crossing whose following
// periods agree with each other but not with the interval before it. Every note
// starts at the beginning of a period, so half a period before its first fall.
std::vector<MeasuredNote> Notes(const std::vector<double>& c) {
  std::vector<std::size_t> firsts{0};
  for (std::size_t i = 1; i + 2 < c.size(); ++i) {
    const double before = c[i] - c[i - 1];
    const double after = c[i + 1] - c[i];
    if (!Near(before, after) && Near(c[i + 2] - c[i + 1], after)) firsts.push_back(i);
  }
  firsts.push_back(c.size());
  std::vector<MeasuredNote> notes;
  for (std::size_t n = 0; n + 1 < firsts.size(); ++n) {
    const std::size_t first = firsts[n];
    const std::size_t last = firsts[n + 1] - 1;
    const double period = (c[last] - c[first]) / static_cast<double>(last - first);
    notes.push_back({kRate / period, c[first] - period / 2.0});
  }
  return notes;
}

// Where the sound has faded to half its level for good, interpolated.
double SoundEnd(const std::vector<double>& s) {
  constexpr double kHalf = 0.125 * 32767.0;  // half of the wave's 0.25 peak
  if (s.size() < 2) return 0.0;
  std::size_t i = s.size() - 2;  // the recording ends in silence
  while (i > 0 && std::abs(s[i]) < kHalf) --i;
  const double a = std::abs(s[i]);
  const double b = std::abs(s[i + 1]);
  return static_cast<double>(i) + (a - kHalf) / (a - b);
}

TEST(GreenTuneWave, NotesHaveTheirPitchAndLength) {
  Rig rig;
  rig.state().MusicFlag = 'y';
  host::WavRecorder recorder(platform::kTurnSeconds, kRate);
  rig.pc().SpeakerPort().AddListener(recorder);
  sound::PlayTune(rig.ctx(), sound::kGreenTune);
  const std::filesystem::path path = rig.dir() / "green.wav";
  std::string error;
  ASSERT_TRUE(recorder.Write(path.string(), rig.pc().Now() + 20000, error)) << error;

  const std::vector<double> samples = ReadWavSamples(path);
  const std::vector<MeasuredNote> notes = Notes(FallingCrossings(samples));
  const std::span<const sound::TuneNote> tune(sound::kGreenTune, std::size(sound::kGreenTune) - 1);
  ASSERT_EQ(notes.size(), tune.size());

  // From one note's gate opening to the next there are the note's two waits and
  // six port instructions; after the last note only the OUT that closes the gate.
  const auto samplesOf = [&rig](Turns waits, Turns instructions) {
    const Turns turns = waits + instructions * rig.pc().Costs().portAccess;
    return static_cast<double>(turns) * platform::kTurnSeconds * kRate;
  };
  const double end = SoundEnd(samples);
  for (std::size_t i = 0; i < tune.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const bool last = i + 1 == tune.size();
    const double measured = (last ? end : notes[i + 1].startSample) - notes[i].startSample;
    const double expected = samplesOf(2 * Turns{tune[i].lengthTurns}, last ? 1 : 6);
    const double hz = platform::kTimerHz / tune[i].divisor;
    EXPECT_NEAR(notes[i].hz, hz, 0.0001 * hz);
    EXPECT_NEAR(measured, expected, 1.0);
  }
}

}  // namespace sound_tune_wave_test
