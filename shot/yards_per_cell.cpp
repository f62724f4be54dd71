// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/yards_per_cell.h"

#include "core/forbidden_host_calls.h"

namespace shot {

// Compares the trailer's par byte as a character, so '3' gives 1 but a byte of value 3 gives 3.
std::uint16_t YardsPerCellOf(const core::MapBuffer& map) {
  switch (map[core::trailer::kPar]) {
    case '3':
      return 1;
    case '4':
      return 2;
    default:
      return 3;
  }
}

}  // namespace shot
