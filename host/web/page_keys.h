// SPDX-License-Identifier: GPL-3.0-or-later
// A web page's keyboard as the PC's: which key events become which DOS keys.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"

namespace host {

// A key-down event as the page sees it: `code` names the key's position on the
// keyboard ("KeyY", "F1", "Numpad8"), `key` what it types in the player's layout
// ("y", "Enter", "ArrowUp"), and the modifiers held.
struct PageKeyEvent {
  std::string_view code;
  std::string_view key;
  bool alt = false;
  bool ctrl = false;
  bool meta = false;
  bool altGraph = false;  // the AltGr of many layouts, which types characters
};

// What a key press on the page means.
enum class PageKeyAction : std::uint8_t {
  None,              // the browser's: the page leaves it alone
  GameKey,           // `key` goes to the game
  ToggleFullscreen,  // Alt+Enter
  Screenshot,        // Print Screen: the screen as shown, as a picture file
};

struct PageKeyPress {
  PageKeyAction action = PageKeyAction::None;
  platform::Key key;
};

// As in the window: Enter, Esc, Backspace and Tab by their meaning; the extended
// keys (arrows, F1-F10, Home, End, PgUp, PgDn, Ins, Del) by their position, the
// keypad's too while it does not type digits (Num Lock off); printable ASCII
// (20h-7Eh) by the character typed. Print Screen takes a screenshot. Any Alt, Ctrl
// or Meta combination is the browser's (Alt+Enter toggles full screen) and never
// reaches the game; AltGr types characters as it does on the desktop.
PageKeyPress MapPageKey(const PageKeyEvent& event);

}  // namespace host
