// SPDX-License-Identifier: GPL-3.0-or-later
// Passing the turn from player to player and from hole to hole.
#pragma once

#include "core/game_state.h"

namespace core {

// The next turn: CurrentPlayer + 1; after the last player, player 1 on the next
// hole, with the hole file's digits counted on ("09" becomes "10"). After hole 18
// HoleNumber becomes 19, which ends the round. KeptCupPosition takes the hole's
// CupPosition, as the next turn's set-up will: a round saved at the card then
// keeps the pin the next player on the hole plays to.
void AdvanceTurn(core::GameState& state);

}  // namespace core
