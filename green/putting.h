// SPDX-License-Identifier: GPL-3.0-or-later
// The putting loop: putt after putt on the green picture until the ball is in the
// cup or off the putting surface.
#pragma once

#include "core/context.h"

namespace green {

// Each putt is counted and shown first, then aimed and struck with the club face
// and the power bar with the Putter and a reach of 0-320 (YardsPerCell 1), and
// rolled. A ball resting on a cup cell ends the loop; one still on the putting
// surface (67h or below 20h) putts again; one in water or out of bounds goes back
// to where the putt began with a penalty stroke, without a word; anything else is
// off the green and ends the loop. BallPosition is then the ball's resting cell.
void PlayPutts(core::Context& ctx);

}  // namespace green
