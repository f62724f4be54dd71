// SPDX-License-Identifier: GPL-3.0-or-later
// The 320 x 200 build's hole information box: an 80 x 50 picture with the labels
// HOLE, PAR, YD, HCAP and SHOT, digits stamped into it from an 8 x 6 font, copied
// to the lower right corner of the screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/context.h"

namespace display::cga320 {

constexpr int kBoxWidth = 80;  // pixels
constexpr int kBoxHeight = 50;
constexpr int kBoxBytesPerRow = kBoxWidth / 4;
constexpr std::size_t kBoxBytes = kBoxBytesPerRow * kBoxHeight;  // 1000
using InfoBoxPicture = std::array<std::uint8_t, kBoxBytes>;

// The box's top-left pixel on the screen.
constexpr int kBoxScreenX = 240;
constexpr int kBoxScreenY = 150;

constexpr int kGlyphWidth = 8;
constexpr int kGlyphRows = 6;
constexpr int kGlyphBytesPerRow = 2;
constexpr std::size_t kGlyphCount = 11;  // 0-9, then the blank
constexpr std::size_t kBlankGlyph = 10;
using Glyph = std::array<std::uint8_t, kGlyphRows * kGlyphBytesPerRow>;

// The box as drawn, before any digit is stamped.
const InfoBoxPicture& InfoBoxDrawing();
// The glyph of a character: "0"-"9" their digit, anything else the blank glyph.
const Glyph& DigitGlyph(std::uint8_t character);

// The top-left pixel of a glyph place in the box (x a multiple of 4).
struct BoxPlace {
  int x = 0;
  int y = 0;
};

namespace place {
constexpr BoxPlace kHoleTens{36, 2}, kHoleUnits{44, 2};
constexpr BoxPlace kPar{28, 10};
constexpr BoxPlace kYards0{40, 10}, kYards1{48, 10}, kYards2{56, 10};
constexpr BoxPlace kHandicapTens{36, 18}, kHandicapUnits{44, 18};
constexpr BoxPlace kShotTens{36, 26}, kShotUnits{44, 26};
}  // namespace place

// Copies the character's glyph into the box: each of its 6 rows of 2 bytes
// replaces the 2 bytes at that row of the box.
void StampDigit(InfoBoxPicture& box, std::uint8_t character, BoxPlace place);

}  // namespace display::cga320
