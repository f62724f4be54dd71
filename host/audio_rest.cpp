// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/audio_rest.h"

#include <algorithm>

namespace host {

// Counts silent samples across successive fills to decide when the output rests, and lets a
// sounding speaker end that rest; one audible fill restarts the count from zero.
bool AudioRest::Filled(const float* samples, std::size_t count, bool sounding) {
  resting_ = false;
  const bool silent =
      !sounding && std::all_of(samples, samples + count, [](float level) { return level == 0.0f; });
  quiet_ = silent ? quiet_ + count : 0;
  if (quiet_ < quietSamples_) return false;
  quiet_ = 0;
  resting_ = true;
  return true;
}

// Clearing the flag makes only the first sounding change after a rest return true.
bool AudioRest::Changed(bool sounding) {
  if (!resting_ || !sounding) return false;
  resting_ = false;
  return true;
}

}  // namespace host
