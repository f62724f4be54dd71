// SPDX-License-Identifier: GPL-3.0-or-later
// How the game carries positions between a hole and the close-up of its green:
// the green boxes of both pictures and the two mappings, taken from the game's
// own routines, so that the tool sees what the game will see.
#pragma once

#include <cstdint>
#include <span>

#include "core/hole_map.h"
#include "green/cup_disc.h"

namespace golfcourse {

// The 29 cells of the cup the game writes on the green picture: for each row
// offset, the first and last column offset.
using green::CupDiscRow;
using green::kCupDisc;

// A green box in the tool's signed numbers, so that a widened box past the map's
// edge shows as such.
struct GreenBox {
  int minRow = 200, maxRow = 0, minCol = 320, maxCol = 0;
  bool Empty() const { return maxRow < minRow || maxCol < minCol; }
};

// The box over the hole map's green cells (67h, marker bit ignored).
GreenBox HoleGreenBox(std::span<const std::uint8_t> map);
// The box over the green picture's putting surface (67h or 00h-10h).
GreenBox PictureGreenBox(std::span<const std::uint8_t> picture);

// a / b rounded, halves upward; 16-bit unsigned as the game does it.
std::uint16_t RoundedDiv(std::uint16_t a, std::uint16_t b);

// A hole-map position on the green picture, as the game maps it.
core::MapOffset HoleToGreen(core::MapOffset p, const GreenBox& hole, const GreenBox& picture);
// The hole box as the return mapping widens it for a hole of `par`, and a picture
// position carried back onto the hole as the game carries it (kept on the map).
GreenBox WidenedHoleBox(const GreenBox& hole, const GreenBox& picture, int par);
struct RowCol {
  int row = 0, col = 0;
};
RowCol GreenToHole(RowCol p, const GreenBox& widened);

}  // namespace golfcourse
