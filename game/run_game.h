// SPDX-License-Identifier: GPL-3.0-or-later
// The program's top-level sequence: start-up, title screen, round, exit.
#pragma once

#include "core/context.h"

namespace game {

// Runs the whole game on `ctx`'s machine and returns once the screen is back in
// 80 x 25 text mode, whichever way the game ended: the round over, a missing hole
// file, Esc at a title question, or the host ending the session.
void RunGame(core::Context& ctx);

// The exit step: BIOS video mode 2.
void ExitToText(core::Context& ctx);

}  // namespace game
