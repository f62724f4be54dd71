// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the window's speed keys.
#pragma once

#include <array>
#include <string>

namespace host {

// Times the original's pace, slowest first. Half and quarter speed help to watch
// the swing; the fast steps get a long round over with, up to where the game's own
// waits still show.
inline constexpr std::array kSpeedSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};

// The step after `speed` upwards (`faster`) or downwards; `speed` itself when there
// is none that way. A speed between steps (from --speed) goes to its neighbour.
double NextSpeed(double speed, bool faster);

// A speed as the title shows it: "2x", "0.5x", "1.25x".
std::string SpeedText(double speed);

}  // namespace host
