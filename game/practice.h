// SPDX-License-Identifier: GPL-3.0-or-later
// The practice range: nineteen shots from one tee before the round.
#pragma once

#include "core/context.h"

namespace game {

// Opens the range (HOLE99.DAT) on the play palette and plays its nineteen shots
// from the tee, the practice flag crawling over the range's upper half. Returns
// with the title picture's file digits "00" set again; HoleNumber stays 99 and the
// wind keeps the value it had at the last shot.
void Practice(core::Context& ctx);

// The shots, one after another, each from the tee: the shot number in the box,
// the wind turned on by one, the panel (player 0), the face, the power line and
// the flight. Wherever the ball comes to rest counts for nothing: no water, out of
// bounds or green, no penalty, no score. Returns after the nineteenth.
void PracticeShots(core::Context& ctx);

}  // namespace game
