// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game through the game flow: a save from the escape menu during a turn,
// the next start going straight into that turn, a round that is over, and saved
// games that cannot be resumed.
#include "savegame/saved_game.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/hole_file_digits.h"
#include "game/round.h"
#include "game/run_game.h"
#include "input/quit_path.h"
#include "savegame/saved_game_check.h"
#include "tests/game/fixture_course.h"
#include "tests/support/case_names.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace game_saved_game_test {

using testing_support::PrintTo;

namespace fs = std::filesystem;
using testing_support::KeysUsedUp;
using testing_support::Rig;

// A file of `size` bytes, zero but for the fields given: hole, player, players,
// skill and the cup (low byte first).
std::vector<std::uint8_t> SavedGameFile(std::size_t size, std::uint8_t hole, std::uint8_t player,
                                        std::uint8_t players, std::uint8_t skill,
                                        std::uint16_t cup) {
  std::vector<std::uint8_t> bytes(size, 0);
  const auto put = [&bytes](std::size_t at, std::uint8_t value) {
    if (at < bytes.size()) bytes[at] = value;
  };
  put(324, hole);
  put(325, player);
  put(326, 'n');
  put(327, players);
  put(328, skill);
  put(329, 2);
  put(330, static_cast<std::uint8_t>(cup & 0xFF));
  put(331, static_cast<std::uint8_t>(cup >> 8));
  return bytes;
}

struct SaveCase {
  const char* name;
  std::uint8_t hole, player, players;
};

class SaveAndResume : public ::testing::TestWithParam<SaveCase> {};

// Esc and "s" on the shot panel of a turn; then a fresh start with that file. An
// earlier player's pin and wind on the hole are one the new start could not draw
// again from its TickCounter of 0 (candidate 0, calm).
TEST_P(SaveAndResume, TheNextStartPlaysTheSavedTurnFromTheTee) {
  const SaveCase& c = GetParam();
  const core::MapOffset cup = game_test::FixtureCups(c.hole)[2];
  const core::MapOffset earlierHolesCup = game_test::FixtureCups(c.hole - 1)[1];

  Rig saving("1 esc\n0 s\n");
  game_test::WriteFixtureCourse(saving, {c.hole});
  core::GameState& s = saving.state();
  s.MusicFlag = 'y';
  s.SkillLevel = 3;
  s.PlayerCount = c.players;
  s.CurrentPlayer = c.player;
  s.HoleNumber = c.hole;
  core::SetHoleFileDigits(s, static_cast<char>('0' + c.hole / 10),
                          static_cast<char>('0' + c.hole % 10));
  for (std::size_t i = 0; i < s.ScoreTable.size(); ++i) {
    s.ScoreTable[i] = static_cast<std::uint8_t>(i % 7 + 1);
  }
  // Player 1 has drawn this hole's pin; on player 1's own turn the cup is still
  // the last hole's.
  s.CupPosition = c.player > 1 ? cup : earlierHolesCup;
  s.WindIndex = c.player > 1 ? 3 : 1;
  const auto scores = s.ScoreTable;

  EXPECT_THROW(game::PlayRound(saving.ctx()), input::QuitGame);
  const std::vector<std::uint8_t> file = testing_support::ReadBytes(saving.dir() / "SAVEGOLF.DAT");
  ASSERT_EQ(file.size(), 332u);
  EXPECT_TRUE(std::equal(scores.begin(), scores.end(), file.begin()));
  EXPECT_EQ(file[324], c.hole);
  EXPECT_EQ(file[325], c.player);
  EXPECT_EQ(file[326], 'y');
  EXPECT_EQ(file[327], c.players);
  EXPECT_EQ(file[328], 3);
  // Player 1's turn has drawn the hole's wind; the cup kept is still the last hole's.
  EXPECT_EQ(file[329], s.WindIndex);
  if (c.player > 1) {
    EXPECT_EQ(s.WindIndex, 3);
  }
  EXPECT_EQ(file[330] | file[331] << 8, c.player > 1 ? cup : earlierHolesCup);

  Rig resuming("");
  game_test::WriteFixtureCourse(resuming, {0, c.hole});
  resuming.WriteFile("SAVEGOLF.DAT", file);
  EXPECT_THROW(game::RunGame(resuming.ctx()), KeysUsedUp) << "the panel waits for a key";
  const core::GameState& r = resuming.state();
  EXPECT_FALSE(fs::exists(resuming.dir() / "SAVEGOLF.DAT"));
  const std::string digits{static_cast<char>('0' + c.hole / 10),
                           static_cast<char>('0' + c.hole % 10)};
  EXPECT_EQ(r.HoleFile.DottedName(), "HOLE" + digits + ".DAT");
  EXPECT_EQ(r.Map[core::trailer::kHoleNumber], digits[0]) << "no title: the hole is loaded";
  EXPECT_EQ(r.Map[core::trailer::kHoleNumber + 1], digits[1]);
  EXPECT_EQ(r.PaletteMemory, 0);
  EXPECT_EQ(r.HoleNumber, c.hole);
  EXPECT_EQ(r.CurrentPlayer, c.player);
  EXPECT_EQ(r.PlayerCount, c.players);
  EXPECT_EQ(r.MusicFlag, 'y');
  EXPECT_EQ(r.SkillLevel, 3);
  EXPECT_EQ(r.ScoreTable, scores);
  EXPECT_EQ(r.BallPosition, game_test::kFixtureTee);
  EXPECT_EQ(r.StrokeNumber, 1);
  if (c.player > 1) {
    EXPECT_EQ(r.CupPosition, cup);
    EXPECT_EQ(r.WindIndex, 3);
  }
  EXPECT_EQ(r.KeptCupPosition, c.player > 1 ? cup : earlierHolesCup);
  EXPECT_EQ(r.Map[r.CupPosition], 0x70) << "the flag stands at the cup";
}

