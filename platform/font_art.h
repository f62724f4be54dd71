// SPDX-License-Identifier: GPL-3.0-or-later
// Building a font's glyph table from pixel art written in the source.
//
// The glyphs are drawn as text so a reader sees their shapes: each band holds
// one string per pixel row, with up to eight glyphs side by side, eight
// characters per glyph ('#' ink, '.' paper) and one blank between glyphs.
// A malformed band fails the build, since the table is built at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/font.h"

namespace platform::font_art {

constexpr int kGlyphsPerBand = 8;

template <int Height>
using Band = std::array<std::string_view, Height>;

template <int Height>
using GlyphTable = std::array<std::array<std::uint8_t, Height>, 256>;

// One glyph row of eight characters as a byte, the leftmost pixel in bit 7.
constexpr std::uint8_t RowBits(std::string_view row) {
  if (row.size() != 8) throw "a glyph row is eight characters wide";
  std::uint8_t bits = 0;
  for (const char c : row) {
    if (c != '#' && c != '.') throw "glyph pixels are '#' or '.'";
    bits = static_cast<std::uint8_t>((bits << 1) | (c == '#' ? 1 : 0));
  }
  return bits;
}

// Puts the glyphs of `bands` at consecutive codes from `firstCode`.
template <int Height, std::size_t N>
constexpr void Place(GlyphTable<Height>& table, std::uint8_t firstCode,
                     const std::array<Band<Height>, N>& bands) {
  int code = firstCode;
  for (const Band<Height>& band : bands) {
    const std::size_t width = band[0].size();
    if ((width + 1) % 9 != 0) throw "a band is glyphs of eight characters and one blank";
    const int glyphs = static_cast<int>((width + 1) / 9);
    for (int g = 0; g < glyphs; ++g, ++code) {
      if (code > 0xFF) throw "too many glyphs";
      for (int row = 0; row < Height; ++row) {
        if (band[row].size() != width) throw "every row of a band has the same width";
        if (g > 0 && band[row][g * 9 - 1] != ' ') throw "glyphs are separated by one blank";
        table[code][row] = RowBits(band[row].substr(static_cast<std::size_t>(g) * 9, 8));
      }
    }
  }
}

// Every code starts as `box`; the drawn ones are then put in place.
template <int Height>
constexpr GlyphTable<Height> Filled(const Band<Height>& box) {
  GlyphTable<Height> table{};
  std::array<std::uint8_t, Height> boxRows{};
  for (int row = 0; row < Height; ++row) boxRows[row] = RowBits(box[row]);
  table.fill(boxRows);
  return table;
}

// A whole font: every code drawn as `box`, the printable codes from 20h on, and the
// marker bar at 16h.
template <int Height, std::size_t N>
constexpr GlyphTable<Height> BuildGlyphs(const Band<Height>& box,
                                         const std::array<Band<Height>, N>& printable,
                                         const std::array<Band<Height>, 1>& marker) {
  GlyphTable<Height> table = Filled<Height>(box);
  Place<Height>(table, 0x20, printable);
  Place<Height>(table, 0x16, marker);
  return table;
}

template <int kHeight>
class ArtFont final : public Font {
 public:
  explicit constexpr ArtFont(const GlyphTable<kHeight>& glyphs) : glyphs_(glyphs) {}
  int Height() const override { return kHeight; }
  std::span<const std::uint8_t> Glyph(std::uint8_t code) const override { return glyphs_[code]; }

 private:
  const GlyphTable<kHeight>& glyphs_;
};

}  // namespace platform::font_art
