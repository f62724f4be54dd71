// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/yardage.h"

#include <algorithm>

#include "course/geometry.h"

#include "core/forbidden_host_calls.h"

namespace shot {

namespace {

// Measures the straight distance from ball to cup and writes it as digits, with differences taken
// larger minus smaller so they cannot wrap.
std::uint32_t Difference(std::uint16_t a, std::uint16_t b) { return a > b ? a - b : b - a; }

}  // namespace

std::uint16_t YardsToCup(const core::GameState& state) {
  const course::RowCol ball = course::OffsetToRowCol(state.BallPosition);
  const course::RowCol cup = course::OffsetToRowCol(state.CupPosition);
  const std::uint32_t across = Difference(ball.col, cup.col) * state.YardsPerCell;
  const std::uint32_t along = Difference(ball.row, cup.row) * state.YardsPerCell;
  // At 2 yards per cell, 3 columns and 4 rows give 6 and 8, so 10 yards.
  return course::RoundedSqrt(across * across + along * along);
}

void WriteYardage(std::span<std::uint8_t, 3> field, std::uint16_t yards) {
  std::fill(field.begin(), field.end(), std::uint8_t{' '});
  // The cap keeps the loop to three digits, so column cannot pass below 0.
  std::uint16_t left = std::min(yards, kLongestShownYards);
  std::size_t column = field.size();
  // Tested at the end so that 0 still prints one digit.
  do {
    field[--column] = static_cast<std::uint8_t>('0' + left % 10);
    left = static_cast<std::uint16_t>(left / 10);
  } while (left != 0);
}

}  // namespace shot
