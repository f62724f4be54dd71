// SPDX-License-Identifier: GPL-3.0-or-later
// The game's state as JSON, for tests and for comparing sessions.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/run_notes.h"
#include "platform/turns.h"
#include "platform/video_bios.h"

namespace apps {

// The GameState fields under their own names, with the run's notes CourseFileShort
// and GreenFileMissing among them where they stood when they were GameState's, then
// the screen's VideoMode, Palette and Cursor {row, col}, and Turns, the machine's clock (`turns` of
// the virtual clock since the machine started). One object, one field per line.
std::string StateJson(const core::GameState& state, const core::RunNotes& notes,
                      const platform::VideoBios& screen, platform::Turns turns);

}  // namespace apps
