// SPDX-License-Identifier: GPL-3.0-or-later
// Emptying the keyboard before a stage of the stroke begins.
#pragma once

#include "platform/pc.h"

namespace shot {

// Drops every key that is waiting, read by direct console input past the key
// poller, so that not even Esc, F1 or F9 typed earlier (during the flight, say) is
// served.
inline void DropWaitingKeys(platform::Pc& pc) {
  while (pc.DirectConsoleInput()) {
  }
}

}  // namespace shot
