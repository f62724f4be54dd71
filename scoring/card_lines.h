// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the scorecard, built as the characters PrintAt shows. A byte with
// the highlight bit set is shown in colour 2.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace scoring {

constexpr std::size_t kCardLineChars = 20;
using CardLine = std::array<std::uint8_t, kCardLineChars>;

constexpr std::size_t kScoreFieldChars = 9;
using ScoreField = std::array<std::uint8_t, kScoreFieldChars>;

// One hole: the hole number in columns 3-4, the par ending in column 9 and the
// strokes ending in column 15, the strokes highlighted when they are under par.
CardLine HoleLine(std::uint8_t hole, std::uint8_t par, std::uint8_t strokes);

// A subtotal (" Front", "  Back", " Total"): the label from column 0, the par sum
// ending in column 9 and the stroke sum ending in column 15.
CardLine SubtotalLine(std::string_view label, std::uint16_t parSum, std::uint16_t strokeSum);

// The score against par from the strokes over and under par of the holes played:
// "    Even " when they cancel out, else the difference ending in column 2 and
// "Over " or "Under" from column 4 (a difference of four digits takes columns 0-3).
ScoreField ScoreAgainstPar(std::uint16_t overSum, std::uint16_t underSum);

}  // namespace scoring
