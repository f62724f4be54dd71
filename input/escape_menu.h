// SPDX-License-Identifier: GPL-3.0-or-later
// The escape menu: Esc during play offers to save the round, end the game or go
// on playing.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.h"

namespace input {

// On text row 24 from column 0. 39 characters, the last a blank, so that the key
// reader's marker blinks after it and the bottom row never scrolls.
constexpr std::string_view kEscapePrompt = "ESCAPE!! - (s)ave, (k)ill or (r)esume? ";
// Over the prompt when the saved game could not be written.
constexpr std::string_view kNotSavedPrompt = "Could not save the game; a key resumes ";
static_assert(kEscapePrompt.size() == 39 && kNotSavedPrompt.size() == 39);

// Shows the menu over the picture and reads a key. "s" or "S" saves the round
// and takes the quit path; "k" or "K" takes it without saving. Any other key (Esc
// and "r" among them) returns with the picture and the cursor put back, every
// value of the interrupted activity as it was, TickCounter further on by the ticks
// the key reader counted. A save that fails says so on the prompt line and returns
// after the next key; any earlier saved game is untouched.
void EscapeMenu(core::Context& ctx);

}  // namespace input
