// SPDX-License-Identifier: GPL-3.0-or-later
// The club face: the 32 positions it turns through around the ball, each with the
// direction a shot takes when the face is stopped there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/hole_map.h"

namespace shot {

constexpr std::size_t kFaceEntries = 32;
constexpr std::size_t kFaceCells = 9;

// The face's cells are kept relative to the corner of the 13 x 13 box centred on
// the ball: the cell 6 rows above and 6 columns left of it.
constexpr int kFaceBoxReach = 6;
constexpr core::MapOffset kFaceBoxCornerToBall =
    static_cast<core::MapOffset>(kFaceBoxReach * core::kMapColumns + kFaceBoxReach);

struct FaceEntry {
  std::uint8_t RowSign;   // '+' down the screen, '-' up
  std::uint16_t RowStep;  // 0-8
  std::uint8_t ColSign;   // '+' right, '-' left
  std::uint16_t ColStep;  // 0-8; RowStep + ColStep = 8
  // Row x 320 + column inside the box, from its corner; in drawing order.
  std::array<std::uint16_t, kFaceCells> FaceCells;
};

// Row and column of a face cell relative to the ball, from its place in the box.
struct FaceCell {
  int row;
  int col;
};
constexpr FaceCell FaceCellOf(std::uint16_t boxOffset) {
  return {boxOffset / core::kMapColumns - kFaceBoxReach,
          boxOffset % core::kMapColumns - kFaceBoxReach};
}

// Entry 0 points straight up; each next entry turns the direction a step
// counter-clockwise on the screen. The nine cells form a short line across the
// direction, three cells behind the ball.
extern const std::array<FaceEntry, kFaceEntries> kFaceTable;

}  // namespace shot
