/*
 * Limits how often the screen is presented and works out when the host should wake: a change Due
 * refuses stays pending, and WakeTicks shortens the sleep for it and for the next cursor blink.
 */
#include "platform/frame_gate.h"

#include <algorithm>

namespace platform {

bool FrameGate::Due(std::uint64_t wall, std::uint64_t generation, int blink, bool redraw) {
  if (!redraw && generation == shownGeneration_ && blink == shownBlink_) {
    pending_ = false;
    return false;
  }
  if (wall < nextTicks_) {
    // What is shown stays unrecorded here, so the same change still counts as new at the next
    // call.
    pending_ = true;
    return false;
  }
  shownGeneration_ = generation;
  shownBlink_ = blink;
  pending_ = false;
  spentTicks_ = nextTicks_;
  nextTicks_ = wall + intervalTicks_;
  return true;
}

namespace {

Turns BlinkPhaseTurns(const VideoBios& screen) { return 8 * screen.Timing().frameTurns; }

}  // namespace

int CursorBlinkPhase(const VideoBios& screen, Turns turns) {
  if (!screen.IsTextMode()) return -1;
  return static_cast<int>((turns / BlinkPhaseTurns(screen)) % 2);
}

std::uint64_t WakeTicks(std::uint64_t targetTicks, std::uint64_t wall, const FrameGate& frames,
                        const Pacer& pacer, const VideoBios& screen) {
  std::uint64_t wake = targetTicks;
  if (frames.Pending()) wake = std::min(wake, std::max(frames.NextTicks(), wall));
  if (screen.IsTextMode()) {
    const Turns phase = BlinkPhaseTurns(screen);
    // Rounds up to a phase boundary strictly ahead: with a phase of 100, turn 250 gives 300 and
    // turn 300 gives 400.
    const Turns nextBlink = (pacer.TurnsAt(wall) / phase + 1) * phase;
    wake = std::min(wake, pacer.TargetTicks(nextBlink));
  }
  return wake;
}

}  // namespace platform
