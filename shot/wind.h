// SPDX-License-Identifier: GPL-3.0-or-later
// The wind's push on a ball in flight.
#pragma once

#include "core/context.h"

namespace shot {

// One step's wind: once the ball has risen past RiseYards, every (256 div
// YardsPerCell)-th step counted in WindTicks, starting with the first, changes the
// speed (and, from standstill, the sign) of one axis by a sixteenth of a cell a
// step in the wind's direction. The distance counted stays as the swing set it.
void ApplyWind(core::Context& ctx);

}  // namespace shot
