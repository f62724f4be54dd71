// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/page_keys.h"

#include <array>

namespace host {

namespace {

struct PositionKey {
  std::string_view code;
  std::uint8_t scanCode;  // the PC's
};

// Extended keys by position, as the PC keyboard's scan codes.
constexpr std::array kExtendedKeys{
    PositionKey{"F1", platform::scan::kF1},
    PositionKey{"F2", platform::scan::kF2},
    PositionKey{"F3", platform::scan::kF3},
    PositionKey{"F4", platform::scan::kF4},
    PositionKey{"F5", platform::scan::kF5},
    PositionKey{"F6", platform::scan::kF6},
    PositionKey{"F7", platform::scan::kF7},
    PositionKey{"F8", platform::scan::kF8},
    PositionKey{"F9", platform::scan::kF9},
    PositionKey{"F10", platform::scan::kF10},
    PositionKey{"ArrowUp", platform::scan::kUp},
    PositionKey{"ArrowDown", platform::scan::kDown},
    PositionKey{"ArrowLeft", platform::scan::kLeft},
    PositionKey{"ArrowRight", platform::scan::kRight},
    PositionKey{"Home", platform::scan::kHome},
    PositionKey{"End", platform::scan::kEnd},
    PositionKey{"PageUp", platform::scan::kPgUp},
    PositionKey{"PageDown", platform::scan::kPgDn},
    PositionKey{"Insert", platform::scan::kIns},
    PositionKey{"Delete", platform::scan::kDel},
};

// The keypad while it does not type digits: the same keys as on the PC's keypad.
constexpr std::array kKeypadKeys{
    PositionKey{"Numpad8", platform::scan::kUp},
    PositionKey{"Numpad2", platform::scan::kDown},
    PositionKey{"Numpad4", platform::scan::kLeft},
    PositionKey{"Numpad6", platform::scan::kRight},
    PositionKey{"Numpad7", platform::scan::kHome},
    PositionKey{"Numpad1", platform::scan::kEnd},
    PositionKey{"Numpad9", platform::scan::kPgUp},
    PositionKey{"Numpad3", platform::scan::kPgDn},
    PositionKey{"Numpad0", platform::scan::kIns},
    PositionKey{"NumpadDecimal", platform::scan::kDel},
};

PageKeyPress Game(std::uint8_t code, bool extended) {
  return PageKeyPress{PageKeyAction::GameKey, platform::Key{code, extended}};
}

// The one printable ASCII character `key` types, or 0.
std::uint8_t Printable(std::string_view key) {
  if (key.size() != 1) return 0;
  const auto byte = static_cast<unsigned char>(key.front());
  return byte >= 0x20 && byte <= 0x7E ? byte : 0;
}

}  // namespace

PageKeyPress MapPageKey(const PageKeyEvent& event) {
  const bool enter = event.key == "Enter";
  // AltGr arrives with Alt (and on some systems Ctrl) held: it is no shortcut.
  const bool alt = event.alt && !event.altGraph;
  const bool ctrl = event.ctrl && !event.altGraph;
  if (alt && enter) return {PageKeyAction::ToggleFullscreen, {}};
  if (alt || ctrl || event.meta) return {};
  if (event.code == "PrintScreen") return {PageKeyAction::Screenshot, {}};
  if (enter) return Game(13, false);
  if (event.key == "Escape") return Game(27, false);
  if (event.key == "Backspace") return Game(8, false);
  if (event.key == "Tab") return Game(9, false);
  for (const PositionKey& key : kExtendedKeys) {
    if (key.code == event.code) return Game(key.scanCode, true);
  }
  const std::uint8_t typed = Printable(event.key);
  if (typed == 0) {
    // With Num Lock off the keypad types no digit but names a key.
    for (const PositionKey& key : kKeypadKeys) {
      if (key.code == event.code) return Game(key.scanCode, true);
    }
    return {};
  }
  return Game(typed, false);
}

}  // namespace host
