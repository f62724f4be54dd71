// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "display/display.h"
#include "screens/help_page.h"
#include "tests/display/screen_reading.h"
#include "tests/screens/game_screen.h"
#include "tests/support/rig.h"

namespace screens_help_screen_test {

using namespace testing_support;
using platform::Key;
using platform::ScriptedKey;

// The page is one string of 80-character rows with no line breaks, so row 10 starts at character
// 800.
std::string PageRow(int row) {
  return std::string(screens::HelpPage().substr(static_cast<std::size_t>(row) * 80, 80));
}

TEST(HelpPage, LengthAndLandmarks) {
  const std::string_view page = screens::HelpPage();
  ASSERT_EQ(page.size(), 2000u);
  // 1999 is 24 * 80 + 79, the last character of the page. Since find reports the first match, this
  // also proves that no '$' stands earlier.
  EXPECT_EQ(page.find('$'), 1999u);
  EXPECT_EQ(PageRow(0).find("DUV GOLF - HELP SCREEN"), 29u);
  EXPECT_EQ(PageRow(1), std::string(80, ' '));
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(PageRow(row).find('|'), 38u) << "row " << row;
  EXPECT_EQ(PageRow(10).substr(50, 13), "Selection key");
  // Only 79 characters are compared, 41 spaces and 38 of text, because the last column of row 24
  // holds the '$'.
  EXPECT_EQ(std::string(page.substr(24 * 80, 79)),
            std::string(41, ' ') + "Touch any key to continue, Good Luck!!");
}

// The 'y' scripted behind the ending key is a sentinel. DOS console input delivers a function key
// as two bytes, a zero and then the scan code, so a screen that read only one would leave the scan
// code to be found in place of the 'y'.
TEST(ShowHelpScreen, AnyKeyBringsBackTheIdenticalScreen) {
  const struct {
    const char* what;
    Key key;
  } cases[] = {{"a letter", Key{'q', false}}, {"a function key", Key{platform::scan::kF2, true}}};
  for (const auto& c : cases) {
    Rig rig({ScriptedKey{3, c.key}, ScriptedKey{0, Key{'y', false}}});
    SetUpGameScreen(rig);
    const VideoSnapshot picture = Snapshot(rig.pc());
    const platform::CursorPos cursor = rig.pc().GetCursor();

    screens::ShowHelpScreen(rig.ctx());

    EXPECT_TRUE(Snapshot(rig.pc()) == picture) << c.what;
    EXPECT_EQ(rig.pc().GetCursor(), cursor) << c.what;
    EXPECT_EQ(rig.pc().Screen().GetMode(), 4) << c.what;
    EXPECT_EQ(rig.pc().Screen().Palette(), 1) << c.what;
    EXPECT_EQ(rig.pc().Screen().Background(), 1) << c.what;
    // The whole key was taken, and nothing more: the next check finds the next key.
    EXPECT_EQ(rig.pc().DirectConsoleInput(), std::optional<std::uint8_t>('y')) << c.what;
  }
}

TEST(ShowHelpScreen, ShowsThePageInColourTextWithTheSelectionKeyInYellow) {
  Rig rig;  // no keys: the wait for a key ends the test while the page is shown
  SetUpGameScreen(rig);
  // The exception leaves the screen before it can restore the picture, so video memory, mode and
  // cursor can still be read as the player would see them.
  EXPECT_THROW(screens::ShowHelpScreen(rig.ctx()), testing_support::KeysUsedUp);

  EXPECT_EQ(rig.pc().Screen().GetMode(), 3);
  const auto& mem = rig.pc().Screen().Memory();
  const std::string_view page = screens::HelpPage();
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      const int cell = row * 80 + col;
      // A text cell takes two bytes, the character and then its attribute: row 10, column 50 is
      // cell 850, with its character at 1700 and its attribute at 1701.
      const auto at = static_cast<std::uint16_t>(2 * cell);
      const bool yellow = row == 10 && col >= 50 && col <= 62;
      // Cell 1999 must be blank: the '$' in the page at that place is not shown.
      const char expected = cell < 1999 ? page[static_cast<std::size_t>(cell)] : ' ';
      ASSERT_EQ(mem.Read(platform::VideoSegment::B800, at), expected) << row << ", " << col;
      // In both attributes the high digit 1 is a blue background; the low digit is E for yellow
      // and B for light cyan.
      ASSERT_EQ(mem.Read(platform::VideoSegment::B800, static_cast<std::uint16_t>(at + 1)),
                yellow ? 0x1E : 0x1B)
          << row << ", " << col;
    }
  }
  EXPECT_EQ(rig.pc().GetCursor(), (platform::CursorPos{24, 79}));
  EXPECT_EQ(rig.pc().Screen().ModeControl(), 0x2D);
}

TEST(ShowHelpScreen, DoesNothingWhileTheEscapeMenuIsUp) {
  Rig rig({ScriptedKey{0, Key{'q', false}}});
  SetUpGameScreen(rig);
  rig.state().EscMenuActive = 0xFF;
  const VideoSnapshot picture = Snapshot(rig.pc());
  // Plain auto makes a copy, so a change to ScreenSave during the call would show in the
  // comparison below.
  const auto saveBefore = rig.state().ScreenSave;

  screens::ShowHelpScreen(rig.ctx());

  EXPECT_TRUE(Snapshot(rig.pc()) == picture);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_TRUE(rig.state().ScreenSave == saveBefore);
  // The scripted key is still waiting, so the call returned without reading the keyboard.
  EXPECT_FALSE(rig.KeysExhausted());
}

}  // namespace screens_help_screen_test
