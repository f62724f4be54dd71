// SPDX-License-Identifier: GPL-3.0-or-later
// The map's scale: how many yards one map cell stands for on the hole loaded.
#pragma once

#include <cstdint>

#include "core/hole_map.h"

namespace shot {

// From the trailer's par digit: 1 yard a cell on a par 3, 2 on a par 4, and 3 for
// any other digit (the par 5s, and whatever a course file puts there).
std::uint16_t YardsPerCellOf(const core::MapBuffer& map);

}  // namespace shot
