// SPDX-License-Identifier: GPL-3.0-or-later
// The pin of a hole: where the cup goes, which way the wind blows, and the flag.
#pragma once

#include <cstdint>
#include <span>

#include "core/context.h"

namespace course {

// A cell of the flag relative to the cup: rows upwards are negative.
struct FlagCell {
  int rows = 0;
  int cols = 0;
};

// The cells of the pole and flag for a wind (0 calm, 1 left, 2 right, 3 down,
// 4 up; any value above 4 flies as 4): the ten pole cells first, then the flag.
std::span<const FlagCell> FlagCells(std::uint8_t windIndex);

// CupPosition = trailer cup candidate (TickCounter AND 3), WindIndex = TickCounter
// mod 5, from one reading of the counter.
void ChoosePin(core::Context& ctx);

// Writes the pin code into the pole and flag cells around CupPosition, shaped by
// WindIndex. A cell whose position falls outside the map is not written.
void PlantFlag(core::Context& ctx);

}  // namespace course
