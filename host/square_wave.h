// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's square wave, rendered as audio samples for the host's outputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/speaker.h"
#include "platform/turns.h"

namespace host {

// Renders what the speaker played as audio samples: a square wave with its edges
// placed to the sample (each sample holds the fraction of its time the wave was
// high), then a gentle low-pass so it is not harsh.
class SquareWaveRenderer {
 public:
  // `turnSeconds`: duration of one turn; `sampleRate` in Hz.
  SquareWaveRenderer(double turnSeconds, int sampleRate);
  // Changes must come in time order.
  void Add(const platform::SpeakerChange& change);
  // From virtual time `from` on, one turn lasts `turnSeconds` (the window's speed
  // changed); the sound up to there keeps its timing.
  void Retime(platform::Turns from, double turnSeconds);
  // Renders samples up to virtual time `until` (exclusive) into `out`, appending;
  // at most `maxSamples` of them, so a long stretch can be taken in pieces.
  void RenderUntil(platform::Turns until, std::vector<float>& out,
                   std::size_t maxSamples = SIZE_MAX);
  // Passes over what lies before virtual time `until` but its last `keepSamples`
  // samples, without rendering it: the changes take effect and the wave's phase
  // moves on as if it had been rendered and thrown away. For an output that joins
  // late, or drops what it could not play.
  void SkipUntil(platform::Turns until, std::size_t keepSamples);
  int SampleRate() const { return sampleRate_; }

 private:
  // Renders `seconds` of the current state from the current phase: the time the
  // wave was high less half the time, so the level is centred on zero.
  double Segment(double seconds);
  void Apply(const platform::SpeakerChange& change);
  // The sound's time of virtual time `turns`.
  double SecondsAt(platform::Turns turns) const {
    return originSeconds_ +
           (static_cast<double>(turns) - static_cast<double>(originTurns_)) * turnSeconds_;
  }
  // The sample that virtual time `until` falls in.
  std::uint64_t SampleAt(platform::Turns until) const;

  double turnSeconds_;
  platform::Turns originTurns_ = 0;  // the last Retime's turn,
  double originSeconds_ = 0.0;       // and its time in the sound
  int sampleRate_;
  double lowPassGain_;
  std::deque<platform::SpeakerChange> pending_;
  platform::SpeakerChange current_{};
  double phase_ = 0.0;  // position in the current wave period, 0..1
  std::uint64_t samplesDone_ = 0;
  double lowPass_ = 0.0;
};

}  // namespace host
