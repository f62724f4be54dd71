// SPDX-License-Identifier: GPL-3.0-or-later
// When a paced back end shows the next frame: only when the picture or the text
// cursor's blink phase has changed (or a redraw is asked for), and at most once a
// display refresh. A change that comes too soon after the last frame is held back
// as pending, and the back end wakes for it when the interval is up.
#pragma once

#include <cstdint>

#include "host/pacer.h"
#include "platform/turns.h"
#include "platform/video_bios.h"

namespace host {

class FrameGate {
 public:
  // `intervalTicks`: the shortest time between two frames, in wall-clock ticks.
  explicit FrameGate(std::uint64_t intervalTicks = 0) : intervalTicks_(intervalTicks) {}
  void SetInterval(std::uint64_t intervalTicks) { intervalTicks_ = intervalTicks; }

  // At wall tick `wall`, the screen at `generation` (the video memory's count of
  // changes) with the cursor in `blink` phase: true when a frame is to be shown now,
  // which the gate then counts as shown. `redraw` shows one even if nothing changed.
  bool Due(std::uint64_t wall, std::uint64_t generation, int blink, bool redraw);
  // The frame Due let through changed no pixel (the count of changes moved with
  // nothing new to see, as when a cursor is set in a graphics mode): the interval
  // it would have started is not spent, so the next real change is shown at once
  // instead of a refresh later.
  void NothingShown() { nextTicks_ = spentTicks_; }

  // A change is waiting for the interval to pass; it is due at NextTicks().
  bool Pending() const { return pending_; }
  std::uint64_t NextTicks() const { return nextTicks_; }

 private:
  std::uint64_t intervalTicks_;
  std::uint64_t nextTicks_ = 0;
  std::uint64_t spentTicks_ = 0;  // nextTicks_ before the last frame let through
  std::uint64_t shownGeneration_ = 0;
  int shownBlink_ = -1;
  bool pending_ = false;
};

// The text cursor's blink phase at virtual time `turns`: it blinks as the adapter
// shows it, 8 frames lit and 8 dark; graphics modes have no cursor (-1).
int CursorBlinkPhase(const platform::VideoBios& screen, platform::Turns turns);

// The wall tick a sleep meant to last until `targetTicks` (from `wall`) wakes at:
// sooner for a frame the gate holds back or for the text cursor's next blink.
std::uint64_t WakeTicks(std::uint64_t targetTicks, std::uint64_t wall, const FrameGate& frames,
                        const Pacer& pacer, const platform::VideoBios& screen);

}  // namespace host
