// SPDX-License-Identifier: GPL-3.0-or-later
// The round: every hole, every player in turn.
#pragma once

#include "core/context.h"

namespace game {

// Plays turns from the current HoleNumber and CurrentPlayer on, until the round is
// over (HoleNumber 19 or more) or a hole file is missing.
void PlayRound(core::Context& ctx);

// The start of a turn on the freshly loaded hole: the ball on the tee, stroke 1,
// the club face at its first position, par from the hole's trailer; the cup as
// the turn found it is kept for a saved game.
void SetUpTurn(core::GameState& state);

}  // namespace game
