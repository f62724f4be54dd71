// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says about the course files once the game is over and the
// screen is back in text mode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/run_notes.h"
#include "platform/dos_files.h"

namespace apps {

// Why the last open of a course file failed ("cannot read PATH: REASON"), or empty.
using WhyNotOpened = std::function<std::string(const platform::Fcb&)>;

// One line for each course file that ended the round or left a screen without its
// picture: a file too short for its picture, the last hole file asked for that
// could not be read, and a green file that could not be read. Empty when there is
// none.
std::vector<std::string> CourseFileNotes(const core::GameState& state, const core::RunNotes& notes,
                                         const WhyNotOpened& why);

}  // namespace apps
