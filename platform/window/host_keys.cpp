#include "platform/window/host_keys.h"

#include <array>
#include <utility>

namespace platform {

namespace {

constexpr Uint16 kShortcutModifiers = KMOD_ALT | KMOD_CTRL | KMOD_GUI;

struct PositionKey {
  SDL_Scancode scancode;
  std::uint8_t scanCode;  // the PC's
};

// Extended keys by position, as the PC keyboard's scan codes.
constexpr std::array kExtendedKeys{
    PositionKey{SDL_SCANCODE_F1, scan::kF1},       PositionKey{SDL_SCANCODE_F2, scan::kF2},
    PositionKey{SDL_SCANCODE_F3, scan::kF3},       PositionKey{SDL_SCANCODE_F4, scan::kF4},
    PositionKey{SDL_SCANCODE_F5, scan::kF5},       PositionKey{SDL_SCANCODE_F6, scan::kF6},
    PositionKey{SDL_SCANCODE_F7, scan::kF7},       PositionKey{SDL_SCANCODE_F8, scan::kF8},
    PositionKey{SDL_SCANCODE_F9, scan::kF9},       PositionKey{SDL_SCANCODE_F10, scan::kF10},
    PositionKey{SDL_SCANCODE_UP, scan::kUp},       PositionKey{SDL_SCANCODE_DOWN, scan::kDown},
    PositionKey{SDL_SCANCODE_LEFT, scan::kLeft},   PositionKey{SDL_SCANCODE_RIGHT, scan::kRight},
    PositionKey{SDL_SCANCODE_HOME, scan::kHome},   PositionKey{SDL_SCANCODE_END, scan::kEnd},
    PositionKey{SDL_SCANCODE_PAGEUP, scan::kPgUp}, PositionKey{SDL_SCANCODE_PAGEDOWN, scan::kPgDn},
    PositionKey{SDL_SCANCODE_INSERT, scan::kIns},  PositionKey{SDL_SCANCODE_DELETE, scan::kDel},
};

// The keypad with Num Lock off: the same keys as on the PC's keypad.
constexpr std::array kKeypadKeys{
    PositionKey{SDL_SCANCODE_KP_8, scan::kUp},   PositionKey{SDL_SCANCODE_KP_2, scan::kDown},
    PositionKey{SDL_SCANCODE_KP_4, scan::kLeft}, PositionKey{SDL_SCANCODE_KP_6, scan::kRight},
    PositionKey{SDL_SCANCODE_KP_7, scan::kHome}, PositionKey{SDL_SCANCODE_KP_1, scan::kEnd},
    PositionKey{SDL_SCANCODE_KP_9, scan::kPgUp}, PositionKey{SDL_SCANCODE_KP_3, scan::kPgDn},
    PositionKey{SDL_SCANCODE_KP_0, scan::kIns},  PositionKey{SDL_SCANCODE_KP_PERIOD, scan::kDel},
};

HostKeyPress Game(std::uint8_t code, bool extended) {
  return HostKeyPress{HostKeyAction::GameKey, Key{code, extended}};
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

std::vector<Key> MapTextInput(const char* utf8, Uint16 modifiers) {
  std::vector<Key> keys;
  if ((modifiers & (KMOD_LALT | KMOD_CTRL | KMOD_GUI)) != 0) return keys;
  for (const char* p = utf8; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    // Bytes of 80h and up belong to characters beyond ASCII, which the PC's
    // keyboard could not type: they are left out.
    if (byte >= 0x20 && byte <= 0x7E) keys.push_back(Key{byte, false});
  }
  return keys;
}

}  // namespace platform
