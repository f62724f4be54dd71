// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tones.h"

#include "core/forbidden_host_calls.h"

namespace sound {

namespace {

constexpr std::uint16_t kTimer2DataPort = 0x42;
constexpr std::uint16_t kTimerControlPort = 0x43;
constexpr std::uint16_t kSystemControlPort = 0x61;
// Timer control word: channel 2, low byte then high byte, mode 3 (square wave),
// binary counting.
constexpr std::uint8_t kChannel2SquareWave = 0xB6;
// Port 61h: bit 0 opens timer 2's gate, bit 1 passes its output to the speaker.
constexpr std::uint8_t kSpeakerBits = 0x03;
// The longest single wait, 65,536 turns: a busy-wait count of 0.
constexpr std::uint16_t kPauseUnit = 0;

// Programs the divisor and opens the speaker; returns port 61h as it was, which
// SpeakerOff writes back.
std::uint8_t SpeakerOn(platform::Pc& pc, std::uint16_t divisor) {
  pc.Out(kTimerControlPort, kChannel2SquareWave);
  pc.Out(kTimer2DataPort, static_cast<std::uint8_t>(divisor & 0xFF));
  pc.Out(kTimer2DataPort, static_cast<std::uint8_t>(divisor >> 8));
  const std::uint8_t kept = pc.In(kSystemControlPort);
  pc.Out(kSystemControlPort, static_cast<std::uint8_t>(kept | kSpeakerBits));
  return kept;
}

void SpeakerOff(platform::Pc& pc, std::uint8_t kept) { pc.Out(kSystemControlPort, kept); }

void WaitTimes(platform::Pc& pc, std::uint16_t turns, std::uint32_t times) {
  for (std::uint32_t i = 0; i < times; ++i) pc.BusyWait(turns);
}

}  // namespace

void Tone(core::Context& ctx, std::uint16_t divisor, std::uint16_t turns) {
  const std::uint8_t kept = SpeakerOn(ctx.pc, divisor);
  WaitTimes(ctx.pc, turns, ctx.build.timing.toneRepeats);
  SpeakerOff(ctx.pc, kept);
}

void PlayNote(core::Context& ctx, std::uint16_t divisor, std::uint16_t lengthTurns) {
  if (divisor == kRest) {
    WaitTimes(ctx.pc, lengthTurns, ctx.build.timing.noteWaits);
    return;
  }
  const std::uint8_t kept = SpeakerOn(ctx.pc, divisor);
  WaitTimes(ctx.pc, lengthTurns, ctx.build.timing.noteWaits);
  SpeakerOff(ctx.pc, kept);
}

void PlayTune(core::Context& ctx, std::span<const TuneNote> tune) {
  if (ctx.state.MusicFlag != 'y') {
    WaitTimes(ctx.pc, kPauseUnit, ctx.build.timing.musicOffPauseUnits);
    return;
  }
  for (const TuneNote& note : tune) {
    if (note.divisor == kTuneEnd) return;
    PlayNote(ctx, note.divisor, note.lengthTurns);
  }
}

}  // namespace sound
