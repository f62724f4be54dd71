// SPDX-License-Identifier: GPL-3.0-or-later
// When an audio output may rest: once the speaker has been silent, and every sample
// played was silence, for a while. A resting output costs nothing (no requests for
// samples), and it wakes at the speaker's next tone, in time for the tone's start
// since the stream renders a latency behind the game.
#pragma once

#include <cstddef>

namespace host {

class AudioRest {
 public:
  // Rests after `quietSamples` samples of silence in a row.
  explicit AudioRest(std::size_t quietSamples) : quietSamples_(quietSamples) {}

  // The output filled `count` samples while the speaker was `sounding` or not: true
  // when it is to rest from now on. An output that fills is awake.
  bool Filled(const float* samples, std::size_t count, bool sounding);
  // The speaker changed: true when a resting output is to wake for it.
  bool Changed(bool sounding);

  bool Resting() const { return resting_; }

 private:
  std::size_t quietSamples_;
  std::size_t quiet_ = 0;  // samples of silence in a row
  bool resting_ = false;
};

}  // namespace host
