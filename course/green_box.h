// SPDX-License-Identifier: GPL-3.0-or-later
// The bounding box of a green's cells, on the hole map or on the green picture.
#pragma once

#include <cstdint>
#include <span>

#include "core/cell_box.h"
#include "core/hole_map.h"

namespace course {

// Smallest and largest row and column of the cells that pass a green test. With no
// such cell it stays at its starting values: rows 200 and 0, columns 320 and 0.
using GreenBox = core::CellBox;

// Whether a map byte counts as green for one measurement.
using GreenTest = bool (*)(std::uint8_t cell);

// Scans the 64,000 map cells in order with the given test (a map buffer, or a
// green picture on its own).
GreenBox MeasureGreenBox(std::span<const std::uint8_t> cells, GreenTest isGreen);

// On the hole map: the masked code is the green code 67h.
bool IsHoleGreen(std::uint8_t cell);
// On the green picture: the masked code is 67h, flat green (00h) or a slope
// (01h-10h).
bool IsPictureGreen(std::uint8_t cell);

inline GreenBox HoleGreenBox(std::span<const std::uint8_t> map) {
  return MeasureGreenBox(map, IsHoleGreen);
}
inline GreenBox PictureGreenBox(std::span<const std::uint8_t> map) {
  return MeasureGreenBox(map, IsPictureGreen);
}

}  // namespace course
