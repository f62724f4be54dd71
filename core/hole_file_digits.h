// SPDX-License-Identifier: GPL-3.0-or-later
// The two digits of the hole file's name (HOLEnn.DAT): the only selector of the
// hole that LoadHoleFile decodes.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace core {

// Places of the digits in the file control block's name "HOLEnn  ".
constexpr int kHoleTensPlace = 4;
constexpr int kHoleUnitsPlace = 5;

inline void SetHoleFileDigits(core::GameState& state, char tens, char units) {
  state.HoleFile.name[kHoleTensPlace] = tens;
  state.HoleFile.name[kHoleUnitsPlace] = units;
}

}  // namespace core
