// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the quit path and the exit step.
#include "game/run_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/build_profile.h"
#include "core/session.h"
#include "display/screen.h"
#include "host/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "tests/game/fixture_course.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_dir.h"

namespace game_run_game_test {

using testing_support::KeysUsedUp;
using testing_support::Rig;

// Plays whole games through game::RunGame with scripted keys, then checks the state, the screen
// mode and the files left behind. The course files have to be written before the run, and the
// answers are taken in the order music, skill, practice, players. Esc and the host's HostQuit both
// end inside RunGame, which returns normally in text mode. A Rig whose keys run out throws
// KeysUsedUp instead, and that passes out of RunGame with the question still on the screen to be
// read.
struct EscCase {
  const char* name;
  const char* script;
  std::uint8_t music, skill;
};

class EscAtQuestion : public ::testing::TestWithParam<EscCase> {};

TEST_P(EscAtQuestion, QuitsInTextModeWithoutSaving) {
  const EscCase& c = GetParam();
  Rig rig(c.script);
  rig.build() = core::Golf320Profile();
  game_test::WriteFixtureCourse(rig, {0, 1});
  // Returning at all is part of the check: an exception leaving RunGame on Esc would fail the
  // test.
  game::RunGame(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  // Mode 2 is the PC's 80-column text mode; golf320's title runs in graphics mode 4.
  EXPECT_EQ(rig.pc().Screen().GetMode(), 2);
  EXPECT_EQ(rig.state().MusicFlag, c.music);
  EXPECT_EQ(rig.state().SkillLevel, c.skill);
  EXPECT_EQ(rig.state().PlayerCount, 0);
  EXPECT_EQ(rig.state().HoleNumber, 0) << "the round never started";
  EXPECT_FALSE(std::filesystem::exists(rig.dir() / "SAVEGOLF.DAT"));
}

// Answers given before Esc stand. In the last case n, 1 and n settle music, skill and practice, 0
// is refused as a player count and the question is asked again, so Esc still arrives there with
// skill 1 and PlayerCount 0.
INSTANTIATE_TEST_SUITE_P(Questions, EscAtQuestion,
                         ::testing::Values(EscCase{"AtMusic", "0 esc\n", 'n', 0},
                                           EscCase{"AtSkill", "0 y\n5 esc\n", 'y', 0},
                                           EscCase{"AtPractice", "0 y\n0 3\n0 esc\n", 'y', 3},
                                           EscCase{"AtPlayersAfterZero",
                                                   "0 n\n0 1\n0 n\n0 0\n0 esc\n", 'n', 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RunGame, MissingTitlePictureLeavesTheInitialMapUnderTheQuestions) {
  Rig rig("");
  rig.build() = core::Golf320Profile();
  // Hole 0 is the title picture, so a course of hole 1 alone has no file for it.
  game_test::WriteFixtureCourse(rig, {1});
  EXPECT_THROW(game::RunGame(rig.ctx()), KeysUsedUp);
  core::MapBuffer initial{};
  display::Cga320Screen().InitialMap(initial);
  EXPECT_EQ(rig.state().Map, initial);
  // 0xFF marks a failed load; the flag is 0 once a picture has loaded.
  EXPECT_EQ(rig.state().CourseFileMissing, 0xFF);
  EXPECT_EQ(testing_support::ScreenText(rig.pc(), 10, 15, 12), "MERLOW, KESH");
  EXPECT_EQ(testing_support::ScreenText(rig.pc(), 18, 7, 28), "Do you want music included? ");
}

TEST(RunGame, MissingTitlePictureStillPlaysTheRound) {
  // The answers, then the Putter's shortest putt from a tee on the cup (no cell at
  // 2 yards a cell), which is holed, and the card's key.
  Rig rig(
      "0 n\n0 2\n0 n\n0 1\n1 right\n0 down\n0 down\n0 down\n0 down\n0 down\n0 down\n"
      "0 enter\n1 space\n1 space\n0 space\n");
  rig.build() = core::Golf320Profile();
  game_test::WriteFixtureCourse(rig, {1}, game_test::Tee::OnTheCup);
  game::RunGame(rig.ctx());
  // Had the missing hole 2 asked for a key, the run would have ended in KeysUsedUp, so this also
  // shows that the round closes without one.
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().HoleNumber, 2) << "hole 1 was played, hole 2 is missing";
  EXPECT_EQ(rig.pc().Screen().GetMode(), 2);
}

// The host ending the session (window closed, scripted keys used up) is a quit
// path too: the game unwinds and ends in text mode.
struct SessionCase {
  const char* name;
  const char* script;
  int hole;  // HoleNumber when the host ended the session
};

class HostEndsSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(HostEndsSession, EndsInTextMode) {
  testing_support::TempDir dir;
  game_test::WriteFixtureCourse(dir.path(), {0, 1});
  std::string error;
  auto script = platform::ParseKeyScript(GetParam().script, error);
  // An empty script has to parse as a script without keys, not as an error, or
  // BeforeTheFirstAnswer would stop here.
  ASSERT_TRUE(script) << error;
  // The session is built by hand because a Rig throws KeysUsedUp at this point, which RunGame lets
  // through; HostQuit is the exception it turns into a normal return.
  platform::ScriptedKeys keys(*script, [] { throw platform::HostQuit{}; });
  host::HeadlessHost host(keys);
  core::Session session(core::Golf320Profile(), host, {dir.path().string(), {}});
  game::RunGame(session.Ctx());
  EXPECT_TRUE(keys.Exhausted());
  EXPECT_EQ(session.State().HoleNumber, GetParam().hole);
  EXPECT_EQ(session.Pc().Screen().GetMode(), 2);
}

// HoleNumber turns from 0 to 1 only when the player count is accepted, so the third script needs
// its four answers.
INSTANTIATE_TEST_SUITE_P(Sessions, HostEndsSession,
                         ::testing::Values(SessionCase{"BeforeTheFirstAnswer", "", 0},
                                           SessionCase{"AtTheSkillQuestion", "0 y\n", 0},
                                           SessionCase{"OnTheFirstHole", "0 n\n0 2\n0 n\n0 1\n",
                                                       1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace game_run_game_test
