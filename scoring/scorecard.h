// SPDX-License-Identifier: GPL-3.0-or-later
// The scorecard at the end of every turn.
#pragma once

#include "core/context.h"

namespace scoring {

// Records the turn's par and strokes in the ScoreTable, shows the score message
// over the picture with the scorecard tune, then the card of the player whose turn
// has ended: a line per hole played, the front and back nines, the total and the
// score against par. Passes the turn on (next player, or player 1 on the next hole)
// and then waits for a key, counting TickCounter on every pass of the wait; the
// hot keys are served inside the wait and do not end it.
void ShowScorecard(core::Context& ctx);

}  // namespace scoring
