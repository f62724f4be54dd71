// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/decoy_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/club_table.h"
#include "tests/display/screen_reading.h"
#include "tests/screens/game_screen.h"
#include "tests/support/rig.h"

namespace screens_decoy_screen_test {

using namespace testing_support;
using platform::CursorPos;

constexpr std::uint8_t kWritten = 0x0F;    // bright white: the page and its numbers
constexpr std::uint8_t kUnwritten = 0x07;  // light grey, as the mode set leaves a cell
// Screen column of the last digit for each lie, in lie order. Numbers are right-aligned in three
// cells, so the first lie's number fills columns 8 to 10.
constexpr int kDigitColumns[] = {10, 23, 36, 49, 62};
// Screen row of each club, indexed by club number. Rows 6 and 15 are skipped because the page
// leaves them without a label, so club 2 is on row 5 but club 3 on row 7.
constexpr int kClubRows[] = {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18};

// A text cell is two bytes, the character and then its attribute, so `which` is 0 or 1. Row 23,
// column 2 has its character at (23 * 80 + 2) * 2 = 3684 and its attribute at 3685.
std::uint8_t TextByte(Rig& rig, int row, int col, int which) {
  return rig.pc().Screen().Memory().Read(platform::VideoSegment::B800,
                                         static_cast<std::uint16_t>((row * 80 + col) * 2 + which));
}
std::string ScreenRow(Rig& rig, int row) {
  std::string text;
  for (int col = 0; col < 80; ++col) text += static_cast<char>(TextByte(rig, row, col, 0));
  return text;
}
std::uint8_t AttrAt(Rig& rig, int row, int col) { return TextByte(rig, row, col, 1); }
// The text must be at most 80 characters long: the subtraction is unsigned and would wrap for a
// longer one.
std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }
std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// Runs the decoy over a game screen until the keys run out, leaving it up to look at.
void ShowUntilKeysRunOut(Rig& rig, std::uint8_t skill = 1) {
  SetUpGameScreen(rig);
  rig.state().SkillLevel = skill;
  // With no Esc among the keys, the decoy can end only by the exception thrown when they run out.
  // Mode 2 afterwards shows that the text page is still up, so callers can read its cells.
  EXPECT_THROW(screens::ShowDecoyScreen(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 2);
}

TEST(DecoyScreen, PageLandmarksInBrightWhiteOnTheModesGrey) {
  Rig rig;
  ShowUntilKeysRunOut(rig);
  // The prompt "1>" fills columns 0 and 1 of row 23, which puts the cursor on column 2.
  EXPECT_EQ(rig.pc().GetCursor(), (CursorPos{23, 2}));

  const std::string top = ScreenRow(rig, 0);
  // The columns of the bars and letters are gathered into strings, so that one comparison also
  // catches a stray or missing one. Each letter stands midway between its two bars: A at 8,
  // between 2 and 14.
  std::string bars, letters;
  for (int col = 0; col < 80; ++col) {
    if (top[col] == '|') bars += std::to_string(col) + " ";
    if (top[col] >= 'A' && top[col] <= 'F') letters += std::to_string(col) + top[col] + " ";
  }
  EXPECT_EQ(bars, "2 14 15 27 28 40 41 53 54 66 67 79 ");
  EXPECT_EQ(letters, "8A 21B 34C 47D 60E 73F ");
  const std::string headings = ScreenRow(rig, 1);
  EXPECT_EQ(headings.substr(0, 12), " 1|    Start");
  EXPECT_EQ(headings.substr(20, 4), "Plan");
  EXPECT_EQ(std::string() + headings[36] + headings[49] + headings[62], "RST");
  const std::string dashes = ScreenRow(rig, 2);
  EXPECT_EQ(dashes.substr(0, 3), " 2|");
  for (const int col : kDigitColumns) EXPECT_EQ(dashes.substr(col - 2, 3), "---") << col;
  // One label for each row from 3 to 19, with a blank for rows 6, 15 and 19. The index is the row
  // less 3, so row 7 takes labels[4], the '2'.
  const std::string labels = "135 23456789 WSP ";
  for (int row = 3; row <= 19; ++row) {
    const std::string text = ScreenRow(rig, row);
    EXPECT_EQ(text.substr(0, 5), (row < 10 ? " " : "") + std::to_string(row) + "| " +
                                     labels[static_cast<std::size_t>(row - 3)])
        << "row " << row;
  }
  EXPECT_EQ(ScreenRow(rig, 20), Padded("20|  data from Tessing - Dunvale Vuruz Izid Udivazuror"));
  EXPECT_EQ(ScreenRow(rig, 21), Padded("> A1"));
  EXPECT_EQ(ScreenRow(rig, 22),
            Padded("Width: 18    Total Elements: 71    Rows: 36   Columns: 35   Exit: esc"));
  EXPECT_EQ(ScreenRow(rig, 23), Padded("1>"));
  EXPECT_EQ(ScreenRow(rig, 24), Padded(""));

  // Attributes: the full rows whole, the short rows up to their end, and the numbers.
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      // Fixed text first: rows 0 to 2, 20 and 22 are bright across all 80 columns, while the
      // others are bright only under their labels or prompt. The club numbers are added below.
      bool written =
          row <= 2 || row == 20 || row == 22 || (row <= 21 && col < 5) || (row == 23 && col < 2);
      for (std::uint8_t club = 0; club < core::kClubCount; ++club) {
        for (std::size_t lie = 0; lie < core::kLieCount; ++lie) {
          // The skill here must match the default of ShowUntilKeysRunOut, since it decides how
          // wide each number is.
          const int yards = core::ReachOf(1, club, static_cast<core::Lie>(lie)).MaxYards;
          // Only the digits are bright, not the blanks in front of them. The driver's 50 in the
          // column ending at 36 covers cells 35 and 36 and leaves 34 grey; a 0 still counts as one
          // digit.
          const int digits = yards >= 100 ? 3 : yards >= 10 ? 2 : 1;
          if (row == kClubRows[club] && col <= kDigitColumns[lie] &&
              col > kDigitColumns[lie] - digits) {
            written = true;
          }
        }
      }
      // An assertion that stops at the first wrong cell, as a shifted page could otherwise report
      // up to 2000 of them.
      ASSERT_EQ(AttrAt(rig, row, col), written ? kWritten : kUnwritten) << row << ", " << col;
    }
  }
}

