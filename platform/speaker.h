// SPDX-License-Identifier: GPL-3.0-or-later
// The interval timer's channel 2 and the speaker gate; every change of what they
// play is passed to the listeners (the back end first, then recorders).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/turns.h"

namespace platform {

// The timer's input clock on the PC, in Hz: the speaker sounds this / divisor.
constexpr double kTimerHz = 1193182.0;

// What the speaker is doing from a moment on: silent unless both gate bits of
// port 61h are set; sounding a square wave of kTimerHz / divisor otherwise.
struct SpeakerChange {
  Turns at = 0;
  std::uint16_t divisor = 0;  // 0 means 65,536, as the timer counts it
  bool sounding = false;
};

class SpeakerListener {
 public:
  virtual ~SpeakerListener() = default;
  virtual void OnSpeakerChange(const SpeakerChange& change) = 0;
};

// Ports 43h (timer control), 42h (channel 2 data, low byte then high) and 61h
// (bits 0 and 1: timer 2 gate and speaker data). Every change of what is heard is
// passed to the listeners, stamped with the virtual time.
class Speaker {
 public:
  void AddListener(SpeakerListener& listener) { listeners_.push_back(&listener); }
  void Out(std::uint16_t port, std::uint8_t value, Turns now);
  std::uint8_t In(std::uint16_t port) const;
  bool Sounding() const;
  std::uint16_t Divisor() const { return divisor_; }

 private:
  void Notify(Turns now);

  std::vector<SpeakerListener*> listeners_;
  std::uint8_t control_ = 0;
  std::uint16_t divisor_ = 0;
  std::uint16_t latch_ = 0;
  bool lowByteNext_ = true;
  std::uint8_t port61_ = 0x30;
  bool lastSounding_ = false;
  std::uint16_t lastDivisor_ = 0;
};

}  // namespace platform
