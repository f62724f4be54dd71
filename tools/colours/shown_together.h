// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the game shows on one screen together, as colour numbers 0-15 of
// the adapter: every pair within one of these sets must be told apart.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace colours {

struct ShownTogether {
  std::string_view where;    // the screens that show these colours
  std::vector<int> colours;  // the adapter's colour numbers, 0-15
};

// Every screen of both programs: the four-colour screens (background blue, colour
// 1) in palette 0 and in palette 1, and the text screens by the attributes written.
std::span<const ShownTogether> ColoursShownTogether();

}  // namespace colours
