// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "tests/support/temp_dir.h"

namespace platform_console_test {

using platform::Key;
using platform::ScriptedKey;

struct KeysUsedUp {};

// A headless machine in 80-column text mode with the given keys typed.
class ConsoleTest : public ::testing::Test {
 protected:
  void Type(const std::string& script) {
    std::string error;
    auto keys = platform::ParseKeyScript(script, error);
    ASSERT_TRUE(keys) << error;
    keys_ = std::make_unique<platform::ScriptedKeys>(*keys, [] { throw KeysUsedUp{}; });
    host_ = std::make_unique<host::HeadlessHost>(*keys_);
    platform::PcConfig config;
    config.directory = dir_.path();
    pc_ = std::make_unique<platform::Pc>(config, *host_);
    pc_->SetVideoMode(3);
  }

  // Screen text of `row` from column 0, `cols` wide.
  std::string Row(int row, int cols = 12) {
    platform::VideoBios& bios = pc_->Screen();
    const platform::CursorPos kept = bios.GetCursor();
    std::string text;
    for (int col = 0; col < cols; ++col) {
      bios.SetCursor(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col));
      text += static_cast<char>(bios.ReadCharAtCursor());
    }
    bios.SetCursor(kept.row, kept.col);
    return text;
  }

  // Runs one line input with capacity 20 and returns the typed text; checks the
  // count byte and the closing Enter.
  std::string ReadLine(std::uint8_t capacity = 20) {
    std::vector<std::uint8_t> buffer(2 + capacity, 0xAA);
    buffer[0] = capacity;
    pc_->BufferedLineInput(buffer);
    const std::size_t count = buffer[1];
    EXPECT_LT(count, capacity);
    EXPECT_EQ(buffer[2 + count], 13);
    return std::string(buffer.begin() + 2, buffer.begin() + 2 + static_cast<std::ptrdiff_t>(count));
  }

  testing_support::TempDir dir_;
  std::unique_ptr<platform::ScriptedKeys> keys_;
  std::unique_ptr<host::HeadlessHost> host_;
  std::unique_ptr<platform::Pc> pc_;
};

TEST_F(ConsoleTest, LineInputEditsWithBackspaceAndEchoes) {
  const struct {
    const char* script;
    const char* line;
    const char* screen;
  } cases[] = {
      {"0 a\n0 b\n0 backspace\n0 c\n0 enter\n", "ac", "ac          "},
      {"0 backspace\n0 x\n0 enter\n", "x", "x           "},         // nothing to erase at first
      {"0 a\n0 b\n0 esc\n0 d\n0 enter\n", "d", "d           "},     // Esc starts the line again
      {"0 a\n0 left\n0 f1\n0 b\n0 enter\n", "ab", "ab          "},  // extended keys ignored
      {"0 enter\n", "", "            "},
      {"0 J\n0 o\n0 space\n0 0x23\n0 enter\n", "Jo #", "Jo #        "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Type(c.script);
    pc_->SetCursor(5, 0);
    EXPECT_EQ(ReadLine(), c.line);
    EXPECT_EQ(Row(5), c.screen);
    EXPECT_EQ(pc_->Screen().GetCursor(), (platform::CursorPos{5, 0}));  // Enter echoes CR
    EXPECT_TRUE(keys_->Exhausted());
  }
}

TEST_F(ConsoleTest, AFullLineRefusesFurtherCharactersButTakesEnterAndBackspace) {
  std::string script;
  for (char ch = 'a'; ch <= 'u'; ++ch) script += std::string("0 ") + ch + "\n";  // 21 letters
  script += "0 backspace\n0 Z\n0 enter\n";
  Type(script);
  pc_->SetCursor(0, 0);
  EXPECT_EQ(ReadLine(20), "abcdefghijklmnopqrZ");
  EXPECT_EQ(Row(0, 21), "abcdefghijklmnopqrZ  ");
}

// The top-ten name is typed on the graphics screen: echoed in colour 3, and a
// backspace leaves the cell blank.
TEST_F(ConsoleTest, LineInputOnTheGraphicsScreenDrawsInColourThree) {
  Type("0 a\n0 b\n0 backspace\n0 enter\n");
  pc_->SetVideoMode(4);
  pc_->SetCursor(19, 17);
  EXPECT_EQ(ReadLine(), "a");
  EXPECT_EQ(Row(19, 20).substr(17), "a  ");
  const platform::VideoMemory& memory = pc_->Screen().Memory();
  std::set<unsigned> colours;
  for (int line = 0; line < 8; ++line) {
    // Pixel line 152 + line of mode 4: even lines in the first bank, odd in the second.
    const int y = 19 * 8 + line;
    for (int col = 17; col <= 18; ++col) {
      const auto offset = static_cast<std::uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + col * 2);
      for (int b = 0; b < 2; ++b) {
        const std::uint8_t byte =
            memory.Read(platform::VideoSegment::B800, static_cast<std::uint16_t>(offset + b));
        for (int px = 0; px < 4; ++px) colours.insert((byte >> (2 * px)) & 3u);
        if (col == 18) {
          EXPECT_EQ(byte, 0) << "line " << line;
        }
      }
    }
  }
  EXPECT_EQ(colours, (std::set<unsigned>{0, 3}));
}

