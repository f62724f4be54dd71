// The headless back end: no window, no audio, the clock unthrottled.
#pragma once

#include "platform/host.h"

namespace platform {

class HeadlessHost final : public Host {
 public:
  void Pace(Turns, const VideoBios&) override {}
  void WaitForHostInput(Turns, const VideoBios&) override {}
};

}  // namespace platform
