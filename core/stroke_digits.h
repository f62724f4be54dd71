// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke number as it is shown: two characters, tens blank below ten.
#pragma once

#include "core/game_state.h"

namespace core {

// Adds one stroke to StrokeDigits (" 9" becomes "10"). Every change of
// StrokeNumber by n goes with n calls of this. The information box has two
// places, so the count shown stops at "99" while StrokeNumber goes on.
void AdvanceStrokeDigits(core::GameState& state);

// One more stroke on the turn: StrokeNumber + 1 and AdvanceStrokeDigits.
// StrokeNumber is one byte and stops at 255 rather than wrap: a ball holed after
// that many strokes is recorded as 255, never as the few the wrap would leave.
void CountStroke(core::GameState& state);

}  // namespace core
