// SPDX-License-Identifier: GPL-3.0-or-later
// The distance from the ball to the cup that the shot panel shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/game_state.h"

namespace shot {

// Yards from BallPosition to CupPosition: each of the column and row differences
// times YardsPerCell, the squares summed in 32 bits, the square root rounded to
// the nearest yard.
std::uint16_t YardsToCup(const core::GameState& state);

// The largest yardage the panel's three columns can show. A longer distance (only
// the far corners of a par 5 are 1,000 yards apart) shows as this.
constexpr std::uint16_t kLongestShownYards = 999;

// Blanks the three columns and writes the yardage right-aligned into them, the
// last digit first; at least one digit is written.
void WriteYardage(std::span<std::uint8_t, 3> field, std::uint16_t yards);

}  // namespace shot
