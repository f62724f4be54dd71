// SPDX-License-Identifier: GPL-3.0-or-later
// Flight distances in whole map cells and their squares, in the 16-bit unsigned
// arithmetic the flight is counted in.
#pragma once

#include <cstdint>

namespace shot {

// Yards to whole cells, rounded down. The hole loop always sets a scale of 1-3;
// a scale of 0 is taken as 1 rather than dividing by it.
constexpr std::uint16_t CellsOf(std::uint16_t yards, std::uint16_t yardsPerCell) {
  return static_cast<std::uint16_t>(yards / (yardsPerCell == 0 ? 1 : yardsPerCell));
}

// A square kept to its low 16 bits. The club reaches keep every square the flight
// takes below 65,536; the wrap only decides what an impossible reach would do.
constexpr std::uint16_t Square(std::uint16_t value) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) * value);
}

}  // namespace shot
