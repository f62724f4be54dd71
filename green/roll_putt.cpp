// SPDX-License-Identifier: GPL-3.0-or-later
#include "green/roll_putt.h"

#include "course/geometry.h"
#include "course/terrain.h"
#include "display/display.h"
#include "green/slope.h"

#include "core/forbidden_host_calls.h"

namespace green {
namespace {

// The bar's full range, 320 positions, is also the longest conceivable putt.
constexpr std::uint32_t kBarPositions = 320;
// A pass moves the ball a cell when its place inside the cell reaches 64.
constexpr std::uint8_t kCellFraction = 64;
// A step of 8 on the aimed line is 4 x 8 = 32 64ths a pass: a cell every two passes.
constexpr std::uint16_t kSpeedPerStep = 4;
// The steps add up in sixteenths of a cell of the aimed line.
constexpr std::uint16_t kStepsPerCell = 16;
// Over the last 95 cells each pass waits 12,288 - 128 x the cells left.
constexpr std::uint16_t kSlowingCells = 95;
constexpr std::uint32_t kSlowestWaitTurns = 12288;
constexpr std::uint32_t kWaitTurnsPerCell = 128;

constexpr std::uint16_t kLastRow = core::kMapRows - 1;
constexpr std::uint16_t kLastCol = core::kMapColumns - 1;

std::uint16_t Remaining(const core::GameState& s) {
  return static_cast<std::uint16_t>(s.PuttLength - s.Travelled);
}

void SlowingWait(core::Context& ctx) {
  const std::uint16_t remaining = Remaining(ctx.state);
  if (remaining > kSlowingCells) return;
  const std::uint32_t turns = kSlowestWaitTurns - kWaitTurnsPerCell * remaining;
  for (std::uint32_t i = 0; i < ctx.build.timing.puttWaitRepeats; ++i) ctx.pc.BusyWait(turns);
}

// Advances one axis's place inside the cell; at a whole cell it steps `place` and
// `next` by `cellStep` toward `sign`. False when that step would leave the picture.
bool StepAxis(std::uint8_t& fraction, std::uint16_t speed, std::uint8_t sign, std::uint16_t& place,
              std::uint16_t last, int cellStep, core::MapOffset& next) {
  fraction = static_cast<std::uint8_t>(fraction + (speed & 0xFF));
  if (fraction < kCellFraction) return true;
  fraction = static_cast<std::uint8_t>(fraction - kCellFraction);
  if (sign == '+') {
    if (place == last) return false;
    ++place;
    next = static_cast<core::MapOffset>(next + cellStep);
  } else {
    if (place == 0) return false;
    --place;
    next = static_cast<core::MapOffset>(next - cellStep);
  }
  return true;
}

std::uint16_t Apart(std::uint16_t a, std::uint16_t b) {
  return static_cast<std::uint16_t>(a > b ? a - b : b - a);
}

// The ball has just arrived on a cup cell: whether it is slow enough to drop for
// how far it passes from the centre.
bool DropsIn(const core::GameState& s) {
  const course::RowCol cup = course::OffsetToRowCol(s.CupPosition);
  const auto distance =
      static_cast<std::uint16_t>(Apart(s.RollRow, cup.row) + Apart(s.RollCol, cup.col));
  return Remaining(s) <= DropLimit(distance);
}

}  // namespace

std::uint16_t PuttLengthFor(std::uint16_t shotLength) {
  const auto shortOfTheEnd = static_cast<std::uint16_t>(kBarPositions - shotLength);
  return static_cast<std::uint16_t>(
      kBarPositions - course::RoundedSqrt(std::uint32_t{shortOfTheEnd} * kBarPositions));
}

std::uint16_t DropLimit(std::uint16_t distance) {
  switch (distance) {
    case 0:
      return 101;
    case 1:
      return 51;
    case 2:
      return 31;
    case 3:
      return 21;
    default:
      return 4;
  }
}

void RollPutt(core::Context& ctx) {
  core::GameState& s = ctx.state;
  s.SlopePause = 0;
  s.PuttLength = PuttLengthFor(s.TickCounter);
  s.TickCounter = s.PuttLength;
  const course::RowCol start = course::OffsetToRowCol(s.BallPosition);
  s.RollRow = start.row;
  s.RollCol = start.col;
  s.SumCol = 0;
  s.SumRow = 0;
  s.FracCol = 0;
  s.FracRow = 0;
  s.Travelled = 0;
  s.VelCol = static_cast<std::uint16_t>(kSpeedPerStep * s.Direction.ColStep);
  s.VelRow = static_cast<std::uint16_t>(kSpeedPerStep * s.Direction.RowStep);

  for (;;) {
    SlowingWait(ctx);
    core::MapOffset next = s.BallPosition;
    s.SumCol = static_cast<std::uint16_t>(s.SumCol + s.Direction.ColStep);
    s.SumRow = static_cast<std::uint16_t>(s.SumRow + s.Direction.RowStep);
    ApplySlope(ctx);
    // At the picture's edge the roll ends with the ball where this pass found it.
    if (!StepAxis(s.FracCol, s.VelCol, s.Direction.ColSign, s.RollCol, kLastCol, 1, next)) return;
    if (!StepAxis(s.FracRow, s.VelRow, s.Direction.RowSign, s.RollRow, kLastRow, core::kMapColumns,
                  next)) {
      return;
    }
    if (next != s.BallPosition) {
      if (s.SlopePause != 0) --s.SlopePause;
      display::ClearBallMarker(ctx, s.BallPosition);
      s.BallPosition = next;
      display::SetBallMarker(ctx, s.BallPosition);
      if (s.Map[s.BallPosition] == course::terrain::Marked(course::terrain::kPin) && DropsIn(s)) {
        return;
      }
    }
    const std::uint32_t alongCols = s.SumCol / kStepsPerCell;
    const std::uint32_t alongRows = s.SumRow / kStepsPerCell;
    s.Travelled = course::RoundedSqrt(alongCols * alongCols + alongRows * alongRows);
    if (s.Travelled >= s.PuttLength) return;
  }
}

}  // namespace green
