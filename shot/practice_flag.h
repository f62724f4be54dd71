// SPDX-License-Identifier: GPL-3.0-or-later
// The practice flag: a figure painted in pin cells that crawls across the upper
// half of the practice range while the shot panel waits.
#pragma once

#include "core/context.h"

namespace shot {

// Moves the practice flag one column to the right along its lane: each cell of the
// figure takes up the ground it now covers and hands the ground it covered before
// back to the cell it left, so the ground behind the flag comes back as it was,
// save that a landing mark (the marker bit) is gone. After 309 steps in a lane the
// flag starts the next lane, 20 rows lower, at column 0; after the fifth lane it
// starts again at the top left. The screen follows at every fourth step.
//
// Practice sets FlagBase, FlagLane and FlagStep to 0 and takes the first step; the
// shot panel takes one on every pass of its key wait on the range.
void StepPracticeFlag(core::Context& ctx);

}  // namespace shot
