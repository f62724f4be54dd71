// SPDX-License-Identifier: GPL-3.0-or-later
// The cup on the green picture: a disc of 29 cells around the cup's centre, written
// with the pin code so that a ball resting on any of them is holed.
#pragma once

#include "core/hole_map.h"

namespace green {

// One row of the disc: its row offset from the centre and its first and last
// column offsets.
struct CupDiscRow {
  int row;
  int first;
  int last;
};

inline constexpr CupDiscRow kCupDisc[] = {{-3, 0, 0}, {-2, -2, 2}, {-1, -2, 2}, {0, -3, 3},
                                          {1, -2, 2}, {2, -2, 2},  {3, 0, 0}};

// Writes the pin code 70h, marker bit clear, into the disc's cells around `cup`. A
// cell past an edge of the picture is brought onto the edge's row or column, so
// near an edge the disc is cut off there and nothing outside the picture (the
// trailer behind it, or the memory past the buffer) is written.
void WriteCup(core::MapBuffer& map, core::MapOffset cup);

}  // namespace green
