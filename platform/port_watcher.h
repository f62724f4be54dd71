// SPDX-License-Identifier: GPL-3.0-or-later
// An observer of the IN and OUT instructions the game executes, so that a test can
// check the exact sequence a routine programs into the hardware.
#pragma once

#include <cstdint>

#include "platform/turns.h"

namespace platform {

struct PortAccess {
  Turns at = 0;  // the virtual time of the instruction
  std::uint16_t port = 0;
  std::uint8_t value = 0;  // written, or read back
  bool write = false;
};

class PortWatcher {
 public:
  virtual ~PortWatcher() = default;
  virtual void OnPortAccess(const PortAccess& access) = 0;
};

}  // namespace platform
