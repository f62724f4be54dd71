// SPDX-License-Identifier: GPL-3.0-or-later
// The escape menu opened by Esc at the key poller: resume, kill and save.
#include "input/escape_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "core/build_profile.h"
#include "input/key_input.h"
#include "input/quit_path.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace input_escape_menu_test {

using testing_support::PrintTo;

using testing_support::KeysUsedUp;
using testing_support::Rig;

constexpr std::uint16_t kBankBytes = 8000;
constexpr std::uint16_t kOddBank = 0x2000;

// The play screen with a picture whose every byte differs from its neighbours, so
// that a byte not put back shows, and the cursor where a panel left it.
void OnPlayScreen(Rig& rig) {
  rig.build() = core::Golf320Profile();
  rig.pc().SetVideoMode(4);
  rig.pc().SetBackground(1);
  rig.pc().SelectPalette(0);
  rig.state().PaletteMemory = 0;
  for (std::uint16_t i = 0; i < kBankBytes; ++i) {
    for (const std::uint16_t bank : {std::uint16_t{0}, kOddBank}) {
      rig.pc().Screen().Memory().Write(platform::VideoSegment::B800,
                                       static_cast<std::uint16_t>(bank + i),
                                       static_cast<std::uint8_t>(i * 7 + bank / 0x100 + 3));
    }
  }
  rig.pc().SetCursor(20, 5);
}

std::array<std::uint8_t, 2 * kBankBytes> Picture(Rig& rig) {
  std::array<std::uint8_t, 2 * kBankBytes> bytes{};
  for (std::uint16_t i = 0; i < kBankBytes; ++i) {
    bytes[i] = rig.pc().Screen().Memory().Read(platform::VideoSegment::B800, i);
    bytes[kBankBytes + i] = rig.pc().Screen().Memory().Read(
        platform::VideoSegment::B800, static_cast<std::uint16_t>(kOddBank + i));
  }
  return bytes;
}

bool SavedGameWritten(const Rig& rig) {
  return std::filesystem::exists(rig.dir() / "SAVEGOLF.DAT");
}

TEST(EscapeMenu, ShowsItsPromptOnTheBottomRowAndWaitsWithTheMarker) {
  Rig rig("0 esc\n");
  OnPlayScreen(rig);
  EXPECT_THROW(input::PollKey(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.state().EscMenuActive, 0xFF);
  EXPECT_EQ(testing_support::ScreenText(rig.pc(), 24, 0, 40),
            "ESCAPE!! - (s)ave, (k)ill or (r)esume? \x16");
  EXPECT_EQ(rig.pc().Screen().GetCursor(), (platform::CursorPos{24, 39}));
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
}

struct ResumeCase {
  const char* name;
  const char* script;
  std::optional<std::uint8_t> polled;  // what the interrupted poll returns
  std::uint16_t ticks;                 // counted by the menu's key reader
};

class EscapeMenuResumes : public ::testing::TestWithParam<ResumeCase> {};

// Any key but s and k resumes: the picture and the cursor come back, the poll goes
// on as if no key had been pressed (a "wait" line: its next check finds none), and the ticks of the
// menu's wait stay counted. F1 and F9 do nothing while the menu is up: the help page would take the
// "r" as its own key, the spreadsheet everything up to an Esc.
TEST_P(EscapeMenuResumes, PutsThePictureBackAndPollsOn) {
  const ResumeCase& c = GetParam();
  Rig rig(c.script);
  OnPlayScreen(rig);
  const auto before = Picture(rig);

  EXPECT_EQ(input::PollKey(rig.ctx()), c.polled);

  EXPECT_EQ(rig.state().EscMenuActive, 0);
  EXPECT_EQ(Picture(rig), before);
  EXPECT_EQ(rig.pc().Screen().GetCursor(), (platform::CursorPos{20, 5}));
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  EXPECT_EQ(rig.state().TickCounter, c.ticks);
  EXPECT_FALSE(SavedGameWritten(rig));
}

constexpr std::nullopt_t kNoKey = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Keys, EscapeMenuResumes,
    ::testing::Values(ResumeCase{"R", "0 esc\n0 r\n1 wait\n", kNoKey, 2},
                      ResumeCase{"Esc", "0 esc\n0 esc\n1 wait\n", kNoKey, 2},
                      ResumeCase{"AnyLetterAfterAWait", "0 esc\n5 x\n1 wait\n", kNoKey, 9},
                      ResumeCase{"AnArrow", "0 esc\n0 up\n1 wait\n", kNoKey, 4},
                      ResumeCase{"ThenTheNextKeyIsPolled", "0 esc\n0 r\n0 c\n", 'c', 2},
                      ResumeCase{"F1DoesNothing", "0 esc\n0 f1\n0 r\n1 wait\n", kNoKey, 6},
                      ResumeCase{"F9DoesNothing", "0 esc\n0 f9\n0 r\n1 wait\n", kNoKey, 6}),
    [](const auto& test) { return std::string(test.param.name); });

struct QuitCase {
  const char* name;
  const char* script;
  bool saved;
};

class EscapeMenuQuits : public ::testing::TestWithParam<QuitCase> {};

TEST_P(EscapeMenuQuits, TakesTheQuitPath) {
  Rig rig(GetParam().script);
  OnPlayScreen(rig);
  EXPECT_THROW(input::PollKey(rig.ctx()), input::QuitGame);
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(SavedGameWritten(rig), GetParam().saved);
  if (GetParam().saved) {
    EXPECT_EQ(std::filesystem::file_size(rig.dir() / "SAVEGOLF.DAT"), 332u);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, EscapeMenuQuits,
                         ::testing::Values(QuitCase{"KillK", "0 esc\n0 K\n", false},
                                           QuitCase{"Killk", "0 esc\n2 k\n", false},
                                           QuitCase{"SaveS", "0 esc\n0 S\n", true},
                                           QuitCase{"Saves", "0 esc\n1 s\n", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace input_escape_menu_test
