// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the help page.
#pragma once

#include <cstddef>
#include <string_view>

namespace screens {

constexpr std::size_t kHelpPageColumns = 80;
constexpr std::size_t kHelpPageChars = 1999;  // 24 rows of 80 and a last row of 79

// The page as the text page writer takes it: 1999 characters laid out as
// consecutive 80-character rows, then the "$" terminator.
std::string_view HelpPage();

}  // namespace screens
