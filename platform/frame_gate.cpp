#include "platform/frame_gate.h"

namespace platform {

bool FrameGate::Due(std::uint64_t wall, std::uint64_t generation, int blink, bool redraw) {
  if (!redraw && generation == shownGeneration_ && blink == shownBlink_) {
    pending_ = false;
    return false;
  }
  if (wall < nextTicks_) {
    pending_ = true;
    return false;
  }
  shownGeneration_ = generation;
  shownBlink_ = blink;
  pending_ = false;
  nextTicks_ = wall + intervalTicks_;
  return true;
}

}  // namespace platform
