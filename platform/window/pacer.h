// Pacing the virtual clock to wall time: one fixed duration per turn.
#pragma once

#include <cstdint>

#include "platform/turns.h"

namespace platform {

// Wall time is counted in ticks of the host's performance counter. Virtual time is
// tied to it by an anchor: turn `anchorTurns` happens at tick `anchorTicks`, and
// every later turn one turn's duration (divided by the speed) after the one before.
class Pacer {
 public:
  // Running ahead of wall time by less than this is left alone; more and the game
  // waits. A little slack keeps the waits few without being noticeable.
  static constexpr double kAheadSeconds = 0.001;
  // Falling behind by more than this (the game waited in line input, the host
  // stalled) moves the anchor instead of rushing to catch up.
  static constexpr double kBehindSeconds = 0.050;

  Pacer(double turnSeconds, double speed, std::uint64_t ticksPerSecond);

  enum class Verdict : std::uint8_t {
    OnTime,      // within the slack: carry on
    Ahead,       // wait until TargetTicks(now)
    Reanchored,  // was far behind (or the first call): now on time from here
  };
  // Judges virtual time `now` against wall time `wallTicks`; re-anchors when far
  // behind or when nothing was anchored yet.
  Verdict Check(Turns now, std::uint64_t wallTicks);

  // The wall time at which virtual time `now` is due.
  std::uint64_t TargetTicks(Turns now) const;
  // The virtual time due at wall time `wallTicks` (the anchor's turn before it).
  Turns TurnsAt(std::uint64_t wallTicks) const;
  // The last turn that is not yet ahead at wall time `wallTicks`: up to there the
  // game may run without looking at the clock's target again.
  Turns LastTurnOnTime(std::uint64_t wallTicks) const;

  bool Anchored() const { return anchored_; }
  std::uint64_t TicksPerSecond() const { return ticksPerSecond_; }
  double TicksPerTurn() const { return ticksPerTurn_; }

 private:
  void Anchor(Turns now, std::uint64_t wallTicks);

  std::uint64_t ticksPerSecond_;
  double ticksPerTurn_;
  std::uint64_t aheadTicks_;
  std::uint64_t behindTicks_;
  bool anchored_ = false;
  Turns anchorTurns_ = 0;
  std::uint64_t anchorTicks_ = 0;
};

}  // namespace platform
