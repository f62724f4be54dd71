// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen's lines and its four questions.
#include "game/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/build_profile.h"
#include "tests/game/fixture_course.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace game_title_screen_test {

using testing_support::KeysUsedUp;
using testing_support::Rig;

// Runs game::ShowTitle with scripted keys and reads the result back from the screen text and the
// game state. Most scripts stop short on purpose: KeysUsedUp then freezes the title at the
// question it is waiting on, which QuestionLine reads. Only an accepted player count lets
// ShowTitle return, with the state set for the first player on hole 1.
const std::string kMusic = "Do you want music included? ";
// Padded to 28 characters like the other questions, so that drawing it over a longer one leaves no
// old letters behind; its own text is only 25 long.
const std::string kSkill = "Skill? (1 to 4; 1 is pro)   ";
const std::string kPractice = " Do you need some practice? ";
const std::string kPlayers = "Number of Players? (1 to 9) ";

// Row 18, columns 7 to 34: the full width of a question, blanks included, so leftovers of an
// earlier question would show up in the comparison.
std::string QuestionLine(Rig& rig) { return testing_support::ScreenText(rig.pc(), 18, 7, 28); }

// Runs the title screen until it asks for a key the script does not hold.
void ShowTitleUntilKeysRunOut(Rig& rig) {
  rig.build() = core::Golf320Profile();
  EXPECT_THROW(game::ShowTitle(rig.ctx()), KeysUsedUp);
}

TEST(ShowTitle, DrawsItsLinesOnTheTitlePalette) {
  Rig rig("");
  game_test::WriteFixtureCourse(rig, {0});
  ShowTitleUntilKeysRunOut(rig);
  const platform::Pc& pc = rig.pc();
  EXPECT_EQ(pc.Screen().GetMode(), 4);
  EXPECT_EQ(pc.Screen().Background(), 1);
  EXPECT_EQ(pc.Screen().Palette(), 1);
  EXPECT_EQ(rig.state().PaletteMemory, 1);
  EXPECT_EQ(rig.state().CourseFileMissing, 0);
  // The title picture goes into the same Map buffer that holds a hole during play.
  EXPECT_EQ(rig.state().Map, game_test::FixtureHole(0));
  EXPECT_EQ(testing_support::ScreenText(pc, 10, 15, 12), "MERLOW, KESH");
  EXPECT_EQ(testing_support::ScreenText(pc, 12, 15, 12), "South Course");
  EXPECT_EQ(testing_support::ScreenText(pc, 14, 15, 12), "Site of 1969");
  EXPECT_EQ(testing_support::ScreenText(pc, 16, 13, 16), "ZTA Championship");
  EXPECT_EQ(testing_support::ScreenText(pc, 22, 10, 23), "F1 = Help    Esc = Exit");
  // The length comes from the notice itself, so its wording can change without touching this line,
  // but it must still start at column 9.
  EXPECT_EQ(testing_support::ScreenText(pc, 24, 9, static_cast<int>(game::kTitleNotice.size())),
            game::kTitleNotice);
  EXPECT_EQ(QuestionLine(rig), kMusic);
  // The cursor waits just past the question: column 7 plus 28 characters is 35. The extra
  // parentheses keep the macro from splitting the braces at the comma.
  EXPECT_EQ(pc.Screen().GetCursor(), (platform::CursorPos{18, 35}));
}

struct AnswerCase {
  const char* name;
  const char* script;
  const std::string* questionLeft;  // the question waiting when the keys run out
  std::uint8_t music, skill;
};

class TitleAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Answers that do not fit the question ask it again; an answer once given stands.
TEST_P(TitleAnswers, AskTheRightQuestionNext) {
  const AnswerCase& c = GetParam();
  // No course file is written here, so the questions have to work without the title picture.
  Rig rig(c.script);
  ShowTitleUntilKeysRunOut(rig);
  EXPECT_EQ(QuestionLine(rig), *c.questionLeft);
  EXPECT_EQ(rig.state().MusicFlag, c.music);
  EXPECT_EQ(rig.state().SkillLevel, c.skill);
  // No script here gets a player count accepted, so both player fields must still be 0, even after
  // a refused 0 or letter.
  EXPECT_EQ(rig.state().PlayerCount, 0);
  EXPECT_EQ(rig.state().CurrentPlayer, 0);
}

// At the music question y or Y is stored as 'y', and the other keys tried, Enter and an arrow,
// count as no. The skill question is stricter: 0, 5 and x are refused one after another and the 4
// that follows is stored as the number 4, not as a character.
INSTANTIATE_TEST_SUITE_P(
    Questions, TitleAnswers,
    ::testing::Values(
        AnswerCase{"YesToMusic", "0 y\n", &kSkill, 'y', 0},
        AnswerCase{"CapitalYesToMusic", "0 Y\n", &kSkill, 'y', 0},
        AnswerCase{"EnterIsNoToMusic", "0 enter\n", &kSkill, 'n', 0},
        AnswerCase{"ArrowIsNoToMusic", "0 up\n", &kSkill, 'n', 0},
        AnswerCase{"SkillZeroAskedAgain", "0 y\n0 0\n", &kSkill, 'y', 0},
        AnswerCase{"SkillFiveAskedAgain", "0 y\n0 5\n", &kSkill, 'y', 0},
        AnswerCase{"SkillLetterAskedAgain", "0 y\n0 x\n", &kSkill, 'y', 0},
        AnswerCase{"SkillFourAfterWrongAnswers", "0 y\n0 0\n0 5\n0 x\n0 4\n", &kPractice, 'y', 4},
        AnswerCase{"SkillOne", "0 n\n0 1\n", &kPractice, 'n', 1},
        AnswerCase{"NoPractice", "0 n\n0 2\n0 n\n", &kPlayers, 'n', 2},
        AnswerCase{"PlayersZeroOrLetterAskedAgain", "0 n\n0 2\n0 n\n0 0\n0 x\n", &kPlayers, 'n', 2},
        // F1 during a question brings the title back with the question open.
        AnswerCase{"HelpDuringSkillKeepsTheQuestion", "0 y\n0 f1\n0 q\n", &kSkill, 'y', 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ShowTitle, AcceptedPlayerCountStartsTheRoundAtHoleOne) {
  Rig rig("0 n\n0 3\n0 n\n0 0\n0 9\n");
  rig.build() = core::Golf320Profile();
  // Called without EXPECT_THROW: the 0 is refused, the 9 accepted, and ShowTitle must then return
  // without asking for another key.
  game::ShowTitle(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().PlayerCount, 9);
  EXPECT_EQ(rig.state().SkillLevel, 3);
  EXPECT_EQ(rig.state().CurrentPlayer, 1);
  EXPECT_EQ(rig.state().HoleNumber, 1);
  EXPECT_EQ(rig.state().HoleFile.DottedName(), "HOLE01.DAT");
  // The title's palette is still the remembered one; ShowTitle does not reset it for the hole.
  EXPECT_EQ(rig.state().PaletteMemory, 1);
}

}  // namespace game_title_screen_test
