// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_page.h"

#include <array>

#include "core/forbidden_host_calls.h"

namespace screens {
namespace {

// The page row by row, without the blanks that pad each row to 80 columns (the last
// row to 79, so that its last cell stays free for the cursor).
constexpr std::array<std::string_view, 25> kRows{
    "                             DUV GOLF - HELP SCREEN",
    "",
    "Playing Sequence:                     | Special Keys:",
    "                                      |",
    "1. SELECT CLUB                        |    F9   - Hides the golf course",
    "   Use the arrow keys on the right    |           behind a \"secret\" spreadsheet.",
    "   hand side of the keyboard to       |",
    "   change club selection.  Press the  |   ESC   - Exit from golf or spreadsheet.",
    "   selection key to choose.           |",
    "                                      |  Space",
    "2. POSITION CLUB HEAD                 |    or   - Selection key.",
    "   Press the selection key to stop    |  Return",
    "   the rotating club face at the      |",
    "   desired angle.  This constitutes   |    C    - Use to change clubs before",
    "   the start of a swing and cannot    |           club face is positioned.",
    "   be re-done.                        |",
    "                                      |  Prt Sc - Use to print the final",
    "3. STRIKE THE BALL                    |           Scorecard.",
    "   The moving red line on the bottom  |",
    "   right hand corner of the screen is | HINT!!  - \"In Tree\" indicates a",
    "   used to control the distance the   |           restricted swing.  Use a low",
    "   ball travels.  The longer the line |           iron (2 or 3) and swing hard.",
    "   the harder the ball is hit.  Press |",
    "   the selection key to hit the ball. |",
    "                                         Touch any key to continue, Good Luck!!",
};

// Runs during compilation, because its result initialises a constexpr array; a throw that is
// reached therefore stops the build instead of failing at run time. The extra element holds the
// terminator.
constexpr std::array<char, kHelpPageChars + 1> BuildPage() {
  std::array<char, kHelpPageChars + 1> page{};
  // Every cell starts as a blank, so short rows and the empty second row need no padding of their
  // own.
  for (char& c : page) c = ' ';
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const std::string_view text = kRows[row];
    // A full 80 is allowed here; one character more would spill into the start of the next row.
    if (text.size() > kHelpPageColumns) throw "help page row longer than 80 columns";
    for (std::size_t col = 0; col < text.size(); ++col) {
      const std::size_t at = row * kHelpPageColumns + col;
      // This bound only bites in the last row: row 24 starts at 1920, so column 78 lands on 1998,
      // the last place for text, while column 79 would give 1999, the terminator's place.
      if (at >= kHelpPageChars) throw "help page longer than 1999 characters";
      page[at] = text[col];
    }
  }
  page[kHelpPageChars] = '$';
  return page;
}

constexpr std::array<char, kHelpPageChars + 1> kPage = BuildPage();

}  // namespace

// The view covers static storage, so it stays valid after the call. Its length is 2000, the "$"
// included, and no zero byte follows it.
std::string_view HelpPage() { return std::string_view(kPage.data(), kPage.size()); }

}  // namespace screens
