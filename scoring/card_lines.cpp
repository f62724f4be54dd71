// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/card_lines.h"

#include <span>

#include "core/forbidden_host_calls.h"

namespace scoring {
namespace {

// Builds the card's text in fixed-width byte arrays that start out as blanks, so a column left
// unwritten shows as a space. PutDecimal lays numbers from right to left, which lines up values of
// different lengths without counting their digits first. Nothing is drawn here; the caller gets
// the finished line by value.
constexpr std::uint8_t kHighlightBit = 0x80;

// Writes `value` in decimal, without leading zeros, with its last digit at
// `lastColumn`, each digit or'ed with `mark`.
void PutDecimal(std::span<std::uint8_t> line, std::size_t lastColumn, std::uint16_t value,
                std::uint8_t mark = 0) {
  std::size_t column = lastColumn;
  // The body runs before the test so that 0 still gives one digit. With last column 15, 72 puts
  // '2' in column 15 and '7' in column 14.
  do {
    line[column] = static_cast<std::uint8_t>(('0' + value % 10) | mark);
    value = static_cast<std::uint16_t>(value / 10);
    // The column is unsigned and would wrap below 0; digits that do not fit are dropped from the
    // left.
    if (column == 0) break;
    --column;
  } while (value != 0);
}

template <std::size_t N>
std::array<std::uint8_t, N> Blanks() {
  std::array<std::uint8_t, N> line;
  line.fill(' ');
  return line;
}

constexpr std::size_t kHoleTensColumn = 3;
constexpr std::size_t kHoleUnitsColumn = 4;
constexpr std::size_t kParLastColumn = 9;
constexpr std::size_t kStrokesLastColumn = 15;
constexpr std::size_t kDifferenceLastColumn = 2;
constexpr std::size_t kVerdictColumn = 4;

}  // namespace

CardLine HoleLine(std::uint8_t hole, std::uint8_t par, std::uint8_t strokes) {
  CardLine line = Blanks<kCardLineChars>();
  // The tens digit is fixed at '1', which holds for holes 10 to 18.
  if (hole >= 10) line[kHoleTensColumn] = '1';
  line[kHoleUnitsColumn] = static_cast<std::uint8_t>('0' + hole % 10);
  PutDecimal(line, kParLastColumn, par);
  // Strictly below par: 3 strokes on a par 4 are highlighted, 4 are not.
  PutDecimal(line, kStrokesLastColumn, strokes, strokes < par ? kHighlightBit : 0);
  return line;
}

CardLine SubtotalLine(std::string_view label, std::uint16_t parSum, std::uint16_t strokeSum) {
  CardLine line = Blanks<kCardLineChars>();
  for (std::size_t i = 0; i < label.size() && i < line.size(); ++i)
    line[i] = static_cast<std::uint8_t>(label[i]);
  PutDecimal(line, kParLastColumn, parSum);
  PutDecimal(line, kStrokesLastColumn, strokeSum);
  return line;
}

ScoreField ScoreAgainstPar(std::uint16_t overSum, std::uint16_t underSum) {
  ScoreField field = Blanks<kScoreFieldChars>();
  std::string_view verdict = "Even ";
  if (overSum != underSum) {
    // Picks the order of the subtraction so that it cannot go negative: 5 over and 7 under give 2
    // and "Under".
    const bool over = overSum > underSum;
    const auto difference =
        static_cast<std::uint16_t>(over ? overSum - underSum : underSum - overSum);
    // Three digits fit before column 3; a larger difference moves one column right
    // rather than lose its first digit.
    PutDecimal(field, difference > 999 ? kDifferenceLastColumn + 1 : kDifferenceLastColumn,
               difference);
    verdict = over ? "Over " : "Under";
  }
  for (std::size_t i = 0; i < verdict.size(); ++i)
    field[kVerdictColumn + i] = static_cast<std::uint8_t>(verdict[i]);
  return field;
}

}  // namespace scoring
