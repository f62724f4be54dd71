// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden spreadsheet that F9 puts over the golf course at any key wait.
#pragma once

#include "core/context.h"

namespace screens {

// Shows a spreadsheet-like page in black-and-white text mode, filled with the club
// distances of the current skill level, and lets the player type on it and move the
// cursor until Esc; then brings back the game's picture, palette and cursor exactly
// as they were. Does nothing while the escape menu is up.
void ShowDecoyScreen(core::Context& ctx);

}  // namespace screens
