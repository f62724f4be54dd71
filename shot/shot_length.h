// SPDX-License-Identifier: GPL-3.0-or-later
// The shot length a stop of the power bar gives, in yards.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace shot {

// The length is reckoned over 320 positions of power whatever the length of the
// build's bar, so every build gives the same range of lengths.
constexpr std::uint16_t kPowerPositions = 320;

// The shot length for a stop at `power` (0-319): MinYards at 0, rising by
// (MaxYards - MinYards) / 320 yards a position counted in 128ths of a yard, so the
// last position falls somewhat short of MaxYards (249 yards for a 10-250 reach).
// Unsigned 16-bit arithmetic throughout, as the bar counts it.
std::uint16_t ShotLengthOf(const core::ClubReach& reach, std::uint16_t power);

}  // namespace shot
