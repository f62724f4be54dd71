// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a window session at the first keyboard check after the window was closed.
#pragma once

#include <functional>
#include <utility>

#include "platform/host.h"
#include "platform/keyboard.h"

namespace apps {

// Passes keys through from `inner`; once the host says the window was closed, the
// next keyboard check (or look for a key of line input) calls `end`, which ends
// the session by throwing. A recording replays to that same check and ends there,
// so the window's last state and the replay's are the same.
class EndAtClose final : public platform::KeySource {
 public:
  EndAtClose(platform::KeySource& inner, const platform::Host& host, std::function<void()> end)
      : inner_(inner), host_(host), end_(std::move(end)) {}

  std::optional<platform::Key> Check() override {
    EndIfClosed();
    return inner_.Check();
  }
  std::optional<platform::Key> NextLineKey() override {
    EndIfClosed();
    return inner_.NextLineKey();
  }
  bool Finished() const override { return inner_.Finished(); }

 private:
  void EndIfClosed() {
    if (host_.CloseRequested() && end_) end_();
  }

  platform::KeySource& inner_;
  const platform::Host& host_;
  std::function<void()> end_;
};

}  // namespace apps
