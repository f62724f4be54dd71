// SPDX-License-Identifier: GPL-3.0-or-later
// All keyboard input of the game: the key reader with its blinking marker and the
// key poller, both serving the hot keys on the spot.
#pragma once

#include <cstdint>
#include <optional>

#include "core/context.h"

namespace input {

// Key values as the callers see them: ordinary keys are their DOS byte; an
// extended key (DOS gives 0, then the scan code) is 80h + its scan code.
namespace keys {
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kSpace = 32;
constexpr std::uint8_t kExtended = 0x80;
constexpr std::uint8_t kHelp = 0x80 + 0x3B;   // F1
constexpr std::uint8_t kDecoy = 0x80 + 0x43;  // F9
constexpr std::uint8_t kUp = 0x80 + 0x48;
constexpr std::uint8_t kLeft = 0x80 + 0x4B;
constexpr std::uint8_t kRight = 0x80 + 0x4D;
constexpr std::uint8_t kDown = 0x80 + 0x50;
}  // namespace keys

// Half a blink of the key reader's marker: three quarters of a pause unit.
constexpr std::uint32_t kMarkerHalfPeriodTurns = 49152;
// The marker: a short thick bar in the BIOS font, drawn in colour 3.
constexpr std::uint8_t kMarkerChar = 0x16;

// Waits for a key while blinking the marker at the cursor (the cursor does not
// move), advancing TickCounter as it waits. F1 shows the help page and F9 the
// spreadsheet that hides the game; neither is ever returned, the wait simply goes
// on afterwards. Esc is returned to the caller.
std::uint8_t GetKey(core::Context& ctx);

// Looks for a key without waiting: nothing when no key is ready. Serves F1 and F9
// like GetKey, and Esc by opening the escape menu (input/escape_menu.h), whose save
// and kill take the quit path; never returns Esc, F1 or F9.
std::optional<std::uint8_t> PollKey(core::Context& ctx);

}  // namespace input
