// SPDX-License-Identifier: GPL-3.0-or-later
// The shot panel as it is printed: eleven rows of 18 characters from text row 14,
// column 0, in the bottom-left corner of the hole picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace shot {

constexpr std::uint8_t kPanelTopRow = 14;
constexpr std::size_t kPanelRowChars = 18;
constexpr std::size_t kPanelRowStride = kPanelRowChars + 2;  // each row but the last ends in CR LF

// The panel as one stream, printed character by character by the BIOS teletype.
// The player digit, the lie label, the yardage and the wind are blanks here and
// filled into a copy before every printing.
constexpr std::string_view kPanelText =
    " Player           \r\n"
    "                  \r\n"
    "  Driver  6 Iron  \r\n"
    "  3 Wood  7 Iron  \r\n"
    "  5 Wood  8 Iron  \r\n"
    "  2 Iron  9 Iron  \r\n"
    "  3 Iron  Wedge   \r\n"
    "  4 Iron  Sand W  \r\n"
    "  5 Iron  Putter  \r\n"
    "                  \r\n"
    "    Yds  Wind:    ";
static_assert(kPanelText.size() == 218);

// Where a text cell (row, column) of the panel lies in the stream.
constexpr std::size_t PanelTextIndex(std::uint8_t row, std::uint8_t column) {
  return (row - kPanelTopRow) * kPanelRowStride + column;
}

// The places filled in before printing.
constexpr std::size_t kPlayerDigitAt = PanelTextIndex(14, 8);
constexpr std::size_t kLieLabelAt = PanelTextIndex(14, 10);  // 8 characters
constexpr std::size_t kYardageAt = PanelTextIndex(24, 0);    // 3 characters, right-aligned
constexpr std::size_t kYardageChars = 3;
constexpr std::size_t kWindAt = PanelTextIndex(24, 14);  // 4 characters
constexpr std::size_t kWindChars = 4;

// Each club's 8-character field: the left column holds the Driver to the 5 Iron,
// the right one the 6 Iron to the Putter. Printing a field again in another colour
// changes only its colour, as its text is the panel's own.
constexpr std::size_t kClubFieldChars = 8;
constexpr std::uint8_t kClubsPerColumn = 7;
constexpr std::uint8_t ClubFieldRow(std::uint8_t club) {
  return static_cast<std::uint8_t>(16 + club % kClubsPerColumn);
}
constexpr std::uint8_t ClubFieldColumn(std::uint8_t club) { return club < kClubsPerColumn ? 1 : 9; }

}  // namespace shot
