// SPDX-License-Identifier: GPL-3.0-or-later
// The top-ten table of the skill level, shown at the end of a player's round.
#pragma once

#include "core/context.h"
#include "scoring/top_ten_table.h"

namespace scoring {

// On the card of hole 18: when the skill level's table file (topten1.dat to
// topten4.dat) is there and holds a whole record, asks for the player's name on
// row 19, enters `total` if it earns a place, writes the table back and shows it
// (the ten entries printed as one text through the teletype from row 2). Without a
// table nothing is asked and nothing is created. Always ends with "Touch any key to
// continue" on row 23; the caller waits for the key. A table that could not be
// written back is still shown with its new entry, and is remembered in the run's notes
// (TopTenNotWritten, UnwrittenTopTen) for the program to name once the game is over.
void ShowTopTen(core::Context& ctx, const TopTenScore& total);

}  // namespace scoring
