// SPDX-License-Identifier: GPL-3.0-or-later
// The top-ten table at the end of a whole round: the user's copy of the table (each
// program's own) is the one played with, a table the disk will not take is named
// on standard error, and a program killed at any point of the table's write leaves
// the old table or the new one, each whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/apps/golf_process.h"
#include "tests/apps/traced_run.h"
#include "tests/game/fixture_course.h"
#include "tests/scoring/top_ten_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace apps_top_ten_run_test {

namespace fs = std::filesystem;
using scoring_test::FullTable;
using scoring_test::TopTenEntry;
using testing_support::ReadText;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Music off, skill 2, no practice, one player; then eighteen turns on fixture holes
// whose tee is the cup: the Putter chosen (Right, six times Down, Enter), the face
// and the power line stopped at once, holed in one stroke; and the card's key.
// After hole 18 the name (Kit), and the card's last key ends the round.
std::string RoundKeys(const std::string& name = "Kit") {
  std::string keys = "0 n\n0 2\n0 n\n0 1\n";
  for (int hole = 1; hole <= 18; ++hole) {
    keys += "1 right\n";
    for (int down = 0; down < 6; ++down) keys += "0 down\n";
    keys += "0 enter\n1 space\n1 space\n";
    if (hole < 18) keys += "0 space\n";
  }
  return keys + scoring_test::Typed(name) + "0 space\n";
}

// A round of 18 strokes goes in at the top of the full table, and 98 drops out.
std::string OldTable() { return Text(scoring_test::TopTenFile(FullTable())); }
std::string NewTable() {
  std::vector<TopTenEntry> entries = FullTable();
  entries.insert(entries.begin(), {"Kit", " 18"});
  entries.pop_back();
  return Text(scoring_test::TopTenFile(entries));
}

class TopTenRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Game());
    std::initializer_list<int> holes = {0,  1,  2,  3,  4,  5,  6,  7,  8, 9,
                                        10, 11, 12, 13, 14, 15, 16, 17, 18};
    game_test::WriteFixtureCourse(Game(), holes, game_test::Tee::OnTheCup);
    testing_support::WriteText(Game() / "topten2.dat", OldTable());
    testing_support::WriteText(Dir() / "keys.txt", RoundKeys());
  }
  const fs::path& Dir() const { return dir_.path(); }
  fs::path Game() const { return Dir() / "game"; }

  testing_support::TempDir dir_;
};

struct Program {
  const char* name;  // also the name of its folder in the user's data folder
  const char* path;
};

class TopTenRunOfEachProgram : public TopTenRun, public ::testing::WithParamInterface<Program> {};

// Started in the course's folder without --dir: the table is copied into the
// program's own data folder on first use, and the round's entry goes there; the
// course's own table is never written. golf640 plays the same keys to the same
// total (its power line stopped after one step gives the same shortest putt).
TEST_P(TopTenRunOfEachProgram, TheRoundIsEnteredInTheUsersCopyNeverTheCourses) {
  const Program& program = GetParam();
  testing_support::WriteText(Game() / "keys.txt", RoundKeys());
  const apps_test::Outcome run =
      apps_test::RunGolf(Game(), "--headless --input keys.txt", "", program.path);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(ReadText(Game() / "xdg" / program.name / "topten2.dat"), NewTable());
  EXPECT_EQ(ReadText(Game() / "topten2.dat"), OldTable());
}

INSTANTIATE_TEST_SUITE_P(Programs, TopTenRunOfEachProgram,
                         ::testing::Values(Program{"golf320", GOLF320_PATH},
                                           Program{"golf640", GOLF640_PATH}),
                         [](const auto& test) { return std::string(test.param.name); });

// A disk that takes no more bytes: the round ends as usual, the table keeps its old
// scores, and once the screen is back in text mode the program says which table
// lost its new entry, and why.
TEST_F(TopTenRun, ATableTheDiskWillNotTakeIsNamedOnStandardError) {
  const apps_test::Outcome run = apps_test::RunGolf(Dir(), "--headless --dir game --input keys.txt",
                                                    "trap '' XFSZ; ulimit -f 0;");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.errors,
            "golf320: topten2.dat could not be written back, so the entry shown in "
            "it is lost (cannot write " +
                (Game() / "topten2.dat").string() + ": File too large)\n");
  EXPECT_EQ(ReadText(Game() / "topten2.dat"), OldTable());
  EXPECT_EQ(testing_support::FileNames(Game()).size(), 20u)
      << "the course, the table and nothing else";
}

