// SPDX-License-Identifier: GPL-3.0-or-later
// The built program run as a player or a script runs it: headless, on a small
// fixture course in a temp folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "course/run_length.h"
#include "tests/apps/golf_process.h"
#include "tests/game/fixture_course.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace apps_program_run_test {

namespace fs = std::filesystem;

// Width and height from a PNG's header; zero when it is not one.
std::array<std::uint32_t, 2> PngSize(const fs::path& path) {
  const std::string bytes = testing_support::ReadText(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto word = [&](std::size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
           (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) |
           std::uint32_t(std::uint8_t(bytes[at + 3]));
  };
  return {word(16), word(20)};
}

struct Outcome {
  int exitCode = -1;
  std::string errors;  // standard error
};

// A game folder with the fixture course, a home for the data folder, and the
// program's outputs.
class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Game());
    game_test::WriteFixtureCourse(Game(), {0, 1, 2});
  }
  fs::path Game() const { return dir_.path() / "game"; }
  fs::path Out(const std::string& name) const { return dir_.path() / name; }

  // Runs golf320 headless in the game folder with `args` (paths given relative to
  // the temp folder's root by the caller) and the keys of `keyScript`.
  Outcome Golf(const std::string& keyScript, const std::string& args, bool withInput = true) const {
    testing_support::WriteText(Out("keys.txt"), keyScript);
    const std::string command = "cd '" + dir_.path().string() + "' && XDG_DATA_HOME='" +
                                (dir_.path() / "xdg").string() +
                                "' '" GOLF320_PATH "' --headless " +
                                (withInput ? "--input keys.txt " : "") + args + " 2> errors.txt";
    const int status = std::system(command.c_str());
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                   testing_support::ReadText(Out("errors.txt"))};
  }

  testing_support::TempDir dir_;
};

TEST_F(ProgramRun, EscAtTheFirstQuestionEndsInTextMode) {
  const Outcome run = Golf("0 esc\n", "--dir game --screenshot s.png --state s.json");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const std::string state = testing_support::ReadText(Out("s.json"));
  EXPECT_NE(state.find("\"VideoMode\": 2,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"HoleNumber\": 0,"), std::string::npos) << state;
  // Written at the program's end: the 80 x 25 text screen, 8 pixels a cell.
  EXPECT_EQ(PngSize(Out("s.png")), (std::array<std::uint32_t, 2>{640, 200}));
}

TEST_F(ProgramRun, FourAnswersReachTheFirstHole) {
  const Outcome run =
      Golf("0 y\n0 2\n0 n\n0 3\n",
           "--dir game --screenshot s.png --state s.json --dump-map m.bin --wav s.wav");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::string state = testing_support::ReadText(Out("s.json"));
  for (const char* field : {"\"HoleNumber\": 1,", "\"CurrentPlayer\": 1,", "\"MusicFlag\": \"y\",",
                            "\"SkillLevel\": 2,", "\"PlayerCount\": 3,", "\"VideoMode\": 4,",
                            "\"Palette\": 0,", "\"PaletteMemory\": 0,"}) {
    EXPECT_NE(state.find(field), std::string::npos) << field << "\n" << state;
  }
  // Written when the keys ran out, on the hole's screen.
  EXPECT_EQ(PngSize(Out("s.png")), (std::array<std::uint32_t, 2>{320, 200}));
  const std::string map = testing_support::ReadText(Out("m.bin"));
  ASSERT_EQ(map.size(), 64018u);
  EXPECT_EQ(map.substr(64000, 6), "014350") << "the first hole's trailer";
  EXPECT_EQ(testing_support::ReadText(Out("s.wav")).substr(0, 4), "RIFF");
}

TEST_F(ProgramRun, WithoutKeysTheFirstKeyboardCheckEndsTheSession) {
  const Outcome run = Golf("", "--dir game --state s.json", /*withInput=*/false);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::string state = testing_support::ReadText(Out("s.json"));
  // The title screen, as it stood at its first question.
  EXPECT_NE(state.find("\"VideoMode\": 4,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"PaletteMemory\": 1,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"Cursor\": {\"row\": 18, \"col\": 35}"), std::string::npos) << state;
}

TEST_F(ProgramRun, BadInputStopsBeforeAnythingRuns) {
  struct Case {
    const char* keys;
    const char* args;
    const char* errorNames;
  };
  const Case cases[] = {
      {"0 y\n3 frobnicate\n", "--dir game --state s.json", "keys.txt: line 2"},
      {"0 esc\n", "--dir nowhere --state s.json", "nowhere"},
      {"0 esc\n", "--dir game --state s.json --colour", "unknown option '--colour'"},
      {"0 esc\n", "--dir game --state s.json --scale big", "--scale"},
      {"0 esc\n", "--dir game --state s.json --input missing.txt", "missing.txt"},
  };
  for (const Case& c : cases) {
    fs::remove(Out("s.json"));
    const Outcome run = Golf(c.keys, c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.errors.find(c.errorNames), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_FALSE(fs::exists(Out("s.json"))) << "nothing ran: " << c.args;
  }
}

TEST_F(ProgramRun, UnwritableOutputFailsAfterANormalEnd) {
  const Outcome run = Golf("0 esc\n", "--dir game --screenshot nowhere/s.png --state s.json");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("nowhere/s.png"), std::string::npos) << run.errors;
  // The game ran to its end; what could be written was.
  EXPECT_NE(testing_support::ReadText(Out("s.json")).find("\"VideoMode\": 2,"), std::string::npos);
}

