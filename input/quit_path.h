// SPDX-License-Identifier: GPL-3.0-or-later
// The quit path: the one orderly way out of the game from any depth.
//
// Esc at a title question, a course file lost in the middle of a turn (a green
// file that cannot be read, the hole file gone on the way back from the green)
// and kill or save in the escape menu throw QuitGame. It unwinds every
// routine in between up to RunGame, which always ends in the exit step: the screen
// back in 80 x 25 text mode, then return. Nothing ever ends the program directly,
// so the text mode is never skipped.
#pragma once

namespace input {

struct QuitGame {};

// Takes the quit path from wherever the game is.
[[noreturn]] inline void TakeQuitPath() { throw QuitGame{}; }

}  // namespace input
