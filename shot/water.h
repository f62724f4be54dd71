// SPDX-License-Identifier: GPL-3.0-or-later
// A ball that came down in the water: dropped behind the hazard with a penalty
// stroke, or out of bounds when no drop point can be found on the map.
#pragma once

#include "core/context.h"

namespace shot {

// The message shown while the ball is dropped, on text row 24 of the panel area.
inline constexpr char kSplashText[] = "  SPLASH!!!!  ";
// How long it stays, in pause units, whatever the music setting.
inline constexpr int kSplashPauseUnits = 3;

// For a ball resting in the water (its cell reads F7h with the marker). Follows the
// drop line from the cup through the water and three cells more, on past further
// water and trees, until a cell that is neither is found. Then the splash message
// is shown, the marker moves from the water to the drop point, BallPosition is the
// drop point and one penalty stroke is counted. A line that leaves the map or ends
// out of bounds instead hides the marker, leaves BallPosition inside the map and
// sets BallLostFlag to 0xFF: the stroke is out of bounds.
void HandleWater(core::Context& ctx);

}  // namespace shot
