// SPDX-License-Identifier: GPL-3.0-or-later
// Aiming: the club face turns around the ball until a key stops it.
#pragma once

#include <cstdint>

#include "core/context.h"

namespace shot {

// Sets (clears) the marker bit of the nine face cells of FaceTable entry `entry`
// around BallPosition, in the table's order, redrawing each cell's group after it.
// A cell that would lie past the map's left or right edge (in the neighbouring
// row) or above row 0 or below row 199 is left out: the face is clipped at the
// map's edges and nothing outside the map is touched.
void DrawFace(core::Context& ctx, std::uint8_t entry);
void EraseFace(core::Context& ctx, std::uint8_t entry);

// Turns the face from FaceIndex, one entry per pause, until a key stops it. "c" or
// "C" reopens the shot panel and starts the turn again from FaceIndex; any other
// key stops it: FaceIndex and Direction take the entry, and the face stays drawn.
// The pause grows with the club and the skill level; each step adds one to
// TickCounter.
void RotateFace(core::Context& ctx);

}  // namespace shot
