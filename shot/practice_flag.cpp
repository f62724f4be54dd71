// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/practice_flag.h"

#include <array>
#include <cstddef>

#include "course/terrain.h"
#include "display/display.h"

#include "core/forbidden_host_calls.h"

namespace shot {
namespace {

constexpr int kRowCells = core::kMapColumns;
constexpr std::uint16_t kStepsPerLane = 309;  // the reference cell crosses columns 0-308
constexpr std::uint16_t kLanes = 5;
constexpr std::uint16_t kLaneRows = 20;
// From the last position of a lane to the first of the next: 20 rows down, back
// 308 columns (the base has already gone one further).
constexpr int kToNextLane = kLaneRows * kRowCells - kStepsPerLane;  // 6,091
// Where a cell stood one step before: one column left in the lane; at a lane's
// first step, at the lane above's last position; at the first lane's first step,
// at the last position of lane 4.
constexpr int kFromLaneAbove = kLaneRows * kRowCells - (kStepsPerLane - 1);  // 6,092
constexpr int kFromLastLane = (kLanes - 1) * kLaneRows * kRowCells + (kStepsPerLane - 1);

// The screen shows the flag at every fourth step, four pixels at a time.
constexpr std::uint16_t kStepsPerRefresh = 4;

// What the step's own instructions took on the PC's 8088, which the emulated
// machine does not count by itself (it charges only the video bytes): about 255
// cycles for each cell (its two positions, three map bytes, the save byte, the
// tests and the loop) and about 600 for each cell-group redraw (a division by 320,
// a multiplication by 80, four cells' colours shifted into the byte), 15 and 35
// turns of 17 cycles. The shot panel's wait does little else on the range, so this
// sets the flag's pace: a lane in about 3.2 s rather than 0.15 s.
constexpr std::uint32_t kCellWorkTurns = 15;
constexpr std::uint32_t kRedrawWorkTurns = 35;
constexpr std::uint32_t kRedrawsPerRefresh = 2 * core::kPracticeFlagCells;

// Whether (row, column) from the reference cell is part of the figure: the pole in
// columns 0-1, and the pennant flying right from it, widest in rows 9-10.
constexpr bool InFigure(int row, int col) {
  if (col <= 1) return true;
  switch (row) {
    case 9:
    case 10:
      return col <= 10;
    case 8:
    case 11:
      return col >= 4 && col <= 10;
    case 7:
    case 12:
      return col >= 4 && col <= 7;
    case 6:
    case 13:
      return col >= 4 && col <= 6;
    default:
      return false;
  }
}

constexpr int kFigureRows = 20;
constexpr int kFigureColumns = 11;

// The figure's cells as offsets from the reference cell, the rightmost column
// first: a step then passes the covered ground from each cell to its left
// neighbour before that neighbour moves.
constexpr std::array<core::MapOffset, core::kPracticeFlagCells> FigureCells() {
  std::array<core::MapOffset, core::kPracticeFlagCells> cells{};
  std::size_t n = 0;
  for (int col = kFigureColumns - 1; col >= 0; --col) {
    for (int row = 0; row < kFigureRows; ++row) {
      if (InFigure(row, col)) cells[n++] = static_cast<core::MapOffset>(row * kRowCells + col);
    }
  }
  return cells;
}

constexpr std::array<core::MapOffset, core::kPracticeFlagCells> kFigureCells = FigureCells();

constexpr int CountFigureCells() {
  int count = 0;
  for (int row = 0; row < kFigureRows; ++row)
    for (int col = 0; col < kFigureColumns; ++col) count += InFigure(row, col) ? 1 : 0;
  return count;
}
static_assert(CountFigureCells() == core::kPracticeFlagCells);
// The lowest cell the flag reaches (lane 4's last position) lies in row 99.
static_assert(kFromLastLane + (kFigureRows - 1) * kRowCells + (kFigureColumns - 1) <
              static_cast<int>(core::kMapCells) / 2);

core::MapOffset PreviousPosition(const core::GameState& state, core::MapOffset at) {
  if (state.FlagStep != 0) return static_cast<core::MapOffset>(at - 1);
  if (state.FlagLane != 0) return static_cast<core::MapOffset>(at - kFromLaneAbove);
  return static_cast<core::MapOffset>(at + kFromLastLane);
}

}  // namespace

void StepPracticeFlag(core::Context& ctx) {
  core::GameState& state = ctx.state;
  const bool refresh = state.FlagStep % kStepsPerRefresh == 0;
  // The step's redraw is one piece of work: the screen shows the flag moved whole.
  ctx.pc.AsOneStretch([&] {
    for (std::size_t cell = 0; cell < kFigureCells.size(); ++cell) {
      const auto at = static_cast<core::MapOffset>(state.FlagBase + kFigureCells[cell]);
      const std::uint8_t covered = state.Map[at];
      state.Map[at] = course::terrain::kPin;
      if (refresh) display::RedrawCellGroup(ctx, at);
      const std::uint8_t left = course::terrain::GroundCode(state.FlagSaveArea[cell]);
      state.FlagSaveArea[cell] = covered;
      const core::MapOffset previous = PreviousPosition(state, at);
      state.Map[previous] = left;
      if (refresh) display::RedrawCellGroup(ctx, previous);
    }
  });

  ctx.pc.BusyWait(core::kPracticeFlagCells * kCellWorkTurns +
                  (refresh ? kRedrawsPerRefresh * kRedrawWorkTurns : 0));

  ++state.FlagBase;
  ++state.FlagStep;
  if (state.FlagStep == kStepsPerLane) {
    ++state.FlagLane;
    state.FlagStep = 0;
    state.FlagBase = static_cast<core::MapOffset>(state.FlagBase + kToNextLane);
    if (state.FlagLane == kLanes) {
      state.FlagLane = 0;
      state.FlagBase = 0;
    }
  }
}

}  // namespace shot
