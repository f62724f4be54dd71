// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 640 x 400 four-colour picture lies in video memory, and the colours of
// a map cell drawn there as a block of 2 x 2 pixels.
#pragma once

#include <cstdint>

namespace display::hires640 {

// Four banks of 100 line groups of 160 bytes; line L is in bank L mod 4 at offset
// (L div 4) x 160. Banks 0 and 1 lie at B800h:0000h and 4000h, banks 2 and 3 at
// A800h:0000h and 4000h.
constexpr int kBytesPerLine = 160;             // four pixels a byte
constexpr std::uint16_t kSecondBank = 0x4000;  // of each segment

// The four pixels of a cell: its upper line's left and right pixel, then its lower
// line's.
struct CellPixels {
  std::uint8_t upperLeft, upperRight, lowerLeft, lowerRight;
};

// The pixels of a map cell in column `x`, by the same chain of tests as the 320 x 200
// picture, the first match deciding. The patterns lie inside each cell (only rough
// also looks at the column), so a cell looks the same wherever it lies.
constexpr CellPixels CellColours(std::uint8_t code, int x) {
  if (code == 0x62) return {3, 3, 3, 3};                  // trap
  if (code == 0x77) return {0, 0, 0, 0};                  // water
  if (code == 0xF7) return {2, 2, 2, 2};                  // water under a marker
  if (code >= 0x80) return {0, 0, 0, 0};                  // any other marked cell
  if (code == 0x67 || code == 0x65) return {1, 1, 1, 1};  // green, tee
  if (code == 0x70) return {2, 2, 2, 2};                  // cup and flag
  if (code == 0x72) {                                     // rough: one red pixel a cell
    return x % 2 == 0 ? CellPixels{2, 1, 1, 1} : CellPixels{1, 1, 2, 1};
  }
  if (code == 0x66) return {1, 3, 3, 1};                  // fairway checkerboard
  if (code == 0x6F || code == 0x74) return {2, 1, 1, 2};  // out of bounds, tree
  if (code == 0x00) return {1, 1, 1, 1};
  return {3, 3, 3, 3};
}

// The upper-line and lower-line bytes of two neighbouring cells, the even one (at
// column x) in the high half.
struct LineBytes {
  std::uint8_t upper, lower;
};
constexpr LineBytes PairBytes(std::uint8_t even, std::uint8_t odd, int x) {
  const CellPixels a = CellColours(even, x);
  const CellPixels b = CellColours(odd, x + 1);
  return {static_cast<std::uint8_t>(a.upperLeft << 6 | a.upperRight << 4 | b.upperLeft << 2 |
                                    b.upperRight),
          static_cast<std::uint8_t>(a.lowerLeft << 6 | a.lowerRight << 4 | b.lowerLeft << 2 |
                                    b.lowerRight)};
}

}  // namespace display::hires640
