// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speaker.h"

namespace platform {

namespace {

constexpr std::uint16_t kTimerData2 = 0x42;
constexpr std::uint16_t kTimerControl = 0x43;
constexpr std::uint16_t kSystemControl = 0x61;
// Port 61h: bit 0 opens the timer's channel 2 gate, bit 1 lets its output reach
// the speaker; the speaker sounds only with both.
constexpr std::uint8_t kSpeakerBits = 0x03;

// Timer control word: bits 7-6 the channel, bits 5-4 how the count is loaded.
constexpr int kChannel2 = 2;
constexpr int kLoadLow = 1;
constexpr int kLoadHigh = 2;
constexpr int kLoadLowThenHigh = 3;

int Channel(std::uint8_t control) { return control >> 6; }
int LoadMode(std::uint8_t control) { return (control >> 4) & 3; }

}  // namespace

void Speaker::Out(std::uint16_t port, std::uint8_t value, Turns now) {
  switch (port) {
    case kTimerControl:
      // A control word for another channel, or a latch command (load mode 0),
      // leaves channel 2 as it is.
      if (Channel(value) == kChannel2 && LoadMode(value) != 0) {
        control_ = value;
        lowByteNext_ = true;
      }
      break;
    case kTimerData2:
      switch (LoadMode(control_)) {
        case kLoadLow:
          divisor_ = value;
          break;
        case kLoadHigh:
          divisor_ = static_cast<std::uint16_t>(value << 8);
          break;
        case kLoadLowThenHigh:
          if (lowByteNext_) {
            latch_ = value;
            lowByteNext_ = false;
            return;  // the count takes effect when its high byte arrives
          }
          divisor_ = static_cast<std::uint16_t>(latch_ | (value << 8));
          lowByteNext_ = true;
          break;
        default:
          return;  // no load mode chosen yet: the byte goes nowhere
      }
      break;
    case kSystemControl:
      port61_ = value;
      break;
    default:
      return;
  }
  Notify(now);
}

std::uint8_t Speaker::In(std::uint16_t port) const {
  if (port == kSystemControl) return port61_;
  return 0xFF;  // nothing else of the timer is read by the game
}

bool Speaker::Sounding() const { return (port61_ & kSpeakerBits) == kSpeakerBits; }

void Speaker::Notify(Turns now) {
  const bool sounding = Sounding();
  if (sounding == lastSounding_ && divisor_ == lastDivisor_) return;
  lastSounding_ = sounding;
  lastDivisor_ = divisor_;
  const SpeakerChange change{now, divisor_, sounding};
  for (SpeakerListener* listener : listeners_) listener->OnSpeakerChange(change);
}

}  // namespace platform
