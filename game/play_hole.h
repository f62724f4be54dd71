// SPDX-License-Identifier: GPL-3.0-or-later
// One player's turn on one hole, stroke by stroke from the tee.
#pragma once

#include "core/context.h"

namespace game {

// Plays strokes until the ball is holed; StrokeNumber is then the player's score.
// Expects the hole drawn with its flag, the ball on the tee, stroke 1, the Driver
// in hand and the club face at its first position.
void PlayHole(core::Context& ctx);

}  // namespace game