TEST_F(ConsoleTest, LineInputPastTheLastKeyEndsTheSession) {
  Type("0 a\n");
  std::vector<std::uint8_t> buffer(22);
  buffer[0] = 20;
  EXPECT_THROW(pc_->BufferedLineInput(buffer), KeysUsedUp);
  // If the end of the keys is not an exception, waiting would never end: quit.
  EXPECT_THROW(pc_->BufferedLineInput(buffer), platform::HostQuit);
}

TEST_F(ConsoleTest, LineInputKeysIgnoreTheirWaitCountsAndChargeTime) {
  Type("1000 o\n1000 k\n0 enter\n");
  const platform::Turns before = pc_->Now();
  EXPECT_EQ(ReadLine(), "ok");
  EXPECT_GE(pc_->Now() - before, 3 * pc_->Costs().keyboardCheck);
}

TEST_F(ConsoleTest, DirectConsoleInputGivesExtendedKeysAsZeroThenScanCode) {
  Type("0 up\n2 y\n0 f10\n");
  EXPECT_EQ(pc_->DirectConsoleInput(), std::optional<std::uint8_t>(0));
  EXPECT_EQ(pc_->DirectConsoleInput(), std::optional<std::uint8_t>(0x48));
  EXPECT_EQ(pc_->DirectConsoleInput(), std::nullopt);
  EXPECT_EQ(pc_->DirectConsoleInput(), std::nullopt);
  EXPECT_EQ(pc_->DirectConsoleInput(), std::optional<std::uint8_t>('y'));
  EXPECT_EQ(pc_->DirectConsoleInput(), std::optional<std::uint8_t>(0));
  EXPECT_EQ(pc_->DirectConsoleInput(), std::optional<std::uint8_t>(0x44));
  EXPECT_THROW(pc_->DirectConsoleInput(), KeysUsedUp);
}

TEST_F(ConsoleTest, CharacterOutputMovesTheCursorAsDosDoes) {
  Type("");
  pc_->SetCursor(3, 0);
  for (const char ch : {'a', 'b', 'c', '\b', '\b', 'X', '\r', 'Y', '\a'}) {
    pc_->CharacterOutput(static_cast<std::uint8_t>(ch));
  }
  EXPECT_EQ(Row(3), "YXc         ");  // BS erases nothing, bell shows nothing
  EXPECT_EQ(pc_->Screen().GetCursor(), (platform::CursorPos{3, 1}));
  pc_->CharacterOutput(13);
  pc_->CharacterOutput(8);  // no move at column 0
  EXPECT_EQ(pc_->Screen().GetCursor(), (platform::CursorPos{3, 0}));
  pc_->CharacterOutput(10);
  EXPECT_EQ(pc_->Screen().GetCursor(), (platform::CursorPos{4, 0}));

  // A line feed on the bottom row scrolls the screen up.
  pc_->SetCursor(24, 0);
  pc_->CharacterOutput('Q');
  pc_->CharacterOutput(10);
  EXPECT_EQ(pc_->Screen().GetCursor(), (platform::CursorPos{24, 1}));
  EXPECT_EQ(Row(23, 1), "Q");
  EXPECT_EQ(Row(2, 3), "YXc");
}

}  // namespace platform_console_test
