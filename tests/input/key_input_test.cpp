// SPDX-License-Identifier: GPL-3.0-or-later
// The key reader with its blinking marker, and the key poller.
#include "input/key_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace input_key_input_test {

using testing_support::Rig;

// A rig on the 320 x 200 screen, as the title questions have it.
void OnGraphicsScreen(Rig& rig) {
  rig.build() = core::Golf320Profile();
  rig.pc().SetVideoMode(4);
  rig.pc().SetBackground(1);
  rig.pc().SelectPalette(1);
  rig.state().PaletteMemory = 1;
}

struct WaitCase {
  int emptyChecks;   // keyboard checks that find nothing before the key
  int ticks;         // TickCounter afterwards
  bool markerShown;  // the key came while the marker was up
};

class GetKeyWait : public ::testing::TestWithParam<WaitCase> {};

// Each half of the blink waits 49,152 turns and then checks the keyboard once;
// TickCounter counts one at the start of each blink and one after each half.
TEST_P(GetKeyWait, BlinksTheMarkerAndCountsTicks) {
  const WaitCase& c = GetParam();
  Rig rig(std::to_string(c.emptyChecks) + " a\n");
  OnGraphicsScreen(rig);
  rig.pc().SetCursor(18, 35);
  const platform::Turns start = rig.pc().Now();

  EXPECT_EQ(input::GetKey(rig.ctx()), 'a');

  const platform::Turns checks = static_cast<platform::Turns>(c.emptyChecks) + 1;
  const platform::Turns waited = rig.pc().Now() - start;
  EXPECT_GE(waited, checks * input::kMarkerHalfPeriodTurns);
  EXPECT_LT(waited, (checks + 1) * input::kMarkerHalfPeriodTurns);
  EXPECT_EQ(rig.state().TickCounter, c.ticks);
  EXPECT_EQ(rig.pc().Screen().GetCursor(), (platform::CursorPos{18, 35}));
  EXPECT_EQ(testing_support::ScreenText(rig.pc(), 18, 35, 1), c.markerShown ? "\x16" : " ");
}

INSTANTIATE_TEST_SUITE_P(Checks, GetKeyWait,
                         ::testing::Values(WaitCase{0, 2, true}, WaitCase{1, 3, false},
                                           WaitCase{2, 5, true}, WaitCase{5, 9, false},
                                           WaitCase{10, 17, true}),
                         [](const auto& test) {
                           return "After" + std::to_string(test.param.emptyChecks) + "EmptyChecks";
                         });

TEST(GetKey, TwoQuickKeysLeaveTheSecondWaiting) {
  Rig rig("0 a\n0 b\n");
  OnGraphicsScreen(rig);
  EXPECT_EQ(input::GetKey(rig.ctx()), 'a');
  EXPECT_FALSE(rig.KeysExhausted());
  EXPECT_EQ(rig.pc().DirectConsoleInput(), std::optional<std::uint8_t>('b'));
}

struct ValueCase {
  const char* name;
  const char* script;
  std::uint8_t value;
};

class GetKeyValue : public ::testing::TestWithParam<ValueCase> {};

// One call takes every key of the script: F1 and F9 never answer (the help page
// ends at any key, the spreadsheet at Esc), extended keys come as 80h + scan code,
// Esc comes back as 27.
TEST_P(GetKeyValue, ReturnsTheAnswer) {
  Rig rig(GetParam().script);
  OnGraphicsScreen(rig);
  rig.pc().SetCursor(18, 35);
  EXPECT_EQ(input::GetKey(rig.ctx()), GetParam().value);
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_EQ(rig.pc().Screen().Palette(), 1);
  EXPECT_EQ(rig.pc().Screen().GetCursor(), (platform::CursorPos{18, 35}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GetKeyValue,
    ::testing::Values(ValueCase{"Letter", "0 y\n", 'y'}, ValueCase{"Esc", "0 esc\n", 27},
                      ValueCase{"Enter", "0 enter\n", 13}, ValueCase{"UpArrow", "0 up\n", 0xC8},
                      ValueCase{"DownArrowAfterThreeChecks", "3 down\n", 0xD0},
                      ValueCase{"AfterTheSpreadsheet", "0 f9\n0 esc\n2 y\n", 'y'},
                      ValueCase{"AfterTheHelpPage", "1 f1\n0 q\n0 y\n", 'y'},
                      ValueCase{"AfterSeveralHotKeys", "0 f1\n0 f1\n0 f9\n0 x\n0 esc\n0 3\n", '3'}),
    [](const auto& test) { return std::string(test.param.name); });

struct PollCase {
  const char* name;
  const char* script;
  std::vector<std::optional<std::uint8_t>> results;  // of successive calls
};

class PollKeyCalls : public ::testing::TestWithParam<PollCase> {};

TEST_P(PollKeyCalls, ReturnsKeysWithoutWaiting) {
  Rig rig(GetParam().script);
  OnGraphicsScreen(rig);
  for (std::size_t i = 0; i < GetParam().results.size(); ++i) {
    EXPECT_EQ(input::PollKey(rig.ctx()), GetParam().results[i]) << "call " << i;
  }
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().TickCounter, 0) << "callers of PollKey count their own ticks";
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
}

constexpr std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Keys, PollKeyCalls,
    ::testing::Values(PollCase{"UpArrow", "0 up\n", {0xC8}},
                      PollCase{"LeftArrow", "0 left\n", {0xCB}},
                      PollCase{"RightArrow", "0 right\n", {0xCD}},
                      PollCase{"Space", "0 space\n", {' '}},
                      PollCase{"LetterAfterTwoEmptyPolls", "2 c\n", {none, none, 'c'}},
                      // The spreadsheet takes what is typed on it until Esc.
                      PollCase{"AfterTheSpreadsheet", "0 f9\n0 c\n0 esc\n1 c\n", {none, 'c'}},
                      // The help page takes its own key ('q') to end.
                      PollCase{"AfterTheHelpPage", "0 f1\n0 q\n1 c\n", {none, 'c'}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace input_key_input_test