TEST_F(ProgramRun, ShortHoleFileIsNamedOnceBackInTextMode) {
  std::vector<std::uint8_t> pairs = course::EncodePairs(game_test::FixtureHole(1));
  pairs.resize(pairs.size() / 2);
  std::ofstream(Game() / "HOLE01.DAT", std::ios::binary)
      .write(reinterpret_cast<const char*>(pairs.data()),
             static_cast<std::streamsize>(pairs.size()));
  const Outcome run = Golf("0 n\n0 1\n0 n\n0 1\n", "--dir game --state s.json");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors,
            "golf320: HOLE01.DAT ends before its picture is complete; it was treated as missing\n");
  EXPECT_NE(testing_support::ReadText(Out("s.json")).find("\"CourseFileMissing\": 255,"),
            std::string::npos);
}

TEST_F(ProgramRun, CourseFromTheCurrentDirectoryAndFilesInTheDataFolder) {
  testing_support::WriteText(Game() / "topten2.dat", std::string(256, 'T'));
  // Run from inside the game folder, without --dir.
  testing_support::WriteText(Out("keys.txt"), "0 esc\n");
  const std::string command =
      "cd '" + Game().string() + "' && XDG_DATA_HOME='" + (dir_.path() / "xdg").string() +
      "' '" GOLF320_PATH "' --headless --input ../keys.txt --state ../s.json 2> ../errors.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << testing_support::ReadText(Out("errors.txt"));
  EXPECT_EQ(testing_support::ReadText(dir_.path() / "xdg" / "golf320" / "topten2.dat"),
            std::string(256, 'T'));
  EXPECT_NE(testing_support::ReadText(Out("s.json")).find("\"VideoMode\": 2,"), std::string::npos);
}

// A round saved with Esc and "s" on the first hole's panel, then the next start:
// straight into that turn, no title, and the file is gone. The state file shows
// the menu up while it waited and at the save.
TEST_F(ProgramRun, SavedRoundResumesAtTheNextStart) {
  const std::string answers = "0 y\n0 3\n0 n\n0 2\n";
  const Outcome waiting = Golf(answers + "1 esc\n", "--dir game --state s.json");
  EXPECT_EQ(waiting.exitCode, 0) << waiting.errors;
  const std::string menu = testing_support::ReadText(Out("s.json"));
  EXPECT_NE(menu.find("\"EscMenuActive\": 255,"), std::string::npos) << menu;
  EXPECT_NE(menu.find("\"Cursor\": {\"row\": 24, \"col\": 39}"), std::string::npos) << menu;

  const Outcome saved = Golf(answers + "1 esc\n0 s\n", "--dir game --state s.json");
  EXPECT_EQ(saved.exitCode, 0) << saved.errors;
  EXPECT_EQ(saved.errors, "");
  ASSERT_EQ(fs::file_size(Game() / "SAVEGOLF.DAT"), 332u);
  const std::string atSave = testing_support::ReadText(Out("s.json"));
  EXPECT_NE(atSave.find("\"VideoMode\": 2,"), std::string::npos) << atSave;
  // The cup the turn began with is what the file keeps.
  const std::string kept = "\"KeptCupPosition\": ";
  const std::size_t keptAt = atSave.find(kept);
  ASSERT_NE(keptAt, std::string::npos);
  const std::string cup =
      atSave.substr(keptAt + kept.size(), atSave.find(',', keptAt) - keptAt - kept.size());

  const Outcome resumed = Golf("", "--dir game --state s.json", /*withInput=*/false);
  EXPECT_EQ(resumed.exitCode, 0) << resumed.errors;
  EXPECT_FALSE(fs::exists(Game() / "SAVEGOLF.DAT"));
  const std::string state = testing_support::ReadText(Out("s.json"));
  for (const std::string& field : std::vector<std::string>{
           "\"HoleNumber\": 1,", "\"CurrentPlayer\": 1,", "\"MusicFlag\": \"y\",",
           "\"SkillLevel\": 3,", "\"PlayerCount\": 2,", "\"PaletteMemory\": 0,",
           "\"EscMenuActive\": 0,", "\"KeptCupPosition\": " + cup + ","}) {
    EXPECT_NE(state.find(field), std::string::npos) << field << "\n" << state;
  }
}

// A saved game on player 2's turn of hole 2 in a two-player round, skill 3.
std::string SavedGameBytes(std::size_t size) {
  std::string bytes(332, '\0');
  bytes[324] = 2;
  bytes[325] = 2;
  bytes[326] = 'n';
  bytes[327] = 2;
  bytes[328] = 3;
  bytes.resize(size, '\0');
  return bytes;
}

