// SPDX-License-Identifier: GPL-3.0-or-later
// The 640 x 400 build's hole information box: five lines of text at columns 60-79
// of screen rows 20-24, printed through the BIOS in place of the 320 x 200 build's
// picture. The trailer's characters and StrokeDigits are written into the lines as
// they are: a blank stays a blank, and no digit font is involved.
#pragma once

#include <array>
#include <cstdint>

#include "core/game_state.h"

namespace display::hires640 {

using InfoLines =
    std::array<std::array<std::uint8_t, core::kInfoLineCharacters>, core::kInfoLineCount>;

constexpr std::uint8_t kInfoFirstRow = 20;
constexpr std::uint8_t kInfoColumn = 60;

// The lines before any field is written in.
const InfoLines& InfoLineTexts();

// Where each field stands: the line and the character places within it.
namespace field {
constexpr std::size_t kHoleLine = 0, kHolePlace = 6;           // two characters
constexpr std::size_t kParLine = 1, kParPlace = 5;             // one
constexpr std::size_t kYardsLine = 1, kYardsPlace = 10;        // three
constexpr std::size_t kHandicapLine = 2, kHandicapPlace = 10;  // two
constexpr std::size_t kShotLine = 3, kShotPlace = 6;           // two, tens first
}  // namespace field

// Copies the trailer's hole number, par, yards and handicap into the lines.
void WriteTrailerFields(InfoLines& lines, const core::MapBuffer& map);

}  // namespace display::hires640
