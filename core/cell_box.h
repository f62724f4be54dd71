// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest and largest row and column of a set of map cells: a green's box on
// the hole map or on the green picture.
#pragma once

#include <cstdint>

namespace core {

// Starts at the values a scan begins from (rows 200 and 0, columns 320 and 0), so
// a box over no cell at all keeps them.
struct CellBox {
  std::uint16_t minRow = 200;
  std::uint16_t maxRow = 0;
  std::uint16_t minCol = 320;
  std::uint16_t maxCol = 0;
  bool operator==(const CellBox&) const = default;
};

}  // namespace core
