// SPDX-License-Identifier: GPL-3.0-or-later
// The host's keyboard as the PC's: which host key presses become which DOS keys.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/keyboard.h"

namespace host {

// What a key press on the host means.
enum class HostKeyAction : std::uint8_t {
  None,              // nothing for the game (a character comes as text input)
  GameKey,           // `key` goes to the game
  ToggleFullscreen,  // Alt+Enter
  Close,             // Alt+F4, for window managers that leave it to the program
  Screenshot,        // Print Screen: the screen as shown, written as a picture file
  ToggleMute,        // Ctrl+M
  VolumeDown,        // Ctrl+minus
  VolumeUp,          // Ctrl+plus
  SpeedDown,         // Ctrl+F11
  SpeedUp,           // Ctrl+F12
  NextColours,       // Ctrl+F10: the next colour mode
};

struct HostKeyPress {
  HostKeyAction action = HostKeyAction::None;
  platform::Key key;
};

// A key-down event: Enter, Esc, Backspace and Tab by their meaning; the extended
// keys (arrows, F1-F10, Home, End, PgUp, PgDn, Ins, Del) by their position, the
// keypad's too while Num Lock is off. Print Screen, alone or with Shift as on the
// PC's own keyboard, takes a screenshot and never reaches the game either. Any Alt,
// Ctrl or GUI combination is the host's (Alt+Enter toggles full screen, Alt+F4
// closes, Ctrl+M mutes, Ctrl+minus and Ctrl+plus set the volume, Ctrl+F11 and
// Ctrl+F12 the speed, Ctrl+F10 the colours; the others are left to the desktop) and
// never reaches the game.
HostKeyPress MapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers);

// A text-input event: the characters typed in the host's layout, printable ASCII
// (20h-7Eh) only. Text typed with Left Alt, Ctrl or GUI held is a shortcut and is
// dropped; Right Alt is the AltGr of many layouts and is let through.
std::vector<platform::Key> MapTextInput(const char* utf8, Uint16 modifiers);

}  // namespace host