// Many runs finish their rounds at once, each with a name of its own, on one fresh
// data folder whose table is empty: each run reads the table before its name is
// typed and writes it back after, yet every entry a run showed stays, up to the
// ten that fit (ties in the order the runs wrote them), and the table is still
// one the game reads: its entries sorted, their trailing bytes and its end kept.
TEST_F(TopTenRun, RunsThatFinishTogetherKeepEveryEntryTheyShowed) {
  testing_support::WriteText(Game() / "topten2.dat", Text(scoring_test::TopTenFile({})));
  for (const int runs : {24, 64}) {
    SCOPED_TRACE(std::to_string(runs) + " runs");
    const fs::path xdg = Dir() / ("xdg" + std::to_string(runs));
    std::vector<std::string> names;
    std::vector<pid_t> pids;
    for (int i = 0; i < runs; ++i) {
      names.push_back("Run " + std::to_string(i));
      const std::string keys = "keys" + std::to_string(i) + ".txt";
      testing_support::WriteText(Game() / keys, RoundKeys(names.back()));
      pids.push_back(apps_test::StartGolf(Game(), {"--headless", "--input", keys},
                                          Dir() / ("errors" + std::to_string(i) + ".txt"),
                                          {"XDG_DATA_HOME=" + xdg.string()}));
    }
    for (int i = 0; i < runs; ++i) {
      EXPECT_EQ(apps_test::WaitForGolf(pids[static_cast<std::size_t>(i)]), 0) << i;
      EXPECT_EQ(ReadText(Dir() / ("errors" + std::to_string(i) + ".txt")), "") << i;
    }
    const std::vector<std::uint8_t> table =
        testing_support::ReadBytes(xdg / "golf320" / "topten2.dat");
    const std::vector<TopTenEntry> entries = scoring_test::TopTenEntries(table);
    ASSERT_EQ(entries.size(), 10u) << "ten runs' entries, not fewer";
    std::vector<std::string> kept;
    for (const TopTenEntry& entry : entries) {
      EXPECT_EQ(entry.score, " 18");
      EXPECT_NE(std::find(names.begin(), names.end(), entry.name), names.end()) << entry.name;
      EXPECT_EQ(std::count(kept.begin(), kept.end(), entry.name), 0) << entry.name;
      kept.push_back(entry.name);
    }
    EXPECT_EQ(table, scoring_test::TopTenFile(entries)) << "the layout and the end as shipped";
    EXPECT_EQ(testing_support::FileNames(xdg / "golf320"), std::vector<std::string>{"topten2.dat"})
        << "no temporary file left";
  }
}

// The program is killed before and after each of its file calls in turn, from the
// moment it opens the table to its end. Until the rename that puts the new table
// in place has been made the name holds the old table whole; from then on the new
// one, whole.
TEST_F(TopTenRun, KilledAtAnyFileCallTheTableIsWholeOldOrWholeNew) {
  const std::vector<std::string> args = {"--headless", "--dir", "game", "--input", "keys.txt"};
  // The leak checker of a sanitizer build traces the program itself at its end,
  // which a traced program cannot allow.
  const std::vector<std::string> env = {"PATH=/usr/bin:/bin", "ASAN_OPTIONS=detect_leaks=0",
                                        "XDG_DATA_HOME=" + (Dir() / "xdg").string()};
  // Where the table's calls begin, and the rename that ends its write.
  const auto opensTable = [](const apps_test::FileCall& call) {
    return call.path.ends_with("topten2.dat");
  };
  const apps_test::TracedOutcome whole =
      apps_test::RunTraced(Dir(), args, env, [](const auto&) { return false; });
  ASSERT_EQ(whole.exitCode, 0);
  ASSERT_EQ(ReadText(Game() / "topten2.dat"), NewTable()) << "traced, the round plays as ever";
  std::size_t first = 0;
  while (first < whole.calls.size() && !opensTable(whole.calls[first])) ++first;
  ASSERT_LT(first, whole.calls.size()) << "the table is opened";
  const auto isRename = [](const apps_test::FileCall& call) {
#ifdef SYS_rename
    if (call.nr == SYS_rename) return true;
#endif
    return call.nr == SYS_renameat || call.nr == SYS_renameat2;
  };
  std::size_t renamed = first;
  while (renamed < whole.calls.size() &&
         !(isRename(whole.calls[renamed]) && whole.calls[renamed].returned)) {
    ++renamed;
  }
  ASSERT_LT(renamed, whole.calls.size()) << "the table is put in place by a rename";

  // The last stop of all is the rename's return: one kill at least leaves the new table.
  int leftTemporaries = 0;
  for (std::size_t k = first; k < whole.calls.size(); ++k) {
    SCOPED_TRACE("killed at stop " + std::to_string(k - first) + " of the table's " +
                 std::to_string(whole.calls.size() - first));
    for (const std::string& name : testing_support::FileNames(Game())) {
      if (name.starts_with("topten2.dat.new-")) fs::remove(Game() / name);
    }
    testing_support::WriteText(Game() / "topten2.dat", OldTable());
    const apps_test::TracedOutcome run = apps_test::RunTraced(
        Dir(), args, env, [k](const auto& calls) { return calls.size() == k + 1; });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.calls.size(), k + 1);
    EXPECT_EQ(run.calls.back().nr, whole.calls[k].nr) << "the same call as in the whole run";
    EXPECT_EQ(ReadText(Game() / "topten2.dat"), k < renamed ? OldTable() : NewTable());
    for (const std::string& name : testing_support::FileNames(Game()))
      leftTemporaries += name.starts_with("topten2.dat.new-");
  }
  EXPECT_GT(leftTemporaries, 0) << "some kills fell while the new table was being written";
}

}  // namespace apps_top_ten_run_test
