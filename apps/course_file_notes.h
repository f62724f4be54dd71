// What the program says about the course files once the game is over and the
// screen is back in text mode.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace apps {

// One line for each course file that ended the round: a file too short for its
// picture, and a green file that could not be found. Empty when there is none.
std::vector<std::string> CourseFileNotes(const core::GameState& state);

}  // namespace apps
