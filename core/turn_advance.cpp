// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turn_advance.h"

#include "core/hole_file_digits.h"

#include "core/forbidden_host_calls.h"

namespace core {

void AdvanceTurn(core::GameState& state) {
  // The pin the next turn keeps, as it will be when that turn begins: a round saved
  // at this card stores it, and the next player on this hole plays to it (until
  // now it still held the cup from before player 1 drew this hole's pin).
  state.KeptCupPosition = state.CupPosition;
  ++state.CurrentPlayer;
  if (state.CurrentPlayer <= state.PlayerCount) return;
  state.CurrentPlayer = 1;
  ++state.HoleNumber;
  char& tens = state.HoleFile.name[kHoleTensPlace];
  char& units = state.HoleFile.name[kHoleUnitsPlace];
  ++units;
  if (units > '9') {
    units = '0';
    ++tens;
  }
}

}  // namespace core
