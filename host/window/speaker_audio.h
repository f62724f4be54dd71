// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker on the host's audio device: a pull model driven by the device.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <mutex>
#include <string>

#include "host/speaker_stream.h"
#include "platform/speaker.h"
#include "platform/turns.h"

namespace host {

// The game's thread adds the speaker's changes and tells where virtual time stands
// against wall time; the audio device's thread asks the SpeakerStream for samples.
class SpeakerAudio {
 public:
  // Fixed latency between a change's due wall time and its rendering.
  static constexpr double kLatencySeconds = 0.020;
  // Samples per device request: 256 at 44.1 kHz is 5.8 ms.
  static constexpr int kDeviceSamples = 256;
  // Rendered samples kept beyond one request before the oldest are dropped, so
  // that the delay cannot creep up past the latency above.
  static constexpr std::size_t kMaxBacklogSamples = 176;  // 4 ms at 44.1 kHz

  // Opens the default device (44.1 kHz, mono, float). When there is none, the
  // object stays silent: Open() is false and changes are dropped.
  SpeakerAudio(double turnSeconds, std::uint64_t ticksPerSecond);
  ~SpeakerAudio();
  SpeakerAudio(const SpeakerAudio&) = delete;
  SpeakerAudio& operator=(const SpeakerAudio&) = delete;

  bool Open() const { return device_ != 0; }
  const std::string& Problem() const { return problem_; }

  void Add(const platform::SpeakerChange& change);
  // Virtual time `now` is due at wall tick `dueTicks`, and virtual time runs at
  // `ticksPerTurn`; nothing later than `now` has happened yet.
  void Publish(platform::Turns now, std::uint64_t dueTicks, double ticksPerTurn);
  // From virtual time `from` on, one turn lasts `turnSeconds` (a new speed).
  void Retime(platform::Turns from, double turnSeconds);
  // The loudness, 0 (silent) to 1 (the full wave); applied to what is played from
  // now on.
  void SetGain(float gain);
  // A paused device plays nothing and asks for nothing; the sound goes on from
  // where it stood when it is resumed.
  void Pause(bool paused);

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::string problem_;
  std::mutex mutex_;  // guards the stream
  SpeakerStream stream_;
};

}  // namespace host
