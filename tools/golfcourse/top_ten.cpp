// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/top_ten.h"

namespace golfcourse {

std::vector<std::uint8_t> EmptyTopTen() {
  std::vector<std::uint8_t> table;
  for (int entry = 0; entry < 10; ++entry) {
    table.insert(table.end(), 19 + 3, ' ');
    // Printed by the BIOS teletype after the score at column 22: the blank moves on
    // to column 23, CR returns to column 0 and LF goes down one line.
    table.push_back(' ');
    table.push_back('\r');
    table.push_back('\n');
  }
  table.insert(table.end(), 6, ' ');
  return table;
}

}  // namespace golfcourse
