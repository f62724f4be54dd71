// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says about a run once the game is over and the screen is back
// in text mode: the same lines after a window session, a headless run and a game
// on the web page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/session.h"

namespace apps {

// One line for each note of the run, in this order: a saved game found at start-up
// that could not be resumed, or was resumed from a short file (named in
// `dataFolder`), the course files that ended
// the round or left a screen without its picture, and a top-ten table that kept
// its old scores. Empty when the run noted nothing.
std::vector<std::string> RunReport(core::Session& session, const std::filesystem::path& dataFolder);

}  // namespace apps
