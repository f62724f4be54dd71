// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/colours/shown_together.h"

namespace colours {

namespace {

// Found in the code that sets the modes, the background, the palettes and the text
// attributes (display/, screens/, game/run_game.cpp):
// - both programs set background 1 (blue) and never bit 4 (the bright inks), and
//   never the black-and-white bit of mode 5; golf640's mode 9 takes the same
//   colours;
// - palette 0 (green 2, red 4, brown 6) is every hole, the practice range, the
//   green, the scorecard, the top-ten table and the escape menu's prompt over them;
// - palette 1 (cyan 3, magenta 5, light grey 7) is the title screen;
// - the help page is attribute 1Bh (light cyan 11 on blue 1) with its highlighted
//   words in 1Eh (yellow 14 on blue);
// - the decoy spreadsheet writes 0Fh (white 15 on black 0) over a page the mode set
//   cleared to 07h (light grey 7 on black), and the text mode the game starts from
//   and ends in is 07h.
const std::vector<ShownTogether> kShown{
    {"holes, greens, practice, card, top-ten table (palette 0)", {1, 2, 4, 6}},
    {"title screen (palette 1)", {1, 3, 5, 7}},
    {"help page", {1, 11, 14}},
    {"decoy spreadsheet, text mode", {0, 7, 15}},
};

}  // namespace

std::span<const ShownTogether> ColoursShownTogether() { return kShown; }

}  // namespace colours
