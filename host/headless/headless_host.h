// The headless back end: no window, no audio, the clock unthrottled.
#pragma once

#include "platform/host.h"

namespace host {

class HeadlessHost final : public platform::Host {
 public:
  void Pace(platform::Turns, const platform::VideoBios&) override {}
  void WaitForHostInput(platform::Turns, const platform::VideoBios&) override {}
};

}  // namespace host
