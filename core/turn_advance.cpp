/*
 * Counts the player, the hole number and the file name's digits on together, in place.
 */
#include "core/turn_advance.h"

#include "core/hole_file_digits.h"

#include "core/forbidden_host_calls.h"

namespace core {

void AdvanceTurn(core::GameState& state) {
  ++state.CurrentPlayer;
  if (state.CurrentPlayer <= state.PlayerCount) return;
  state.CurrentPlayer = 1;
  ++state.HoleNumber;
  char& tens = state.HoleFile.name[kHoleTensPlace];
  char& units = state.HoleFile.name[kHoleUnitsPlace];
  ++units;
  // The digits are characters: "09" passes through "0:" before the carry makes it "10".
  if (units > '9') {
    units = '0';
    ++tens;
  }
}

}  // namespace core
