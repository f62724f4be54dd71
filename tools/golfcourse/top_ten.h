// SPDX-License-Identifier: GPL-3.0-or-later
// An empty top-ten table as a new course ships it.
#pragma once

#include <cstdint>
#include <vector>

namespace golfcourse {

// 256 bytes: ten entries of 19 blank name bytes, 3 blank score bytes and the three
// bytes the game prints after each entry (a blank, CR and LF, so that each entry
// stands on a line of its own from column 0), then six blanks the game keeps.
std::vector<std::uint8_t> EmptyTopTen();

}  // namespace golfcourse
