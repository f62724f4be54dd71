// SPDX-License-Identifier: GPL-3.0-or-later
// Virtual time of the emulated PC, counted in busy-wait turns.
#pragma once

#include <cstdint>

namespace platform {

// One turn is one pass of the game's empty counting loop. Everything the game
// does is paced by these, so virtual time is simply a count of them.
using Turns = std::uint64_t;

// A busy-wait count of 0 stands for 65,536 turns, as the 16-bit loop counter wraps.
constexpr Turns kPauseUnitTurns = 65536;

// The duration of one turn at the original's speed: the 17 clock cycles of an 8088
// LOOP to itself at 4.7727 MHz, so that a pause unit lasts 0.233 s.
constexpr double kTurnSeconds = 3.562e-6;

// The processor a program's busy-waits were counted for: how long one turn of its
// empty counting loop lasts, and what a no-operation instruction in the body of a
// loop adds to a turn, in the processor's clock cycles. The clock counts turns of
// the empty loop; a wait in a loop with a body is charged in those turns.
struct MachineSpeed {
  double turnSeconds = kTurnSeconds;
  std::uint32_t loopCycles = 17;  // LOOP back to itself, the jump taken
  std::uint32_t nopCycles = 3;    // one NOP, fetched ahead from the queue
};

// The 4.77 MHz PC that golf320 was made for.
constexpr MachineSpeed kPcSpeed{};

// Turn counts charged for machine services besides explicit busy-waits, so that
// loops without a pause (club selection, the power bar at its fastest) run at the
// pace they had on the original 4.77 MHz PC. Estimates, see docs/timing.md.
struct ServiceCosts {
  Turns keyboardCheck = 96;  // DOS direct console input, INT 21h round trip
  Turns dosCall = 120;       // any other DOS call (file, console output)
  Turns biosCall = 12;       // BIOS video call without drawing (cursor, palette)
  Turns biosGlyph = 160;     // BIOS drawing of one character in a graphics mode
  Turns biosTextCell = 20;   // BIOS writing one character in a text mode
  Turns videoByte = 1;       // one byte of video memory read or written directly
  Turns portAccess = 1;      // one IN or OUT instruction
};

}  // namespace platform
