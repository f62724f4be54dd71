// SPDX-License-Identifier: GPL-3.0-or-later
// The two sound effects: single tones that sound whatever the music setting.
#pragma once

#include <cstdint>

namespace sound {

struct ToneEffect {
  std::uint16_t divisor;  // the speaker sounds 1,193,182 / divisor Hz
  std::uint16_t turns;    // how long, in busy-wait turns
};

// The power bar runs past its end and starts again from zero: 220 Hz.
inline constexpr ToneEffect kPowerBarWrapEffect{5427, 16384};
// The flying ball rebounds from a tree or the flagstick: 146 Hz.
inline constexpr ToneEffect kReboundEffect{8192, 16384};

}  // namespace sound
