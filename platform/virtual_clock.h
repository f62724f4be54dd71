// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated PC's clock: a count of busy-wait turns since power-on.
#pragma once

#include "platform/turns.h"

namespace platform {

class VirtualClock {
 public:
  Turns Now() const { return now_; }
  void Advance(Turns turns) { now_ += turns; }

 private:
  Turns now_ = 0;
};

}  // namespace platform
