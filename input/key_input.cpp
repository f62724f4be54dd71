// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/key_input.h"

#include "input/escape_menu.h"
#include "screens/decoy_screen.h"
#include "screens/help_screen.h"

#include "core/forbidden_host_calls.h"

namespace input {

namespace {

// One half of the blink: the busy-wait, the tick, and one keyboard check.
std::optional<std::uint8_t> WaitHalfBlink(core::Context& ctx) {
  ctx.pc.BusyWait(kMarkerHalfPeriodTurns);
  ++ctx.state.TickCounter;
  return ctx.pc.DirectConsoleInput();
}

// Blinks the marker at the cursor until a byte arrives. A key that arrives while
// the marker is shown leaves it on the screen.
std::uint8_t WaitForByte(core::Context& ctx) {
  for (;;) {
    ++ctx.state.TickCounter;
    ctx.pc.WriteCharAttr(kMarkerChar, 3);
    if (const auto byte = WaitHalfBlink(ctx)) return *byte;
    ctx.pc.WriteCharAttr(' ', 3);
    if (const auto byte = WaitHalfBlink(ctx)) return *byte;
  }
}

}  // namespace

std::uint8_t GetKey(core::Context& ctx) {
  for (;;) {
    std::uint8_t value = WaitForByte(ctx);
    // An extended key: its scan code is already waiting, and the reader itself
    // fetches it after one more marker phase.
    if (value == 0) value = static_cast<std::uint8_t>(GetKey(ctx) + keys::kExtended);
    if (value == keys::kHelp) {
      screens::ShowHelpScreen(ctx);
      continue;  // the question is still open
    }
    if (value == keys::kDecoy) {
      screens::ShowDecoyScreen(ctx);
      continue;
    }
    return value;
  }
}

std::optional<std::uint8_t> PollKey(core::Context& ctx) {
  for (;;) {
    const std::optional<std::uint8_t> byte = ctx.pc.DirectConsoleInput();
    if (!byte) return std::nullopt;
    // Esc opens the escape menu; when it returns, play resumes and the poll
    // starts again as if no key had been pressed.
    if (*byte == keys::kEsc) {
      EscapeMenu(ctx);
      continue;
    }
    if (*byte != 0) return *byte;
    // An extended key: its scan code follows at once; read until it is there.
    std::optional<std::uint8_t> scanCode;
    do {
      scanCode = ctx.pc.DirectConsoleInput();
    } while (!scanCode);
    const auto value = static_cast<std::uint8_t>(*scanCode + keys::kExtended);
    if (value == keys::kHelp) {
      screens::ShowHelpScreen(ctx);
      continue;
    }
    if (value == keys::kDecoy) {
      screens::ShowDecoyScreen(ctx);
      continue;
    }
    return value;
  }
}

}  // namespace input