// A short saved game is resumed, and said so once the screen is back in text mode.
TEST_F(ProgramRun, AShortSavedGameIsResumedAndNamed) {
  testing_support::WriteText(Game() / "SAVEGOLF.DAT", SavedGameBytes(329));
  const Outcome run = Golf("", "--dir game --state s.json", /*withInput=*/false);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "golf320: " + (Game() / "SAVEGOLF.DAT").string() +
                            " holds 329 bytes; the rest was taken as zero\n");
  const std::string state = testing_support::ReadText(Out("s.json"));
  EXPECT_NE(state.find("\"HoleNumber\": 2,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"CurrentPlayer\": 2,"), std::string::npos) << state;
  EXPECT_EQ(testing_support::FileNames(Game()).size(), 3u) << "the course alone is left";
}

// What cannot be a saved game at all, too large or not a regular file, is set
// aside and named as any bad saved game is, and the title runs.
TEST_F(ProgramRun, ASavedGameThatCannotBeReadIsSetAsideAndNamed) {
  struct Case {
    const char* name;
    const char* why;
  };
  for (const Case& c : {Case{"large", "it is larger than 1 MiB"}, Case{"fifo", "a FIFO"}}) {
    SCOPED_TRACE(c.name);
    const fs::path saved = Game() / "SAVEGOLF.DAT";
    if (std::string(c.name) == "large") {
      testing_support::WriteText(saved, SavedGameBytes(1024 * 1024 + 1));
    } else {
      ASSERT_EQ(::mkfifo(saved.c_str(), 0600), 0);
    }
    const Outcome run = Golf("0 esc\n", "--dir game --state s.json");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(
        run.errors.rfind("golf320: " + saved.string() + " cannot be read as a saved game (", 0), 0u)
        << run.errors;
    EXPECT_NE(run.errors.find(c.why), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("; the round was not resumed and the file is kept as SAVEGOLF.BAD\n"),
              std::string::npos)
        << run.errors;
    EXPECT_FALSE(fs::exists(fs::symlink_status(saved)));
    EXPECT_TRUE(fs::exists(fs::symlink_status(Game() / "SAVEGOLF.BAD")));
    EXPECT_NE(testing_support::ReadText(Out("s.json")).find("\"HoleNumber\": 0,"),
              std::string::npos);
    fs::remove(Game() / "SAVEGOLF.BAD");
  }
}

// Ten runs start at once on one saved game: one of them resumes it, the others
// find none and ask the title's questions; nothing is left behind.
TEST_F(ProgramRun, OfTenRunsStartedAtOnceOnOneSavedGameOneResumesIt) {
  constexpr int kRuns = 10;
  constexpr int kTrials = 8;
  fs::create_directories(Out("out"));
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    testing_support::WriteText(Game() / "SAVEGOLF.DAT", SavedGameBytes(332));
    std::vector<pid_t> pids;
    for (int i = 0; i < kRuns; ++i) {
      pids.push_back(apps_test::StartGolf(
          dir_.path(),
          {"--headless", "--dir", "game", "--state", "out/" + std::to_string(i) + ".json"},
          Out("errors" + std::to_string(i) + ".txt"), {"XDG_DATA_HOME=" + Out("xdg").string()}));
    }
    int resumed = 0;
    for (int i = 0; i < kRuns; ++i) {
      EXPECT_EQ(apps_test::WaitForGolf(pids[static_cast<std::size_t>(i)]), 0) << i;
      EXPECT_EQ(testing_support::ReadText(Out("errors" + std::to_string(i) + ".txt")), "") << i;
      const std::string state =
          testing_support::ReadText(Out("out/" + std::to_string(i) + ".json"));
      if (state.find("\"HoleNumber\": 2,") != std::string::npos) ++resumed;
    }
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(testing_support::FileNames(Game()).size(), 3u) << "the course alone is left";
  }
}

TEST_F(ProgramRun, BadSavedGameIsNamedOnceBackInTextModeAndSetAside) {
  testing_support::WriteText(Game() / "SAVEGOLF.DAT", std::string(100, '\x01'));
  const Outcome run = Golf("0 esc\n", "--dir game --state s.json");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.errors.find("SAVEGOLF.DAT holds 100 bytes; the rest was taken as zero, so "
                            "HoleNumber is 0, not 1-18 (or 19 and more for a round that is over); "
                            "the round was not resumed and the file is kept as SAVEGOLF.BAD\n"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.errors.rfind("golf320: ", 0), 0u) << run.errors;
  EXPECT_FALSE(fs::exists(Game() / "SAVEGOLF.DAT"));
  EXPECT_EQ(testing_support::ReadText(Game() / "SAVEGOLF.BAD"), std::string(100, '\x01'));
  // The title ran: its Esc ended the program.
  EXPECT_NE(testing_support::ReadText(Out("s.json")).find("\"HoleNumber\": 0,"), std::string::npos);
}

}  // namespace apps_program_run_test