TEST(DecoyScreen, ClubRowsShowTheSkillLevelsLongestShotFromEachLie) {
  // The numbers are written out here instead of being taken from ReachOf, so a wrong club table
  // fails as well as a wrong layout. Blanks are part of each expected string, which checks the
  // right alignment.
  const struct {
    std::uint8_t skill;
    std::uint8_t club;
    const char* numbers[5];  // the three cells ending at each last-digit column
  } cases[] = {
      {1, core::kDriver, {"250", "230", " 50", " 25", "  0"}},
      {2, 2, {"220", "220", "180", "150", " 12"}},   // 5 Wood
      {5, 3, {"220", "220", "110", "100", " 70"}},   // 2 Iron, read from level 4
      {0, 10, {"115", "115", "110", " 70", " 23"}},  // 9 Iron, read from level 4
      {3, core::kPutter, {" 25", " 25", "  5", " 25", " 15"}},
  };
  for (const auto& c : cases) {
    Rig rig;
    ShowUntilKeysRunOut(rig, c.skill);
    const std::string row = ScreenRow(rig, kClubRows[c.club]);
    for (std::size_t lie = 0; lie < 5; ++lie) {
      EXPECT_EQ(row.substr(static_cast<std::size_t>(kDigitColumns[lie] - 2), 3), c.numbers[lie])
          << "skill " << int{c.skill} << ", " << core::ClubName(c.club) << ", lie " << lie;
    }
  }
}

TEST(DecoyScreen, TypedCharacterTakesTheAttributeOfItsCell) {
  // The third case goes from row 23 up 20 rows to 3 and from column 2 right 8 columns to 10, the
  // last digit of the driver's first number.
  const struct {
    const char* what;
    std::string keys;  // typed after the prompt, at row 23, column 2
    int row, col;
  } cases[] = {
      {"a blank cell after the prompt", "0 x\n", 23, 2},
      {"the page text above", "0 up\n0 x\n", 22, 2},
      {"a number", Repeat("0 up\n", 20) + Repeat("0 right\n", 8) + "0 x\n", 3, 10},
  };
  for (const auto& c : cases) {
    Rig rig(c.keys);
    ShowUntilKeysRunOut(rig);
    EXPECT_EQ(TextByte(rig, c.row, c.col, 0), 'x') << c.what;
    // Typing replaces the character and leaves the attribute. Only the cell after the prompt was
    // never written by the page, so only there does the x come out grey.
    const std::uint8_t expected = c.row == 23 ? kUnwritten : kWritten;
    EXPECT_EQ(AttrAt(rig, c.row, c.col), expected) << c.what;
  }
}

