// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/green_box.h"

#include "course/terrain.h"

#include "core/forbidden_host_calls.h"

namespace course {

// Finds a green's bounding box in one pass over the map, with the cell test passed in so the hole
// map and the green picture share the scan.
bool IsHoleGreen(std::uint8_t cell) { return terrain::GroundCode(cell) == terrain::kGreen; }

bool IsPictureGreen(std::uint8_t cell) {
  const std::uint8_t ground = terrain::GroundCode(cell);
  return ground == terrain::kGreen || ground <= 0x10;
}

GreenBox MeasureGreenBox(std::span<const std::uint8_t> cells, GreenTest isGreen) {
  GreenBox box;
  std::size_t at = 0;
  for (std::uint16_t row = 0; row < core::kMapRows; ++row) {
    for (std::uint16_t col = 0; col < core::kMapColumns; ++col, ++at) {
      if (!isGreen(cells[at])) continue;
      // Both row tests run for each matching cell, since the first match has to set both ends: a
      // lone cell in row 50 gives 50 and 50.
      if (row <= box.minRow) box.minRow = row;
      if (row >= box.maxRow) box.maxRow = row;
      if (col <= box.minCol) box.minCol = col;
      if (col >= box.maxCol) box.maxCol = col;
    }
  }
  return box;
}

}  // namespace course
