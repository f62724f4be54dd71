// SPDX-License-Identifier: GPL-3.0-or-later
// TerrainCodes: what each byte of the hole map is, as ground.
#pragma once

#include <cstdint>

namespace course::terrain {

// Ground codes (bits 0-6 of a map byte).
constexpr std::uint8_t kTrap = 0x62;
constexpr std::uint8_t kTee = 0x65;
constexpr std::uint8_t kFairway = 0x66;
constexpr std::uint8_t kGreen = 0x67;
constexpr std::uint8_t kOutOfBounds = 0x6F;  // drawn like trees
constexpr std::uint8_t kPin = 0x70;          // flag pole, flag and cup marks
constexpr std::uint8_t kRough = 0x72;
constexpr std::uint8_t kTree = 0x74;
constexpr std::uint8_t kWater = 0x77;

// Bit 7 marks a cell covered by a moving figure (the ball, the club face); the
// ground code stays in the low seven bits.
constexpr std::uint8_t kMarkerBit = 0x80;

constexpr std::uint8_t GroundCode(std::uint8_t cell) {
  return static_cast<std::uint8_t>(cell & ~kMarkerBit);
}
constexpr bool HasMarker(std::uint8_t cell) { return (cell & kMarkerBit) != 0; }
// The value a cell holds while the ball is drawn on it: the game compares with
// these (E7h ball on green, EFh out of bounds, F7h in water, F4h over a tree,
// F0h on a pin cell).
constexpr std::uint8_t Marked(std::uint8_t ground) {
  return static_cast<std::uint8_t>(ground | kMarkerBit);
}

}  // namespace course::terrain
