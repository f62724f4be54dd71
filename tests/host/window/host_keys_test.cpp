// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/host_keys.h"

#include <gtest/gtest.h>

namespace host_window_host_keys_test {

using host::HostKeyAction;
using host::MapKeyDown;
using platform::Key;
namespace scan = platform::scan;

TEST(HostKeys, KeyPressesBecomeThePcsKeys) {
  struct Case {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    Uint16 mod;
    HostKeyAction action;
    Key key;
  };
  const Case cases[] = {
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, HostKeyAction::GameKey, {13, false}},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, HostKeyAction::GameKey, {13, false}},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, HostKeyAction::GameKey, {27, false}},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, HostKeyAction::GameKey, {8, false}},
      {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, HostKeyAction::GameKey, {9, false}},
      {SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, HostKeyAction::GameKey, {scan::kUp, true}},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_SHIFT, HostKeyAction::GameKey, {scan::kLeft, true}},
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, HostKeyAction::GameKey, {scan::kF1, true}},
      {SDL_SCANCODE_F9, SDLK_F9, KMOD_NONE, HostKeyAction::GameKey, {scan::kF9, true}},
      {SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, HostKeyAction::GameKey, {scan::kF10, true}},
      {SDL_SCANCODE_PAGEDOWN,
       SDLK_PAGEDOWN,
       KMOD_NONE,
       HostKeyAction::GameKey,
       {scan::kPgDn, true}},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, HostKeyAction::GameKey, {scan::kDel, true}},
      // By position: an F1 key whose layout calls it something else is still F1.
      {SDL_SCANCODE_F1, SDLK_UNKNOWN, KMOD_NONE, HostKeyAction::GameKey, {scan::kF1, true}},
      // The keypad: arrows with Num Lock off, digits (as text) with it on.
      {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, HostKeyAction::GameKey, {scan::kUp, true}},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, HostKeyAction::None, {}},
      // Characters come as text input, not here.
      {SDL_SCANCODE_Y, SDLK_y, KMOD_NONE, HostKeyAction::None, {}},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, HostKeyAction::None, {}},
      // The host's shortcuts.
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, HostKeyAction::ToggleFullscreen, {}},
      {SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT, HostKeyAction::Close, {}},
      {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE, HostKeyAction::Screenshot, {}},
      {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_LSHIFT, HostKeyAction::Screenshot, {}},
      // Ctrl, Alt or GUI with Print Screen are the desktop's own screenshot keys.
      {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_LCTRL, HostKeyAction::None, {}},
      {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_LALT, HostKeyAction::None, {}},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_LCTRL, HostKeyAction::None, {}},
      // The window's sound and speed keys: Ctrl with the layout's letter, minus and
      // plus (Shift and = on some layouts, a key of its own on others), the keypad's
      // minus and plus, and F11 and F12 by position.
      {SDL_SCANCODE_M, SDLK_m, KMOD_LCTRL, HostKeyAction::ToggleMute, {}},
      {SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_RCTRL, HostKeyAction::ToggleMute, {}},  // AZERTY
      {SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_LCTRL, HostKeyAction::VolumeDown, {}},
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_LCTRL, HostKeyAction::VolumeDown, {}},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LCTRL, HostKeyAction::VolumeUp, {}},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LCTRL | KMOD_LSHIFT, HostKeyAction::VolumeUp, {}},
      {SDL_SCANCODE_RIGHTBRACKET, SDLK_PLUS, KMOD_LCTRL, HostKeyAction::VolumeUp, {}},
      {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_RCTRL, HostKeyAction::VolumeUp, {}},
      {SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL, HostKeyAction::SpeedDown, {}},
      {SDL_SCANCODE_F12, SDLK_F12, KMOD_LCTRL, HostKeyAction::SpeedUp, {}},
      // The colour modes' key: Ctrl and F10 by position; F10 alone stays the game's.
      {SDL_SCANCODE_F10, SDLK_F10, KMOD_RCTRL, HostKeyAction::NextColours, {}},
      {SDL_SCANCODE_F10, SDLK_F10, KMOD_LCTRL | KMOD_LALT, HostKeyAction::None, {}},
      // Without Ctrl they are nothing, or the game's; with Alt besides, the desktop's.
      {SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, HostKeyAction::None, {}},
      {SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, HostKeyAction::None, {}},
      {SDL_SCANCODE_M, SDLK_m, KMOD_NONE, HostKeyAction::None, {}},
      {SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_NONE, HostKeyAction::None, {}},
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NONE, HostKeyAction::None, {}},
      {SDL_SCANCODE_M, SDLK_m, KMOD_LCTRL | KMOD_LALT, HostKeyAction::None, {}},
      {SDL_SCANCODE_F12, SDLK_F12, KMOD_LCTRL | KMOD_LGUI, HostKeyAction::None, {}},
      // Ctrl with the game's keys reaches neither the game nor the window.
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_LCTRL, HostKeyAction::None, {}},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, HostKeyAction::None, {}},
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_RALT, HostKeyAction::None, {}},
      {SDL_SCANCODE_UP, SDLK_UP, KMOD_LGUI, HostKeyAction::None, {}},
  };
  for (const Case& c : cases) {
    const host::HostKeyPress press = MapKeyDown(c.scancode, c.keycode, c.mod);
    EXPECT_EQ(press.action, c.action) << SDL_GetScancodeName(c.scancode) << " mod " << c.mod;
    if (c.action == HostKeyAction::GameKey) {
      EXPECT_EQ(press.key, c.key) << SDL_GetScancodeName(c.scancode);
    }
  }
}

TEST(HostKeys, TextInputKeepsPrintableAscii) {
  struct Case {
    const char* text;
    Uint16 mod;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"y", KMOD_NONE, {{'y', false}}},
      {"Y", KMOD_SHIFT, {{'Y', false}}},
      {" ", KMOD_NONE, {{' ', false}}},
      {"~", KMOD_NONE, {{'~', false}}},
      {"ab", KMOD_NONE, {{'a', false}, {'b', false}}},
      {"\xc3\xa9", KMOD_NONE, {}},       // e acute: beyond what the PC could type
      {"@", KMOD_RALT, {{'@', false}}},  // AltGr on many layouts
      {"y", KMOD_LALT, {}},
      {"c", KMOD_LCTRL, {}},
      {"q", KMOD_RGUI, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::MapTextInput(c.text, c.mod), c.keys) << c.text << " mod " << c.mod;
  }
}

}  // namespace host_window_host_keys_test
