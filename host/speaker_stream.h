// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's square wave for an audio output that asks for samples when it
// needs them: the window's sound device and the page's Web Audio alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/square_wave.h"
#include "platform/speaker.h"
#include "platform/turns.h"

namespace host {

// The game adds the speaker's changes, stamped with virtual time, and tells where
// virtual time stands against wall time. Each request of the output renders up to
// the virtual time that was due a fixed latency ago, never past what the game has
// reached: the game may fall that far behind (or the requests jitter that much)
// without the sound breaking up. Not thread-safe: an output that asks from another
// thread guards it.
class SpeakerStream {
 public:
  struct Timing {
    double latencySeconds;  // between a change's due wall time and its rendering
    // Rendered samples kept beyond one request before the oldest are dropped, so
    // that the delay cannot creep up past the latency.
    std::size_t maxBacklogSamples;
  };

  // `turnSeconds`: duration of one turn (at the chosen speed); wall time is counted
  // in ticks of `ticksPerSecond`.
  SpeakerStream(double turnSeconds, int sampleRate, std::uint64_t ticksPerSecond, Timing timing);

  void Add(const platform::SpeakerChange& change) { renderer_.Add(change); }
  // Virtual time `now` is due at wall tick `dueTicks`, and virtual time runs at
  // `ticksPerTurn`; nothing later than `now` has happened yet.
  void Publish(platform::Turns now, std::uint64_t dueTicks, double ticksPerTurn);
  // Fills `count` samples for a request made at wall tick `wallTicks`. A request
  // that finds too little fades the last level out rather than cutting it off, so
  // a stall of the game does not click.
  void Fill(float* out, std::size_t count, std::uint64_t wallTicks);

  // From virtual time `from` on, a turn lasts `turnSeconds` (a new speed).
  void Retime(platform::Turns from, double turnSeconds) { renderer_.Retime(from, turnSeconds); }
  // The volume, 0 (muted) to 1, applied to every sample filled from now on.
  void SetGain(float gain) { gain_ = gain; }

  int SampleRate() const { return renderer_.SampleRate(); }

 private:
  std::uint64_t ticksPerSecond_;
  Timing timing_;
  SquareWaveRenderer renderer_;
  std::vector<float> rendered_;
  std::size_t renderedStart_ = 0;
  platform::Turns publishedNow_ = 0;
  std::uint64_t nowTicks_ = 0;  // the wall tick `publishedNow_` was due at
  double ticksPerTurn_ = 0.0;
  bool published_ = false;
  float lastLevel_ = 0.0f;
  float gain_ = 1.0f;
};

}  // namespace host
