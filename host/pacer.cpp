// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pacer.h"

#include <cmath>

namespace host {

namespace {

// Ties virtual turns to wall ticks through one anchor pair and a ticks-per-turn rate, and converts
// both ways from them. Check moves the anchor on first use or when the game is too far behind, and
// BeginStretch turns the slacks into turn bounds that WithinBound compares without converting
// anything.
std::uint64_t SecondsToTicks(double seconds, std::uint64_t ticksPerSecond) {
  return static_cast<std::uint64_t>(seconds * static_cast<double>(ticksPerSecond));
}

}  // namespace

Pacer::Pacer(double turnSeconds, double speed, std::uint64_t ticksPerSecond,
             double keyWaitAheadSeconds, double aheadSeconds)
    : ticksPerSecond_(ticksPerSecond),
      turnSeconds_(turnSeconds),
      ticksPerTurn_(turnSeconds / speed * static_cast<double>(ticksPerSecond)),
      aheadTicks_(SecondsToTicks(aheadSeconds, ticksPerSecond)),
      keyWaitAheadTicks_(SecondsToTicks(keyWaitAheadSeconds, ticksPerSecond)),
      behindTicks_(SecondsToTicks(kBehindSeconds, ticksPerSecond)) {}

void Pacer::Anchor(platform::Turns now, std::uint64_t wallTicks) {
  anchored_ = true;
  anchorTurns_ = now;
  anchorTicks_ = wallTicks;
}

void Pacer::SetSpeed(double speed, platform::Turns now, std::uint64_t wallTicks) {
  // Rate and anchor change together; otherwise the turns already elapsed would be re-timed at the
  // new rate and TargetTicks would jump.
  ticksPerTurn_ = turnSeconds_ / speed * static_cast<double>(ticksPerSecond_);
  Anchor(now, wallTicks);
}

std::uint64_t Pacer::TargetTicks(platform::Turns now) const {
  if (now <= anchorTurns_) return anchorTicks_;
  // Computed from the anchor each time, so rounding does not add up: at 2.5 ticks per turn, 3
  // turns give 7.5, rounded to 8.
  return anchorTicks_ + static_cast<std::uint64_t>(
                            std::llround(static_cast<double>(now - anchorTurns_) * ticksPerTurn_));
}

platform::Turns Pacer::TurnsAt(std::uint64_t wallTicks) const {
  if (wallTicks <= anchorTicks_) return anchorTurns_;
  return anchorTurns_ + static_cast<platform::Turns>(static_cast<double>(wallTicks - anchorTicks_) /
                                                     ticksPerTurn_);
}

platform::Turns Pacer::LastTurnOnTime(std::uint64_t wallTicks) const {
  return TurnsAt(wallTicks + aheadTicks_);
}

Pacer::Verdict Pacer::Check(platform::Turns now, std::uint64_t wallTicks) {
  if (!anchored_) {
    Anchor(now, wallTicks);
    return Verdict::Reanchored;
  }
  const std::uint64_t target = TargetTicks(now);
  if (target > wallTicks + (KeyWait() ? keyWaitAheadTicks_ : aheadTicks_)) {
    return Verdict::Ahead;
  }
  if (wallTicks > target + behindTicks_) {
    Anchor(now, wallTicks);
    return Verdict::Reanchored;
  }
  return Verdict::OnTime;
}

void Pacer::BeginStretch(std::uint64_t wallTicks, Service service) {
  // A busy-wait start is not yet a key wait, but a later keyboard check can make it one; after
  // Other it cannot become one until the next stretch.
  unseenOnly_ = service != Service::Other;
  keyChecked_ = service == Service::KeyboardCheck;
  // Both bounds use the anchor as it stands now, so a later move of the anchor reaches them only
  // at the next BeginStretch.
  lastOnTimeTurn_ = LastTurnOnTime(wallTicks);
  lastKeyWaitTurn_ = TurnsAt(wallTicks + keyWaitAheadTicks_);
}

void Pacer::DropLead(platform::Turns now, std::uint64_t wallTicks) {
  if (!anchored_ || !KeyWait() || TargetTicks(now) <= wallTicks) return;
  Anchor(now, wallTicks);
}

}  // namespace host
