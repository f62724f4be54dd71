// SPDX-License-Identifier: GPL-3.0-or-later
// Striking: a red line grows along the bottom-right corner of the screen while the
// ball blinks, until a key stops it; its length sets the shot's length.
#pragma once

#include <cstdint>

#include "core/context.h"

namespace shot {

// Runs the bar from position 0, one position per PowerDelay pause, wrapping with a
// tone at the build's end of the bar. On a key, TickCounter becomes the shot length
// in yards, from CurrentReach's MinYards at position 0 toward its MaxYards at the
// far end; the key is returned. The face stays drawn.
std::uint8_t RunPowerBar(core::Context& ctx);

// Every fourth step: flips BlinkState and hides (0) or shows (FFh) the ball marker.
void BlinkBall(core::Context& ctx);
// Draws the bar's growing end for position `position` on every line of the bar;
// the bytes to its right are left as they are.
void ExtendPowerBar(core::Context& ctx, std::uint16_t position);
// Clears the whole bar after it has run past its end.
void ClearPowerBar(core::Context& ctx);

}  // namespace shot
