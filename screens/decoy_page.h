// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the hidden spreadsheet page, and where its numbers go.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/club_table.h"

namespace screens {

constexpr std::size_t kDecoyPageRows = 24;  // row 24 stays blank
constexpr std::size_t kDecoyColumns = 80;
constexpr char kDecoyRowEnd = '\r';

// The page as it is written into text memory: 24 rows, each either exactly 80
// characters long or ended early by a carriage return (the rest of that row is not
// written).
std::string_view DecoyPage();

// The screen row of each club's numbers, in club order (Driver .. Putter): the woods
// on rows 3-5, the irons on rows 7-14, Wedge, Sand W and Putter on rows 16-18.
constexpr std::array<std::uint8_t, core::kClubCount> kDecoyClubRows{3,  4,  5,  7,  8,  9,  10,
                                                                    11, 12, 13, 14, 16, 17, 18};
// The column of each number's last digit, one for each lie in table order, under the
// headings Start (tee), Plan (fairway), R (rough), S (trap) and T (tree).
constexpr std::array<std::uint8_t, core::kLieCount> kDecoyLastDigitColumns{10, 23, 36, 49, 62};

}  // namespace screens
