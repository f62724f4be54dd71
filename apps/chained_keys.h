// SPDX-License-Identifier: GPL-3.0-or-later
// Keys from a key file first, then from the keyboard.
#pragma once

#include "platform/keyboard.h"

namespace apps {

// Plays `first` to its end, then passes on the keys of `then`. Keys typed while
// `first` still plays are dropped, so the key file's session stays as recorded.
class ChainedKeys final : public platform::KeySource {
 public:
  ChainedKeys(platform::KeySource& first, platform::KeySource& then) : first_(first), then_(then) {}

  std::optional<platform::Key> Check() override {
    if (!first_.Finished()) {
      Drop();
      return first_.Check();
    }
    return then_.Check();
  }
  std::optional<platform::Key> NextLineKey() override {
    if (!first_.Finished()) {
      Drop();
      return first_.NextLineKey();
    }
    return then_.NextLineKey();
  }
  bool Finished() const override { return first_.Finished() && then_.Finished(); }

 private:
  void Drop() {
    while (then_.Check()) {
    }
  }

  platform::KeySource& first_;
  platform::KeySource& then_;
};

}  // namespace apps
