// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/host_keys.h"

#include <array>
#include <utility>

namespace host {

namespace {

constexpr Uint16 kShortcutModifiers = KMOD_ALT | KMOD_CTRL | KMOD_GUI;

struct PositionKey {
  SDL_Scancode scancode;
  std::uint8_t scanCode;  // the PC's
};

// Extended keys by position, as the PC keyboard's scan codes.
constexpr std::array kExtendedKeys{
    PositionKey{SDL_SCANCODE_F1, platform::scan::kF1},
    PositionKey{SDL_SCANCODE_F2, platform::scan::kF2},
    PositionKey{SDL_SCANCODE_F3, platform::scan::kF3},
    PositionKey{SDL_SCANCODE_F4, platform::scan::kF4},
    PositionKey{SDL_SCANCODE_F5, platform::scan::kF5},
    PositionKey{SDL_SCANCODE_F6, platform::scan::kF6},
    PositionKey{SDL_SCANCODE_F7, platform::scan::kF7},
    PositionKey{SDL_SCANCODE_F8, platform::scan::kF8},
    PositionKey{SDL_SCANCODE_F9, platform::scan::kF9},
    PositionKey{SDL_SCANCODE_F10, platform::scan::kF10},
    PositionKey{SDL_SCANCODE_UP, platform::scan::kUp},
    PositionKey{SDL_SCANCODE_DOWN, platform::scan::kDown},
    PositionKey{SDL_SCANCODE_LEFT, platform::scan::kLeft},
    PositionKey{SDL_SCANCODE_RIGHT, platform::scan::kRight},
    PositionKey{SDL_SCANCODE_HOME, platform::scan::kHome},
    PositionKey{SDL_SCANCODE_END, platform::scan::kEnd},
    PositionKey{SDL_SCANCODE_PAGEUP, platform::scan::kPgUp},
    PositionKey{SDL_SCANCODE_PAGEDOWN, platform::scan::kPgDn},
    PositionKey{SDL_SCANCODE_INSERT, platform::scan::kIns},
    PositionKey{SDL_SCANCODE_DELETE, platform::scan::kDel},
};

// The keypad with Num Lock off: the same keys as on the PC's keypad.
constexpr std::array kKeypadKeys{
    PositionKey{SDL_SCANCODE_KP_8, platform::scan::kUp},
    PositionKey{SDL_SCANCODE_KP_2, platform::scan::kDown},
    PositionKey{SDL_SCANCODE_KP_4, platform::scan::kLeft},
    PositionKey{SDL_SCANCODE_KP_6, platform::scan::kRight},
    PositionKey{SDL_SCANCODE_KP_7, platform::scan::kHome},
    PositionKey{SDL_SCANCODE_KP_1, platform::scan::kEnd},
    PositionKey{SDL_SCANCODE_KP_9, platform::scan::kPgUp},
    PositionKey{SDL_SCANCODE_KP_3, platform::scan::kPgDn},
    PositionKey{SDL_SCANCODE_KP_0, platform::scan::kIns},
    PositionKey{SDL_SCANCODE_KP_PERIOD, platform::scan::kDel},
};

HostKeyPress Game(std::uint8_t code, bool extended) {
  return HostKeyPress{HostKeyAction::GameKey, platform::Key{code, extended}};
}

// Ctrl with nothing but Shift besides: the window's own sound, speed and colour keys. The
// letter, minus and plus by what the layout puts on the key (plus is Shift and = on
// some layouts, a key of its own on others), the function keys by position.
HostKeyAction ControlKey(SDL_Scancode scancode, SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_m:
      return HostKeyAction::ToggleMute;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return HostKeyAction::VolumeDown;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return HostKeyAction::VolumeUp;
    default:
      break;
  }
  if (scancode == SDL_SCANCODE_F11) return HostKeyAction::SpeedDown;
  if (scancode == SDL_SCANCODE_F12) return HostKeyAction::SpeedUp;
  if (scancode == SDL_SCANCODE_F10) return HostKeyAction::NextColours;
  return HostKeyAction::None;
}

}  // namespace

HostKeyPress MapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers) {
  const bool enter = keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER;
  if ((modifiers & KMOD_ALT) != 0 && enter) return {HostKeyAction::ToggleFullscreen, {}};
  if ((modifiers & KMOD_ALT) != 0 && scancode == SDL_SCANCODE_F4) return {HostKeyAction::Close, {}};
  if ((modifiers & KMOD_CTRL) != 0 && (modifiers & (KMOD_ALT | KMOD_GUI)) == 0) {
    return {ControlKey(scancode, keycode), {}};
  }
  if ((modifiers & kShortcutModifiers) != 0) return {};
  if (scancode == SDL_SCANCODE_PRINTSCREEN) return {HostKeyAction::Screenshot, {}};
  if (enter) return Game(13, false);
  switch (keycode) {
    case SDLK_ESCAPE:
      return Game(27, false);
    case SDLK_BACKSPACE:
      return Game(8, false);
    case SDLK_TAB:
      return Game(9, false);
    default:
      break;
  }
  for (const PositionKey& key : kExtendedKeys) {
    if (key.scancode == scancode) return Game(key.scanCode, true);
  }
  if ((modifiers & KMOD_NUM) == 0) {
    for (const PositionKey& key : kKeypadKeys) {
      if (key.scancode == scancode) return Game(key.scanCode, true);
    }
  }
  return {};
}

std::vector<platform::Key> MapTextInput(const char* utf8, Uint16 modifiers) {
  std::vector<platform::Key> keys;
  if ((modifiers & (KMOD_LALT | KMOD_CTRL | KMOD_GUI)) != 0) return keys;
  for (const char* p = utf8; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    // Bytes of 80h and up belong to characters beyond ASCII, which the PC's
    // keyboard could not type: they are left out.
    if (byte >= 0x20 && byte <= 0x7E) keys.push_back(platform::Key{byte, false});
  }
  return keys;
}

}  // namespace host
