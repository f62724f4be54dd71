// SPDX-License-Identifier: GPL-3.0-or-later
#include "green/cup_disc.h"

#include <algorithm>

#include "course/terrain.h"

#include "core/forbidden_host_calls.h"

namespace green {

// Stamps the pin code over a small disc of map cells, row by row from a table of offsets.
void WriteCup(core::MapBuffer& map, core::MapOffset cup) {
  const int cupRow = cup / core::kMapColumns;
  const int cupCol = cup % core::kMapColumns;
  for (const CupDiscRow& line : kCupDisc) {
    const int row = std::clamp(cupRow + line.row, 0, core::kMapRows - 1);
    for (int offset = line.first; offset <= line.last; ++offset) {
      // With the cup in column 1, offsets -3 to -1 all write column 0.
      const int col = std::clamp(cupCol + offset, 0, core::kMapColumns - 1);
      map[static_cast<std::size_t>(row * core::kMapColumns + col)] = course::terrain::kPin;
    }
  }
}

}  // namespace green
