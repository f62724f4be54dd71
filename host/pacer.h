// SPDX-License-Identifier: GPL-3.0-or-later
// Pacing the virtual clock to wall time: one fixed duration per turn. The window
// and web back ends pace by it alike.
#pragma once

#include <cstdint>

#include "platform/turns.h"

namespace host {

// Wall time is counted in ticks of the host's performance counter. Virtual time is
// tied to it by an anchor: turn `anchorTurns` happens at tick `anchorTicks`, and
// every later turn one turn's duration (divided by the speed) after the one before.
//
// The host looks at the clock (a slow pace) only now and then; in between, the
// game runs on while its services stay within the bound set at the last look. A
// stretch begins at each look. While a stretch is a key wait, keyboard checks and
// perhaps busy-waits between them (the title's question, the practice flag's
// steps between its redraws) and nothing else, nothing is to be seen or heard
// until a key comes, so virtual time may run further ahead and the host sleeps in
// longer slices; a key ends such a sleep at once (DropLead). Busy-waits without a
// keyboard check (a flight, a tune) keep the ordinary slack: a key does not end
// them, so they never run ahead of what the player sees.
class Pacer {
 public:
  // Running ahead of wall time by less than this is left alone; more and the game
  // waits. A little slack keeps the waits few without being noticeable.
  static constexpr double kAheadSeconds = 0.001;
  // The slack of a key wait: about one frame of the display, so such a wait wakes
  // some 60 times a second instead of 1,000.
  static constexpr double kKeyWaitAheadSeconds = 0.016;
  // Falling behind by more than this (the game waited in line input, the host
  // stalled) moves the anchor instead of rushing to catch up.
  static constexpr double kBehindSeconds = 0.050;

  // `keyWaitAheadSeconds`: the slack of a key wait, `aheadSeconds` the ordinary
  // one. A host whose every sleep costs more than the window's takes longer ones.
  Pacer(double turnSeconds, double speed, std::uint64_t ticksPerSecond,
        double keyWaitAheadSeconds = kKeyWaitAheadSeconds, double aheadSeconds = kAheadSeconds);

  // What a service is to the pacing: a keyboard check and a busy-wait show and
  // sound nothing, any other service may.
  enum class Service : std::uint8_t { KeyboardCheck, BusyWait, Other };

  enum class Verdict : std::uint8_t {
    OnTime,      // within the slack: carry on
    Ahead,       // wait until TargetTicks(now)
    Reanchored,  // was far behind (or the first call): now on time from here
  };
  // Judges virtual time `now` against wall time `wallTicks`, with the slack of the
  // current stretch; re-anchors when far behind or when nothing was anchored yet.
  Verdict Check(platform::Turns now, std::uint64_t wallTicks);

  // A stretch begins at wall time `wallTicks` with `service`; it sets the bounds of
  // the fast path.
  void BeginStretch(std::uint64_t wallTicks, Service service);
  // Whether `service` at `now` may go on without a slow pace: up to the key wait's
  // bound while the stretch is a key wait, else up to the ordinary bound. Any
  // service that may show or sound something ends the key wait's lead.
  bool WithinBound(platform::Turns now, Service service) {
    if (service == Service::Other) {
      unseenOnly_ = false;
    } else if (service == Service::KeyboardCheck) {
      keyChecked_ = true;
    }
    return now <= (KeyWait() ? lastKeyWaitTurn_ : lastOnTimeTurn_);
  }
  // True while the stretch is a key wait: keyboard checks, busy-waits between
  // them, and nothing else.
  bool KeyWait() const { return unseenOnly_ && keyChecked_; }
  // A key came while the stretch was a key wait: `now` is due at
  // `wallTicks` from here, so the game answers the key at once instead of after
  // the lead it had run ahead. Nothing changes when `now` is not ahead.
  void DropLead(platform::Turns now, std::uint64_t wallTicks);

  // From `now` on, virtual time runs `speed` times the original's pace, with `now`
  // due at `wallTicks`.
  void SetSpeed(double speed, platform::Turns now, std::uint64_t wallTicks);
  // `now` is due at `wallTicks`, whatever was due before: after a pause, which the
  // game sat out standing still, it goes on from where it stood.
  void Restart(platform::Turns now, std::uint64_t wallTicks) { Anchor(now, wallTicks); }

  // The wall time at which virtual time `now` is due.
  std::uint64_t TargetTicks(platform::Turns now) const;
  // The virtual time due at wall time `wallTicks` (the anchor's turn before it).
  platform::Turns TurnsAt(std::uint64_t wallTicks) const;
  // The last turn that is not yet ahead at wall time `wallTicks`, with the
  // ordinary slack: up to there the game may run without looking at the clock's
  // target again.
  platform::Turns LastTurnOnTime(std::uint64_t wallTicks) const;

  bool Anchored() const { return anchored_; }
  std::uint64_t TicksPerSecond() const { return ticksPerSecond_; }
  double TicksPerTurn() const { return ticksPerTurn_; }

 private:
  void Anchor(platform::Turns now, std::uint64_t wallTicks);

  std::uint64_t ticksPerSecond_;
  double turnSeconds_;
  double ticksPerTurn_;
  std::uint64_t aheadTicks_;
  std::uint64_t keyWaitAheadTicks_;
  std::uint64_t behindTicks_;
  bool anchored_ = false;
  platform::Turns anchorTurns_ = 0;
  std::uint64_t anchorTicks_ = 0;

  bool unseenOnly_ = false;  // the stretch held keyboard checks and busy-waits only
  bool keyChecked_ = false;  // and a keyboard check
  platform::Turns lastOnTimeTurn_ = 0;
  platform::Turns lastKeyWaitTurn_ = 0;
};

}  // namespace host
