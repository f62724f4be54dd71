// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the emulated adapter's memory the way a monitor would, for the tests:
// pixel colours from the documented frame-buffer layouts, and text cells.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/video_bios.h"
#include "platform/video_memory.h"

namespace video_test {

using platform::VideoMemory;
using platform::VideoSegment;

// Mode 4: line y, pixel x in B800h at (y mod 2) x 2000h + (y div 2) x 80 + x div 4,
// leftmost pixel in bits 7-6.
inline int Pixel320(const VideoMemory& m, int x, int y) {
  const auto offset = static_cast<std::uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + x / 4);
  return (m.Read(VideoSegment::B800, offset) >> (6 - 2 * (x % 4))) & 3;
}

// Mode 9: line y in bank y mod 4 (B800h:0000h, B800h:4000h, A800h:0000h,
// A800h:4000h) at (y div 4) x 160 + x div 4.
inline int Pixel640(const VideoMemory& m, int x, int y) {
  const int bank = y % 4;
  const auto seg = bank < 2 ? VideoSegment::B800 : VideoSegment::A800;
  const auto offset = static_cast<std::uint16_t>((bank % 2) * 0x4000 + (y / 4) * 160 + x / 4);
  return (m.Read(seg, offset) >> (6 - 2 * (x % 4))) & 3;
}

inline std::uint8_t TextChar(const VideoMemory& m, int row, int col, int columns = 80) {
  return m.Read(VideoSegment::B800, static_cast<std::uint16_t>((row * columns + col) * 2));
}

inline std::uint8_t TextAttr(const VideoMemory& m, int row, int col, int columns = 80) {
  return m.Read(VideoSegment::B800, static_cast<std::uint16_t>((row * columns + col) * 2 + 1));
}

// Counts the pixels of text cell (row, col) of mode 4 that differ from `ch` drawn
// in `colour` on colour 0; 0 means the cell shows exactly that character.
inline int CellMismatches320(const VideoMemory& m, int row, int col, std::uint8_t ch, int colour) {
  const auto glyph = platform::Font8x8().Glyph(ch);
  int wrong = 0;
  for (int line = 0; line < 8; ++line) {
    for (int px = 0; px < 8; ++px) {
      const int expected = (glyph[line] & (0x80 >> px)) != 0 ? colour : 0;
      if (Pixel320(m, col * 8 + px, row * 8 + line) != expected) ++wrong;
    }
  }
  return wrong;
}

}  // namespace video_test
