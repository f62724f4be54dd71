// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 320 x 200 four-colour picture lies in video memory, and its colours.
#pragma once

#include <cstdint>

namespace display::cga320 {

constexpr int kBytesPerRow = 80;            // four pixels a byte
constexpr std::uint16_t kOddBank = 0x2000;  // odd rows; even rows from offset 0
constexpr std::uint16_t kBankBytes = 8000;  // 100 rows of 80 bytes

// The byte holding pixel (x, y): even rows in the first bank, odd rows in the
// second, the leftmost of its four pixels in bits 7-6.
constexpr std::uint16_t ByteOffset(int x, int y) {
  return static_cast<std::uint16_t>((y % 2) * kOddBank + (y / 2) * kBytesPerRow + x / 4);
}
constexpr int PixelShift(int x) { return 6 - 2 * (x % 4); }

// Colour number 0-3 of a map cell drawn at screen pixel (x, y), by the fixed chain
// of tests whose first match decides. The patterns depend on the screen position
// only, so redrawing a cell always gives the same pixel.
constexpr std::uint8_t CellColour(std::uint8_t code, int x, int y) {
  if (code == 0x62) return 3;                  // trap
  if (code == 0x77) return 0;                  // water
  if (code == 0xF7) return 2;                  // water under a marker
  if (code >= 0x80) return 0;                  // any other marked cell
  if (code == 0x67 || code == 0x65) return 1;  // green, tee
  if (code == 0x70) return 2;                  // cup and flag
  if (code == 0x72) {                          // rough: one red dot in four, staggered
    const bool dot = (y % 2 == 0) ? (x % 4 == 1) : (x % 4 == 3);
    return dot ? 2 : 1;
  }
  if (code == 0x66) return ((x + y) % 2 != 0) ? 3 : 1;                  // fairway checkerboard
  if (code == 0x6F || code == 0x74) return ((x + y) % 2 == 0) ? 2 : 1;  // out of bounds, tree
  if (code == 0x00) return 1;
  return 3;
}

// The screen byte of the four cells starting at `cells`, the first in bits 7-6.
constexpr std::uint8_t GroupByte(const std::uint8_t* cells, int x, int y) {
  unsigned byte = 0;
  for (int i = 0; i < 4; ++i) byte = (byte << 2) | CellColour(cells[i], x + i, y);
  return static_cast<std::uint8_t>(byte);
}

}  // namespace display::cga320