INSTANTIATE_TEST_SUITE_P(Turns, SaveAndResume,
                         ::testing::Values(SaveCase{"ThreePlayersPlayer2OnHole7", 7, 2, 3},
                                           SaveCase{"OnePlayerOnHole12", 12, 1, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// Two players; player 1 holes out on hole 4 (its tee is its cup, and a putt of no
// length stays there) and saves at the card, whose turn has passed to player 2.
// The file keeps the pin player 1 played to, not the one player 1's turn began
// with (hole 3's), and player 2 resumes to the same flag.
TEST(SavedGame, ASaveAtTheCardKeepsThePinOfTheNextTurnOnTheHole) {
  std::string keys = "1 right\n";  // the Putter: Right to the 6 Iron, then Down six times
  for (int down = 0; down < 6; ++down) keys += "0 down\n";
  keys += "0 enter\n1 space\n1 space\n1 esc\n0 s\n";
  Rig saving(keys);
  game_test::WriteFixtureCourse(saving, {4}, game_test::Tee::OnTheCup);
  core::GameState& s = saving.state();
  s.MusicFlag = 'n';
  s.SkillLevel = 2;
  s.PlayerCount = 2;
  s.CurrentPlayer = 1;
  s.HoleNumber = 4;
  core::SetHoleFileDigits(s, '0', '4');
  s.CupPosition = game_test::FixtureCups(3)[1];  // left by hole 3
  EXPECT_THROW(game::PlayRound(saving.ctx()), input::QuitGame);
  const core::MapOffset pin = game_test::FixtureCups(4)[0];
  ASSERT_EQ(s.CurrentPlayer, 2) << "saved at the card";
  ASSERT_EQ(s.ScoreTable[3 * 2 + 1], 1) << "player 1 holed out in one";
  const std::vector<std::uint8_t> file = testing_support::ReadBytes(saving.dir() / "SAVEGOLF.DAT");
  ASSERT_EQ(file.size(), 332u);
  EXPECT_EQ(file[330] | file[331] << 8, pin);

  Rig resuming("");
  game_test::WriteFixtureCourse(resuming, {0, 4}, game_test::Tee::OnTheCup);
  resuming.WriteFile("SAVEGOLF.DAT", file);
  EXPECT_THROW(game::RunGame(resuming.ctx()), KeysUsedUp);
  const core::GameState& r = resuming.state();
  EXPECT_EQ(r.HoleNumber, 4);
  EXPECT_EQ(r.CurrentPlayer, 2);
  EXPECT_EQ(r.CupPosition, pin);
  EXPECT_EQ(r.Map[pin] & 0x7F, 0x70) << "the flag stands where player 1 played to";
}

struct OverCase {
  const char* name;
  std::vector<std::uint8_t> file;
};

class RoundOver : public ::testing::TestWithParam<OverCase> {};

// A round saved after its last card, or during practice, ends at once: no key is
// asked for, the screen is back in text mode and the file is gone.
TEST_P(RoundOver, EndsAtOnceInTextMode) {
  Rig rig("");
  game_test::WriteFixtureCourse(rig, {0, 1});
  rig.WriteFile("SAVEGOLF.DAT", GetParam().file);
  game::RunGame(rig.ctx());
  EXPECT_GE(rig.state().HoleNumber, 19);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 2);
  EXPECT_FALSE(fs::exists(rig.dir() / "SAVEGOLF.DAT"));
  EXPECT_FALSE(fs::exists(rig.dir() / "SAVEGOLF.BAD"));
  EXPECT_EQ(rig.notes().SavedGameFault, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RoundOver,
    ::testing::Values(OverCase{"Hole19", SavedGameFile(332, 19, 1, 2, 2, 0)},
                      OverCase{"Hole19OtherwiseZero", SavedGameFile(332, 19, 0, 0, 0, 0)},
                      OverCase{"PracticeHole99", SavedGameFile(332, 99, 0, 0, 1, 0)},
                      // The reader takes 360 bytes and uses the first 332.
                      OverCase{"Hole19In400Bytes", SavedGameFile(400, 19, 1, 1, 1, 0xFFFF)}),
    [](const auto& test) { return std::string(test.param.name); });

struct BadCase {
  const char* name;
  std::vector<std::uint8_t> file;
  savegame::SavedGameFault fault;
  std::uint16_t value;
  const char* named;  // in the message
};

class BadSavedGame : public ::testing::TestWithParam<BadCase> {};

// A saved game that cannot be resumed is set aside whole as SAVEGOLF.BAD,
// replacing an older one, the fault is kept for the message, and the title asks
// its first question as usual.
TEST_P(BadSavedGame, IsSetAsideAndTheTitleRuns) {
  const BadCase& c = GetParam();
  Rig rig("");
  game_test::WriteFixtureCourse(rig, {0, 1});
  rig.WriteFile("SAVEGOLF.DAT", c.file);
  rig.WriteFile("SAVEGOLF.BAD", {1, 2, 3});
  EXPECT_THROW(game::RunGame(rig.ctx()), KeysUsedUp);

  EXPECT_EQ(testing_support::ScreenText(rig.pc(), 18, 7, 28), "Do you want music included? ");
  EXPECT_FALSE(fs::exists(rig.dir() / "SAVEGOLF.DAT"));
  EXPECT_EQ(testing_support::ReadBytes(rig.dir() / "SAVEGOLF.BAD"), c.file);
  const core::GameState& s = rig.state();
  EXPECT_EQ(s.HoleNumber, 0) << "nothing of the file was taken";
  EXPECT_EQ(s.PlayerCount, 0);
  const core::RunNotes& notes = rig.notes();
  EXPECT_EQ(notes.SavedGameFault, static_cast<std::uint8_t>(c.fault));
  EXPECT_EQ(notes.SavedGameFaultValue, c.value);
  EXPECT_EQ(notes.SavedGameSetAside, 0xFF);
  const std::string report = savegame::SavedGameReport(
      s, notes, "data/SAVEGOLF.DAT",
      rig.pc().Files().WhyNotOpened(platform::Fcb::Named(savegame::kTakenSaveName)));
  EXPECT_EQ(report.rfind("data/SAVEGOLF.DAT", 0), 0u) << report;
  EXPECT_NE(report.find(c.named), std::string::npos) << report;
  EXPECT_NE(report.find("kept as SAVEGOLF.BAD"), std::string::npos) << report;
}

using Fault = savegame::SavedGameFault;

INSTANTIATE_TEST_SUITE_P(
    Files, BadSavedGame,
    ::testing::Values(
        BadCase{"Empty",
                {},
                Fault::HoleNumber,
                0,
                "holds 0 bytes; the rest was taken as zero, so HoleNumber is 0"},
        BadCase{"ShortOfItsHole", std::vector<std::uint8_t>(100, 1), Fault::HoleNumber, 0,
                "holds 100 bytes; the rest was taken as zero, so HoleNumber is 0"},
        BadCase{"ShortOfItsPlayers", SavedGameFile(326, 3, 1, 1, 1, 0), Fault::PlayerCount, 0,
                "holds 326 bytes; the rest was taken as zero, "
                "so PlayerCount is 0, not 1-9"},
        BadCase{"ShortOfItsSkill", SavedGameFile(328, 3, 1, 1, 1, 0), Fault::SkillLevel, 0,
                "holds 328 bytes; the rest was taken as zero, "
                "so SkillLevel is 0"},
        BadCase{"TooLarge", std::vector<std::uint8_t>(1024 * 1024 + 1, 3), Fault::NotReadable, 0,
                "cannot be read as a saved game (it is larger than 1 MiB)"},
        BadCase{"HoleZero", SavedGameFile(332, 0, 1, 1, 1, 0), Fault::HoleNumber, 0,
                "HoleNumber is 0"},
        BadCase{"NoPlayers", SavedGameFile(332, 3, 1, 0, 1, 0), Fault::PlayerCount, 0,
                "PlayerCount is 0"},
        BadCase{"TenPlayers", SavedGameFile(332, 3, 1, 10, 1, 0), Fault::PlayerCount, 10,
                "PlayerCount is 10"},
        BadCase{"PlayerZero", SavedGameFile(332, 3, 0, 2, 1, 0), Fault::CurrentPlayer, 0,
                "CurrentPlayer is 0"},
        BadCase{"PlayerFourOfThree", SavedGameFile(332, 3, 4, 3, 1, 0), Fault::CurrentPlayer, 4,
                "CurrentPlayer is 4, not 1-3"},
        BadCase{"SkillZero", SavedGameFile(332, 3, 1, 1, 0, 0), Fault::SkillLevel, 0,
                "SkillLevel is 0"},
        BadCase{"SkillFive", SavedGameFile(332, 3, 1, 1, 5, 0), Fault::SkillLevel, 5,
                "SkillLevel is 5"},
        BadCase{"CupJustOffTheMap", SavedGameFile(332, 3, 2, 2, 1, 64000), Fault::KeptCupPosition,
                64000, "KeptCupPosition is 64000"},
        BadCase{"CupFFFF", SavedGameFile(360, 3, 2, 2, 1, 0xFFFF), Fault::KeptCupPosition, 0xFFFF,
                "KeptCupPosition is 65535"}),
    [](const auto& test) { return std::string(test.param.name); });

struct ShortCase {
  const char* name;
  std::size_t size;
  std::uint8_t wind;    // as resumed
  core::MapOffset cup;  // as resumed
};

class ShortSavedGame : public ::testing::TestWithParam<ShortCase> {};

// A file that ends early is resumed with its missing bytes taken as zero, when
// what is there can be played; the file is gone and the note names its size.
TEST_P(ShortSavedGame, IsResumedWithTheRestTakenAsZero) {
  const ShortCase& c = GetParam();
  Rig rig("");
  game_test::WriteFixtureCourse(rig, {0, 3});
  rig.WriteFile("SAVEGOLF.DAT", SavedGameFile(c.size, 3, 2, 2, 4, 0x0105));
  EXPECT_THROW(game::RunGame(rig.ctx()), KeysUsedUp) << "the panel waits for a key";
  const core::GameState& s = rig.state();
  EXPECT_EQ(rig.notes().SavedGameFault, 0);
  EXPECT_EQ(s.HoleNumber, 3);
  EXPECT_EQ(s.CurrentPlayer, 2);
  EXPECT_EQ(s.SkillLevel, 4);
  EXPECT_EQ(s.WindIndex, c.wind);
  EXPECT_EQ(s.CupPosition, c.cup) << "player 2 plays to the cup as read";
  EXPECT_EQ(s.BallPosition, game_test::kFixtureTee);
  EXPECT_FALSE(fs::exists(rig.dir() / "SAVEGOLF.DAT"));
  EXPECT_FALSE(fs::exists(rig.dir() / "SAVEGOLF.BAD"));
  EXPECT_EQ(
      savegame::SavedGameReport(s, rig.notes(), "data/SAVEGOLF.DAT"),
      "data/SAVEGOLF.DAT holds " + std::to_string(c.size) + " bytes; the rest was taken as zero");
}

INSTANTIATE_TEST_SUITE_P(Files, ShortSavedGame,
                         ::testing::Values(ShortCase{"NoCupHighByte", 331, 2, 0x0005},
                                           ShortCase{"NoCup", 330, 2, 0},
                                           ShortCase{"NoWindNorCup", 329, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// The highest values that are in range are resumed: the last hole, the ninth of
// nine players, skill 4, the map's last cell.
TEST(SavedGame, TheEdgesOfEachRangeAreResumed) {
  Rig rig("");
  game_test::WriteFixtureCourse(rig, {0, 18});
  rig.WriteFile("SAVEGOLF.DAT", SavedGameFile(332, 18, 9, 9, 4, 63999));
  EXPECT_THROW(game::RunGame(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.notes().SavedGameFault, 0);
  EXPECT_EQ(rig.state().HoleNumber, 18);
  EXPECT_EQ(rig.state().CurrentPlayer, 9);
  EXPECT_EQ(rig.state().KeptCupPosition, 63999);
  EXPECT_FALSE(fs::exists(rig.dir() / "SAVEGOLF.DAT"));
  EXPECT_EQ(savegame::SavedGameReport(rig.state(), rig.notes(), "SAVEGOLF.DAT"), "");
}

}  // namespace game_saved_game_test
