// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/screen_text.h"

#include <algorithm>
#include <vector>

namespace testing_support {

namespace {

constexpr std::uint8_t kHiresMode = 9;

// Whether pixel (x, y) is not colour 0. Mode 4: line y at (y mod 2) x 2000h +
// (y div 2) x 80 in B800h. Mode 9: line y in bank y mod 4 (B800h:0000h,
// B800h:4000h, A800h:0000h, A800h:4000h) at (y div 4) x 160.
bool Inked(const platform::VideoMemory& memory, bool hires, int x, int y) {
  platform::VideoSegment segment = platform::VideoSegment::B800;
  std::uint16_t offset = 0;
  if (hires) {
    const int bank = y % 4;
    if (bank >= 2) segment = platform::VideoSegment::A800;
    offset = static_cast<std::uint16_t>((bank % 2) * 0x4000 + (y / 4) * 160 + x / 4);
  } else {
    offset = static_cast<std::uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + x / 4);
  }
  return ((memory.Read(segment, offset) >> (6 - 2 * (x % 4))) & 3) != 0;
}

// The glyph rows of one cell: a bit set for every pixel not in colour 0.
std::vector<std::uint8_t> CellInk(const platform::Pc& pc, bool hires, int row, int column) {
  const int height = hires ? 16 : 8;
  std::vector<std::uint8_t> ink(static_cast<std::size_t>(height));
  for (int line = 0; line < height; ++line) {
    for (int px = 0; px < 8; ++px) {
      if (Inked(pc.Screen().Memory(), hires, column * 8 + px, row * height + line)) {
        ink[static_cast<std::size_t>(line)] |= static_cast<std::uint8_t>(0x80 >> px);
      }
    }
  }
  return ink;
}

}  // namespace

std::string ScreenText(const platform::Pc& pc, int row, int column, int count) {
  const bool hires = pc.Screen().GetMode() == kHiresMode;
  const platform::Font& font = hires ? platform::Font8x16() : platform::Font8x8();
  std::string text;
  for (int i = 0; i < count; ++i) {
    const auto ink = CellInk(pc, hires, row, column + i);
    char found = '?';
    for (int code = 0x16; code <= 0x7E; ++code) {
      if (code != 0x16 && code < 0x20) continue;
      const auto glyph = font.Glyph(static_cast<std::uint8_t>(code));
      if (std::equal(ink.begin(), ink.end(), glyph.begin(), glyph.end())) {
        found = static_cast<char>(code);
        break;
      }
    }
    text += found;
  }
  return text;
}

}  // namespace testing_support
