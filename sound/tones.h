// SPDX-License-Identifier: GPL-3.0-or-later
// Tones and tunes on the PC speaker, driven by channel 2 of the interval timer.
//
// Every sound is timed by busy-waits and blocks until it has ended; each call
// leaves port 61h as it found it.
#pragma once

#include <cstdint>
#include <span>

#include "core/context.h"
#include "sound/tunes.h"

namespace sound {

// Sounds 1,193,182 / divisor Hz for `turns` busy-wait turns (0 stands for 65,536),
// the wait run as often as the build says.
void Tone(core::Context& ctx, std::uint16_t divisor, std::uint16_t turns);

// One entry of a tune: the divisor sounds (or, for a rest, the speaker stays as it
// is) for the build's number of waits of `lengthTurns`.
void PlayNote(core::Context& ctx, std::uint16_t divisor, std::uint16_t lengthTurns);

// Plays the table up to its end marker when the music is on. With the music off it
// is a silent pause of the build's pause units instead, so the game keeps its pace.
// A table without an end marker ends with its last entry.
void PlayTune(core::Context& ctx, std::span<const TuneNote> tune);

}  // namespace sound
