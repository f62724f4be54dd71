// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/drop_line.h"

#include "course/geometry.h"

#include "core/forbidden_host_calls.h"

namespace shot {
namespace {

// Takes the smaller from the larger, so the cast never sees a negative value: 5 and 8 give 3 in
// either order.
std::uint16_t Distance(std::uint16_t a, std::uint16_t b) {
  return static_cast<std::uint16_t>(a >= b ? a - b : b - a);
}

// One cell along an axis, forwards or back; false when that would leave 0..last.
bool Moved(std::uint16_t& at, bool forward, std::uint16_t last) {
  // Tested before the move, since stepping back from 0 would wrap the unsigned value to 65535.
  if (forward ? at == last : at == 0) return false;
  at = static_cast<std::uint16_t>(forward ? at + 1 : at - 1);
  return true;
}

}  // namespace

void AimDropLine(core::GameState& state) {
  const course::RowCol ball = course::OffsetToRowCol(state.BallPosition);
  const course::RowCol cup = course::OffsetToRowCol(state.CupPosition);
  core::DropLine& drop = state.Drop;
  drop.ColDir = ball.col >= cup.col ? 'r' : 'l';
  drop.RowDir = ball.row >= cup.row ? 'd' : 'u';
  drop.ColDelta = Distance(ball.col, cup.col);
  drop.RowDelta = Distance(ball.row, cup.row);
  // The major distance is never the smaller one, which keeps the error below it after a single
  // subtraction per step. If the ball is on the cup, both distances are 0 and each step moves both
  // axes, down and right.
  drop.Major = drop.RowDelta >= drop.ColDelta ? 'v' : 'h';
  drop.DropError = 0;
  drop.DropRow = ball.row;
  drop.DropColumn = ball.col;
}

// Needs AimDropLine first: the slope and directions stay as set there, while the error and point
// carry over between calls.
bool StepDropLine(core::GameState& state) {
  core::DropLine& drop = state.Drop;
  const bool rowsMajor = drop.Major == 'v';
  const std::uint16_t majorDelta = rowsMajor ? drop.RowDelta : drop.ColDelta;
  const std::uint16_t minorDelta = rowsMajor ? drop.ColDelta : drop.RowDelta;

  // Worked on copies, so that a step off the map leaves everything as it was.
  auto error = static_cast<std::uint16_t>(drop.DropError + minorDelta);
  std::uint16_t row = drop.DropRow;
  std::uint16_t column = drop.DropColumn;
  const bool down = drop.RowDir == 'd';
  const bool right = drop.ColDir == 'r';
  constexpr std::uint16_t kLastRow = core::kMapRows - 1;
  constexpr std::uint16_t kLastColumn = core::kMapColumns - 1;

  bool inside = true;
  // With 4 rows and 2 columns, the first step brings the error to 2 and moves the row only; the
  // second reaches 4, drops to 0 and moves the column too.
  if (error >= majorDelta) {
    error = static_cast<std::uint16_t>(error - majorDelta);
    inside = rowsMajor ? Moved(column, right, kLastColumn) : Moved(row, down, kLastRow);
  }
  inside = inside && (rowsMajor ? Moved(row, down, kLastRow) : Moved(column, right, kLastColumn));
  if (!inside) return false;

  drop.DropError = error;
  drop.DropRow = row;
  drop.DropColumn = column;
  // The largest offset, 199 x 320 + 319 = 63999, still fits 16 bits.
  state.BallPosition = static_cast<core::MapOffset>(row * core::kMapColumns + column);
  return true;
}

}  // namespace shot
