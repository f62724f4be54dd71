// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text back from the four-colour graphics screens, as a player reads it:
// each text cell (8 x 8 in the 320 x 200 mode, 8 x 16 in the 640 x 400 mode) is
// matched against the adapter's font.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pc.h"

namespace testing_support {

// The characters of `count` cells from text cell (row, column) of the graphics
// screen in the current mode (4 or 9): codes 20h-7Eh and the 16h marker; '?' for a
// cell that is no glyph.
std::string ScreenText(const platform::Pc& pc, int row, int column, int count);

}  // namespace testing_support
