// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/windowed_scale.h"

namespace host {

// Remembers every size, even one that sets no scale, so a size taken while settling is not
// mistaken for the player's resize when seen again.
void WindowedScale::Seen(int width, int height, bool fullscreen, std::uint64_t nowMs) {
  const bool changed = !seen_ || width != width_ || height != height_;
  const bool players = seen_ && !fullscreen && nowMs >= settleUntilMs_;
  seen_ = true;
  width_ = width;
  height_ = height;
  if (changed && players) scale_ = ScaleOfWindow(width, height, baseWidth_, baseHeight_);
}

}  // namespace host
