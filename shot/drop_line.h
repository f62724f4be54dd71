// SPDX-License-Identifier: GPL-3.0-or-later
// The line a ball in the water is dropped along: from the cup through the spot
// where the ball came down, on away from the cup, so that the water stays between
// the dropped ball and the cup.
#pragma once

#include "core/game_state.h"

namespace shot {

// Sets up Drop from BallPosition and CupPosition: the directions away from the
// cup, the distances on each axis, the axis that moves at every step (rows when
// the rows' distance is at least the columns'), no error yet, and the ball's row
// and column as the point being tried.
void AimDropLine(core::GameState& state);

// One step of the line, moving BallPosition, DropRow and DropColumn together: the
// major axis at every step, the other when the running error reaches the major
// distance. A step that would leave the map is not made at all and the result is
// false; BallPosition stays on the last point inside it.
bool StepDropLine(core::GameState& state);

}  // namespace shot
