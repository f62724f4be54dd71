// Reading text back from the four-colour graphics screen, as a player reads it:
// each 8 x 8 cell is matched against the adapter's font.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pc.h"

namespace testing_support {

// The characters of `count` cells from text cell (row, column) of the 320 x 200
// screen: codes 20h-7Eh and the 16h marker; '?' for a cell that is no glyph.
std::string ScreenText(const platform::Pc& pc, int row, int column, int count);

}  // namespace testing_support
