// SPDX-License-Identifier: GPL-3.0-or-later
// The scale the player gave the window by resizing it, told apart from what the
// window manager does with its size on its own.
#pragma once

#include <cstdint>

#include "host/picture_layout.h"

namespace host {

// The window's size as seen over time. A size the window takes while it is full
// screen, or within kSettleMs of a full-screen switch (or of its first showing), is
// the window manager's answer (the whole desktop, a tile, the size it had before,
// or nothing at all) and changes no scale. A size seen after that, out of full
// screen, that differs from the last one is the player's resize, and its whole
// scale (`ScaleOfWindow`) is what the settings file remembers.
class WindowedScale {
 public:
  // Window managers answer within a few frames; a second is ample, and shorter
  // than any player's resize after pressing Alt+Enter.
  static constexpr std::uint64_t kSettleMs = 1000;

  WindowedScale(int scale, int baseWidth = kBaseWindowWidth, int baseHeight = kBaseWindowHeight)
      : scale_(scale), baseWidth_(baseWidth), baseHeight_(baseHeight) {}

  // The window was shown, or switched to or from full screen, at `nowMs`.
  void Switched(std::uint64_t nowMs) { settleUntilMs_ = nowMs + kSettleMs; }
  // The window was seen at `width` x `height` at `nowMs`, full screen or not.
  void Seen(int width, int height, bool fullscreen, std::uint64_t nowMs);

  int Scale() const { return scale_; }

 private:
  int scale_;
  int baseWidth_, baseHeight_;
  std::uint64_t settleUntilMs_ = 0;
  bool seen_ = false;
  int width_ = 0, height_ = 0;  // the last size seen
};

}  // namespace host
