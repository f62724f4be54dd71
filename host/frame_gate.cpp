// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/frame_gate.h"

#include <algorithm>

namespace host {

// Decides when a back end draws and how long it may sleep. Due records the picture it lets through
// and starts the next interval, while a change refused for coming too early leaves pending_ set,
// which WakeTicks reads to cut a sleep short. Blinking follows virtual turns, so WakeTicks
// converts through the pacer.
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
  spentTicks_ = nextTicks_;
  nextTicks_ = wall + intervalTicks_;
  return true;
}

namespace {

platform::Turns BlinkPhaseTurns(const platform::VideoBios& screen) {
  return 8 * screen.Timing().frameTurns;
}

}  // namespace

int CursorBlinkPhase(const platform::VideoBios& screen, platform::Turns turns) {
  if (!screen.IsTextMode()) return -1;
  return static_cast<int>((turns / BlinkPhaseTurns(screen)) % 2);
}

std::uint64_t WakeTicks(std::uint64_t targetTicks, std::uint64_t wall, const FrameGate& frames,
                        const Pacer& pacer, const platform::VideoBios& screen) {
  std::uint64_t wake = targetTicks;
  if (frames.Pending()) wake = std::min(wake, std::max(frames.NextTicks(), wall));
  if (screen.IsTextMode()) {
    const platform::Turns phase = BlinkPhaseTurns(screen);
    // Strictly the next boundary: with a phase of 100 turns, 250 gives 300, and 300 itself gives
    // 400.
    const platform::Turns nextBlink = (pacer.TurnsAt(wall) / phase + 1) * phase;
    wake = std::min(wake, pacer.TargetTicks(nextBlink));
  }
  return wake;
}

}  // namespace host
