// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/host_key_help.h"

namespace host {

// Supplies the window's key combinations and their descriptions as a read-only view of a fixed
// table; this is text only, so editing a row changes no key's behaviour.
std::span<const HostKeyHelp> HostKeysHelp() {
  // Static storage keeps the rows alive after the return; a plain local array would leave the span
  // dangling.
  static constexpr HostKeyHelp kHelp[] = {
      {"Alt+Enter", "full screen on and off"},
      {"Print Screen",
       "a screenshot: the game's screen at its own size, in the colours shown, as a PNG "
       "in your pictures folder"},
      {"Ctrl+M", "the sound off and on"},
      {"Ctrl+minus, Ctrl+plus",
       "the volume down or up by 10 percent (Ctrl+= is Ctrl+plus too, and "
       "the keypad's minus and plus do the same)"},
      {"Ctrl+F11, Ctrl+F12",
       "slower or faster, in steps from 0.25 to 8 times the original's "
       "pace; the window's title shows the speed while it is not 1x"},
      {"Ctrl+F10",
       "the next colour mode: pc, deutan, protan, tritan, green, amber, white (see "
       "--colours); the title names it for a moment, and the settings file keeps it"},
      {"Alt+F4", "closes the window; the game ends through its own exit"},
  };
  // The span takes its length from the array's type, so a new row needs no count updated.
  return kHelp;
}

}  // namespace host
