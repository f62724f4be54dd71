// SPDX-License-Identifier: GPL-3.0-or-later
// The green: the close-up picture of the hole's green, putting on it, and the way
// back to the hole when the ball leaves it.
#pragma once

#include <cstdint>

#include "core/context.h"

namespace green {

enum class GreenOutcome : std::uint8_t {
  Holed,          // the ball is in the cup; the green picture stays in the buffer and on screen
  BackOnTheHole,  // the hole map is back with its flag and drawn; the ball lies on it
                  // (not drawn) and StrokeNumber counts the next stroke
};

// Entered when a stroke comes to rest on the hole's green. Measures the green on
// the hole map, loads the green picture over it, carries the ball and the cup onto
// the picture (the hole's cup kept in HoleCupPosition), writes the cup, draws the
// picture and runs the putting loop; CupPosition is the hole's again afterwards.
// A ball off the green is carried back onto the reloaded hole, with the flag
// planted at the same pin and wind, stepped right off any pole or flag cell, and
// the stroke that follows counted.
//
// A green file that cannot be opened or ends too soon, or a hole file that has
// gone on the way back, ends the round: the quit path is taken, as for any way out
// of the game, and the program names the file once the screen is back in text mode.
GreenOutcome PlayGreen(core::Context& ctx);

}  // namespace green
