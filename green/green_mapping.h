// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying positions between the hole map and the close-up picture of its green:
// the hole's green box is stretched onto the picture's, and on the way back the
// whole picture is laid onto the hole's box widened by the picture's margins.
// The arithmetic is the game's own, in unsigned 16 bits.
#pragma once

#include <cstdint>

#include "core/cell_box.h"
#include "core/game_state.h"
#include "core/hole_map.h"

namespace green {

// a / b rounded to the nearest whole number, halves upward: a div b, plus one when
// twice the remainder is at least b. b is never 0.
std::uint16_t RoundedDiv(std::uint16_t a, std::uint16_t b);

// A hole-map position on the green picture: each axis of the hole's box stretched
// onto the picture's, the product taken in 16 bits. A position before the hole's
// box goes to the picture box's first row or column, one after it to the last, and
// a box a single row or column wide maps onto the picture box's first row or
// column; the result is kept on the map.
core::MapOffset HoleToGreen(core::MapOffset p, const core::CellBox& hole,
                            const core::CellBox& picture);
// The same with the green boxes of GameState.
core::MapOffset HoleToGreen(const core::GameState& state, core::MapOffset p);

// Widens the hole's box by the picture's margins around its green, scaled down by
// par + 2 (the scale of a green picture); in 16 bits, so a margin past row 0 or
// column 0 wraps.
void WidenHoleBox(core::CellBox& hole, const core::CellBox& picture, std::uint8_t par);
// A green-picture position on the hole: the whole 320 x 200 picture laid onto the
// widened box. Taken as signed, a row or column past the map's edge (the widened
// box reaching beyond it) is brought onto the edge.
core::MapOffset GreenToHole(core::MapOffset p, const core::CellBox& widened);
// The way back with the boxes of GameState: widens HoleGreenBox for Par, then maps.
core::MapOffset GreenToHole(core::GameState& state, core::MapOffset p);

}  // namespace green
