// SPDX-License-Identifier: GPL-3.0-or-later
#include "green/green_mapping.h"

#include <algorithm>

#include "course/geometry.h"

#include "core/forbidden_host_calls.h"

namespace green {
namespace {

// Converts positions between the hole map and the green picture, treating columns and rows as
// independent axes. Going in, StretchAxis carries one box onto the other. Coming back,
// WidenHoleBox must enlarge the hole's box before LayAxis spreads the whole picture over it. Both
// directions round through RoundedDiv.
constexpr std::uint16_t kLastRow = core::kMapRows - 1;     // 199
constexpr std::uint16_t kLastCol = core::kMapColumns - 1;  // 319

constexpr std::uint16_t U16(unsigned value) { return static_cast<std::uint16_t>(value); }

// One axis of HoleToGreen.
std::uint16_t StretchAxis(std::uint16_t at, std::uint16_t holeMin, std::uint16_t holeMax,
                          std::uint16_t picMin, std::uint16_t picMax) {
  if (at < holeMin) return picMin;
  if (at > holeMax) return picMax;
  // Only a position on the box's single row or column gets here; the division below would have a
  // zero divisor.
  if (holeMax == holeMin) return picMin;
  // Hole box 100-120, picture box 40-280, position 105: 5 x 240 = 1200, divided by 20 is 60, plus
  // 40 gives 100.
  const std::uint16_t product = U16(U16(at - holeMin) * U16(picMax - picMin));
  return U16(RoundedDiv(product, U16(holeMax - holeMin)) + picMin);
}

// One axis of GreenToHole: `at` of `cells` picture cells onto [min, max].
std::uint16_t LayAxis(std::uint16_t at, std::uint16_t cells, std::uint16_t min, std::uint16_t max,
                      std::uint16_t last) {
  const std::uint16_t product = U16(at * U16(max - min));
  // A minimum that wrapped to 65534 reads as -2 here, so picture column 0 is clamped to 0 and not
  // to the last column.
  const auto onHole = static_cast<std::int16_t>(U16(RoundedDiv(product, cells) + min));
  return static_cast<std::uint16_t>(std::clamp<int>(onHole, 0, last));
}

}  // namespace

std::uint16_t RoundedDiv(std::uint16_t a, std::uint16_t b) {
  auto q = U16(a / b);
  if (2u * (a % b) >= b) ++q;
  return q;
}

core::MapOffset HoleToGreen(core::MapOffset p, const core::CellBox& hole,
                            const core::CellBox& picture) {
  const course::RowCol at = course::OffsetToRowCol(p);
  const std::uint16_t col = std::min(
      StretchAxis(at.col, hole.minCol, hole.maxCol, picture.minCol, picture.maxCol), kLastCol);
  const std::uint16_t row = std::min(
      StretchAxis(at.row, hole.minRow, hole.maxRow, picture.minRow, picture.maxRow), kLastRow);
  return U16(row * core::kMapColumns + col);
}

core::MapOffset HoleToGreen(const core::GameState& state, core::MapOffset p) {
  return HoleToGreen(p, state.HoleGreenBox, state.PictureGreenBox);
}

void WidenHoleBox(core::CellBox& hole, const core::CellBox& picture, std::uint8_t par) {
  // On a par 4 the divisor is 6, so a picture margin of 60 columns widens the box by 10.
  const std::uint16_t q = U16(par + 2u);
  hole.minCol = U16(hole.minCol - RoundedDiv(picture.minCol, q));
  hole.minRow = U16(hole.minRow - RoundedDiv(picture.minRow, q));
  hole.maxCol = U16(hole.maxCol + RoundedDiv(U16(kLastCol - picture.maxCol), q));
  hole.maxRow = U16(hole.maxRow + RoundedDiv(U16(kLastRow - picture.maxRow), q));
}

core::MapOffset GreenToHole(core::MapOffset p, const core::CellBox& widened) {
  const course::RowCol at = course::OffsetToRowCol(p);
  const std::uint16_t col =
      LayAxis(at.col, core::kMapColumns, widened.minCol, widened.maxCol, kLastCol);
  const std::uint16_t row =
      LayAxis(at.row, core::kMapRows, widened.minRow, widened.maxRow, kLastRow);
  return U16(row * core::kMapColumns + col);
}

core::MapOffset GreenToHole(core::GameState& state, core::MapOffset p) {
  // This changes the stored box, so a second call without measuring the green again would widen it
  // twice.
  WidenHoleBox(state.HoleGreenBox, state.PictureGreenBox, state.Par);
  return GreenToHole(p, state.HoleGreenBox);
}

}  // namespace green
