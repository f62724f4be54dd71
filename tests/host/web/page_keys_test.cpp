// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/page_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace host_web_page_keys_test {

using host::MapPageKey;
using host::PageKeyAction;
using host::PageKeyEvent;
using platform::Key;
namespace scan = platform::scan;

// Feeds a table of browser key events to MapPageKey and checks whether each becomes a key for the
// game, an action of the page, or nothing. Each row gives the event's two strings and a mask of
// held modifiers; the test unpacks the mask into the event's flags and compares the result. The
// modifiers are separate bits, so a row can join several with |.
enum Held : unsigned { kNone = 0, kAlt = 1, kCtrl = 2, kMeta = 4, kAltGraph = 8 };

struct Case {
  std::string name;
  // The physical key, named by its place on the keyboard; the field after it is what the layout
  // and the lock keys make of it. Rows where the two disagree show which one decides.
  std::string code;
  std::string key;
  unsigned held;
  PageKeyAction action;
  // Compared for GameKey rows only, so the others leave it as {}. The flag is false with a
  // character code and true with a scan code.
  Key typed;
};

class PageKeys : public testing::TestWithParam<Case> {};

TEST_P(PageKeys, BecomeThePcsKeysOrStayTheBrowsers) {
  const Case& c = GetParam();
  PageKeyEvent event{c.code, c.key};
  // AltGr can arrive with Alt and Ctrl set as well: the AltGrTypes row holds 1 | 2 | 8 = 11, which
  // sets three flags here, and must still type its character although Ctrl or Alt alone would keep
  // the key from the game.
  event.alt = (c.held & kAlt) != 0;
  event.ctrl = (c.held & kCtrl) != 0;
  event.meta = (c.held & kMeta) != 0;
  event.altGraph = (c.held & kAltGraph) != 0;
  const host::PageKeyPress press = MapPageKey(event);
  EXPECT_EQ(press.action, c.action);
  // For other actions the key carries no expectation, so a row that fails there fails on the
  // action alone.
  if (c.action == PageKeyAction::GameKey) {
    EXPECT_EQ(press.key, c.typed);
  }
}

constexpr PageKeyAction kGame = PageKeyAction::GameKey;
constexpr PageKeyAction kPage = PageKeyAction::None;

// Rows come in pairs that differ in one input: Numpad8 gives the up arrow's scan code or the
// character 8 depending on the key string, and Enter goes to the game or toggles fullscreen
// depending on Alt. A change to the mapping should keep both halves of a pair true. The
// BeyondAscii string is a single character in two UTF-8 bytes, so its length in bytes does not
// tell it from a key name.
INSTANTIATE_TEST_SUITE_P(
    Events, PageKeys,
    testing::Values(
        // By meaning.
        Case{"Enter", "Enter", "Enter", kNone, kGame, {13, false}},
        Case{"KeypadEnter", "NumpadEnter", "Enter", kNone, kGame, {13, false}},
        Case{"Escape", "Escape", "Escape", kNone, kGame, {27, false}},
        Case{"Backspace", "Backspace", "Backspace", kNone, kGame, {8, false}},
        Case{"Tab", "Tab", "Tab", kNone, kGame, {9, false}},
        // By position: arrows and function keys whatever the layout calls them.
        Case{"Up", "ArrowUp", "ArrowUp", kNone, kGame, {scan::kUp, true}},
        Case{"F1", "F1", "F1", kNone, kGame, {scan::kF1, true}},
        Case{"F1NamedOtherwise", "F1", "Unidentified", kNone, kGame, {scan::kF1, true}},
        Case{"F9", "F9", "F9", kNone, kGame, {scan::kF9, true}},
        Case{"F10", "F10", "F10", kNone, kGame, {scan::kF10, true}},
        Case{"PageDown", "PageDown", "PageDown", kNone, kGame, {scan::kPgDn, true}},
        Case{"Delete", "Delete", "Delete", kNone, kGame, {scan::kDel, true}},
        // The keypad: keys with Num Lock off, digits with it on.
        Case{"KeypadUp", "Numpad8", "ArrowUp", kNone, kGame, {scan::kUp, true}},
        Case{"KeypadDel", "NumpadDecimal", "Delete", kNone, kGame, {scan::kDel, true}},
        Case{"KeypadDigit", "Numpad8", "8", kNone, kGame, {'8', false}},
        // By the character typed in the player's layout.
        Case{"Letter", "KeyY", "y", kNone, kGame, {'y', false}},
        Case{"Capital", "KeyY", "Y", kNone, kGame, {'Y', false}},
        Case{"LayoutDecides", "KeyZ", "y", kNone, kGame, {'y', false}},
        Case{"Space", "Space", " ", kNone, kGame, {' ', false}},
        Case{"Tilde", "Backquote", "~", kNone, kGame, {'~', false}},
        Case{"AltGrTypes", "KeyQ", "@", kAlt | kCtrl | kAltGraph, kGame, {'@', false}},
        Case{"BeyondAscii", "KeyE", "\xc3\xa9", kNone, kPage, {}},
        Case{"DeadKey", "BracketLeft", "Dead", kNone, kPage, {}},
        Case{"ShiftAlone", "ShiftLeft", "Shift", kNone, kPage, {}},
        Case{"F11IsTheBrowsers", "F11", "F11", kNone, kPage, {}},
        // The page's and the browser's own keys.
        Case{"AltEnter", "Enter", "Enter", kAlt, PageKeyAction::ToggleFullscreen, {}},
        Case{"PrintScreen", "PrintScreen", "PrintScreen", kNone, PageKeyAction::Screenshot, {}},
        Case{"CtrlPrintScreen", "PrintScreen", "PrintScreen", kCtrl, kPage, {}},
        Case{"CtrlR", "KeyR", "r", kCtrl, kPage, {}},
        Case{"AltLetter", "KeyF", "f", kAlt, kPage, {}},
        Case{"MetaUp", "ArrowUp", "ArrowUp", kMeta, kPage, {}},
        Case{"CtrlEscape", "Escape", "Escape", kCtrl, kPage, {}}),
    testing_support::CaseName{});

}  // namespace host_web_page_keys_test
