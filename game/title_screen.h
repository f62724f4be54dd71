// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen and its four opening questions.
#pragma once

#include <string_view>

#include "core/context.h"

namespace game {

// The notice of the title screen's bottom row. From column 9 it must end before
// the last cell of row 24: printing there would make the BIOS scroll the screen.
inline constexpr std::string_view kTitleNotice = "A faithful port to modern PCs";

// Draws the title picture (HOLE00.DAT) with its lines and asks the questions:
// music, skill, practice, number of players. A yes to practice plays the range
// and then shows the title again from its picture and first question. Returns with
// the options set and the round ready to start at player 1 on hole 1; Esc at any
// question takes the quit path.
void ShowTitle(core::Context& ctx);

}  // namespace game
