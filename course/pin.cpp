// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/pin.h"

#include <array>

#include "course/terrain.h"

#include "core/forbidden_host_calls.h"

namespace course {
namespace {

// The pole and a flag: the cup cell and the nine cells straight above it, then the
// flag's own cells.
template <std::size_t N>
constexpr std::array<FlagCell, 10 + N> WithPole(const std::array<FlagCell, N>& flag) {
  std::array<FlagCell, 10 + N> cells{};
  for (int row = 0; row < 10; ++row) cells[static_cast<std::size_t>(row)] = FlagCell{-row, 0};
  for (std::size_t i = 0; i < N; ++i) cells[10 + i] = flag[i];
  return cells;
}

// clang-format off
// Calm: hanging beside the pole.
constexpr auto kCalm = WithPole<5>({{{-8, 1}, {-7, 1}, {-6, 1}, {-5, 1}, {-4, 1}}});
// Towards the left: a 3 x 3 block left of the pole's top.
constexpr auto kLeft = WithPole<9>({{{-9, -1}, {-9, -2}, {-9, -3},
                                     {-8, -1}, {-8, -2}, {-8, -3},
                                     {-7, -1}, {-7, -2}, {-7, -3}}});
// Towards the right: the same block right of the pole.
constexpr auto kRight = WithPole<9>({{{-9, 1}, {-9, 2}, {-9, 3},
                                      {-8, 1}, {-8, 2}, {-8, 3},
                                      {-7, 1}, {-7, 2}, {-7, 3}}});
// Downwards: three diagonals running down and to the left.
constexpr auto kDown = WithPole<9>({{{-8, -1}, {-7, -2}, {-6, -3},
                                     {-7, -1}, {-6, -2}, {-5, -3},
                                     {-6, -1}, {-5, -2}, {-4, -3}}});
// Upwards: three diagonals running up and to the right; the top is 12 rows up.
constexpr auto kUp = WithPole<9>({{{-10, 1}, {-11, 2}, {-12, 3},
                                   {-9, 1}, {-10, 2}, {-11, 3},
                                   {-8, 1}, {-9, 2}, {-10, 3}}});
// clang-format on

}  // namespace

std::span<const FlagCell> FlagCells(std::uint8_t windIndex) {
  switch (windIndex) {
    case 0:
      return kCalm;
    case 1:
      return kLeft;
    case 2:
      return kRight;
    case 3:
      return kDown;
    default:
      return kUp;
  }
}

void ChoosePin(core::Context& ctx) {
  const std::uint16_t ticks = ctx.state.TickCounter;
  const std::size_t candidate = ticks & 3u;
  ctx.state.CupPosition =
      core::ReadWord(ctx.state.Map, core::trailer::kCupCandidates + 2 * candidate);
  ctx.state.WindIndex = static_cast<std::uint8_t>(ticks % 5);
}

void PlantFlag(core::Context& ctx) {
  // Cells are found by plain offset arithmetic, so a cell beyond the left or right
  // edge lands at the other end of the neighbouring row, as on the original.
  const long cup = ctx.state.CupPosition;
  for (const FlagCell& cell : FlagCells(ctx.state.WindIndex)) {
    const long at = cup + cell.rows * core::kMapColumns + cell.cols;
    if (at < 0 || at >= static_cast<long>(core::kMapCells)) continue;
    ctx.state.Map[static_cast<std::size_t>(at)] = terrain::kPin;
  }
}

}  // namespace course