TEST(DecoyScreen, KeysMoveTheCursorWithinTheScreen) {
  // Each edge case presses one key more than it needs: from row 23 the 23rd up reaches row 0 and
  // the 24th must change nothing, and from column 2 the 77th right reaches column 79. Enter
  // returns to column 0 without leaving the row.
  const struct {
    const char* what;
    std::string keys;
    CursorPos cursor;
  } cases[] = {
      {"up stops on row 0", Repeat("0 up\n", 24), {0, 2}},
      {"right stops at column 79", Repeat("0 right\n", 78), {23, 79}},
      {"left stops at column 0", Repeat("0 left\n", 3), {23, 0}},
      {"enter goes to column 0", "0 a\n0 enter\n", {23, 0}},
      {"down goes one row down", "0 down\n", {24, 2}},
      {"typing moves on", "0 a\n0 b\n", {23, 4}},
      {"other keys are ignored",
       "0 f1\n0 f9\n0 home\n0 pgdn\n0 backspace\n0 0x01\n0 0x0A\n0 0x09\n",
       {23, 2}},
  };
  for (const auto& c : cases) {
    Rig rig(c.keys);
    ShowUntilKeysRunOut(rig);  // F1 opening the help page would leave mode 2
    EXPECT_EQ(rig.pc().GetCursor(), c.cursor) << c.what;
    // Nothing is erased: the prompt stays.
    EXPECT_EQ(ScreenRow(rig, 23).substr(0, 2), "1>") << c.what;
  }
}

TEST(DecoyScreen, DownOnTheLastRowScrollsThePageUp) {
  // The first down moves from row 23 to 24; the second finds no row below and scrolls instead.
  // Every line then stands one row higher, the prompt on 22, and the cursor keeps its place.
  Rig rig("0 down\n0 down\n");
  ShowUntilKeysRunOut(rig);
  EXPECT_EQ(rig.pc().GetCursor(), (CursorPos{24, 2}));
  EXPECT_EQ(ScreenRow(rig, 0).substr(0, 12), " 1|    Start");
  EXPECT_EQ(ScreenRow(rig, 2).substr(0, 5), " 3| 1");
  EXPECT_EQ(ScreenRow(rig, 21),
            Padded("Width: 18    Total Elements: 71    Rows: 36   Columns: 35   Exit: esc"));
  EXPECT_EQ(ScreenRow(rig, 22), Padded("1>"));
  EXPECT_EQ(ScreenRow(rig, 24), Padded(""));
}

TEST(DecoyScreen, EscBringsBackTheIdenticalGameScreen) {
  // The keys before Esc alter the page and move its cursor, so the comparison below would show any
  // trace left on the game screen. The y after Esc must stay unread.
  Rig rig("0 x\n2 down\n0 f1\n0 left\n0 f9\n5 esc\n0 y\n");
  SetUpGameScreen(rig);
  rig.state().SkillLevel = 2;
  const VideoSnapshot picture = Snapshot(rig.pc());
  const CursorPos cursor = rig.pc().GetCursor();

  screens::ShowDecoyScreen(rig.ctx());

  EXPECT_TRUE(Snapshot(rig.pc()) == picture);
  EXPECT_EQ(rig.pc().GetCursor(), cursor);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_EQ(rig.pc().Screen().Palette(), 1);
  EXPECT_EQ(rig.pc().Screen().Background(), 1);
  // Esc was the last key taken; the next one still waits for the game.
  EXPECT_EQ(rig.pc().DirectConsoleInput(), std::optional<std::uint8_t>('y'));
}

TEST(DecoyScreen, DoesNothingWhileTheEscapeMenuIsUp) {
  Rig rig("0 esc\n");
  SetUpGameScreen(rig);
  rig.state().EscMenuActive = 0xFF;
  const VideoSnapshot picture = Snapshot(rig.pc());
  // The saved screen is compared too, since an unchanged picture alone would not show that the
  // decoy left it alone.
  const auto saveBefore = rig.state().ScreenSave;

  screens::ShowDecoyScreen(rig.ctx());

  EXPECT_TRUE(Snapshot(rig.pc()) == picture);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_TRUE(rig.state().ScreenSave == saveBefore);
  // The Esc is still waiting, so the call returned without taking a key.
  EXPECT_FALSE(rig.KeysExhausted());
}

}  // namespace screens_decoy_screen_test
