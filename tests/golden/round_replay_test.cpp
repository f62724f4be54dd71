// The round of bench/round.keys (the bundled course from the title to the card of
// the last hole) replayed by golf320 headless, twice, each run in a folder of its
// own: both end with the same state file (the ScoreTable, the clock, every field)
// and the same screenshot, byte for byte, and that end is the one stored here:
// the ScoreTable in round_scores.txt, the last card in round_card.png.
// GOLF_UPDATE_GOLDEN=1 rewrites both instead, after the keys were made again.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "tests/apps/golf_process.h"
#include "tests/golden/golden_picture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;

constexpr int kHoles = 18;
const std::string kScoresPath = std::string(GOLF_GOLDEN_DIR) + "/round_scores.txt";
const std::string kCardPath = std::string(GOLF_GOLDEN_DIR) + "/round_card.png";

struct Replay {
  std::string state;
  std::string screenshot;
};

Replay PlayTheRound(const fs::path& dir) {
  const apps_test::Outcome outcome = apps_test::RunGolf(
      dir, "--headless --input '" GOLF_ROUND_KEYS "' --state state.json --screenshot card.png");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "");
  return {ReadText(dir / "state.json"), ReadText(dir / "card.png")};
}

// The numbers of the state file's ScoreTable.
std::vector<int> ScoreTableOf(const std::string& state) {
  const std::string field = "\"ScoreTable\": [";
  const std::size_t start = state.find(field);
  if (start == std::string::npos) return {};
  std::istringstream numbers(state.substr(start + field.size()));
  std::vector<int> table;
  for (int value = 0; numbers >> value;) {
    table.push_back(value);
    if (numbers.get() != ',') break;
  }
  return table;
}

// The stored table: par and strokes of player 1's holes from the file's lines
// "hole par strokes"; every other entry is 0.
std::vector<int> StoredScoreTable() {
  std::vector<int> table(core::kScoreTableBytes, 0);
  std::ifstream in(kScoresPath);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int hole = 0, par = 0, strokes = 0;
    if (!(fields >> hole >> par >> strokes) || hole < 1 || hole > kHoles) return {};
    table[static_cast<std::size_t>(2 * (hole - 1))] = par;
    table[static_cast<std::size_t>(2 * (hole - 1) + 1)] = strokes;
  }
  return table;
}

void StoreScoreTable(const std::vector<int>& table) {
  std::ofstream out(kScoresPath);
  out << "# The ScoreTable at the end of the round of bench/round.keys, player 1's holes\n"
         "# (every other entry is 0): hole, par, strokes.\n";
  for (int hole = 1; hole <= kHoles; ++hole) {
    out << hole << ' ' << table[static_cast<std::size_t>(2 * (hole - 1))] << ' '
        << table[static_cast<std::size_t>(2 * (hole - 1) + 1)] << '\n';
  }
}

TEST(RoundReplay, EndsAlikeEveryTimeAndAsStored) {
  testing_support::TempDir firstDir;
  testing_support::TempDir secondDir;
  const Replay first = PlayTheRound(firstDir.path());
  const Replay second = PlayTheRound(secondDir.path());
  if (HasFailure()) return;
  ASSERT_FALSE(first.state.empty());
  ASSERT_FALSE(first.screenshot.empty());
  EXPECT_TRUE(first.state == second.state) << "the two runs ended in different states";
  EXPECT_TRUE(first.screenshot == second.screenshot) << "the two runs ended on different screens";

  // The round was played out: the turn passed on from the last hole's card.
  EXPECT_NE(first.state.find("\"HoleNumber\": 19,"), std::string::npos);
  const std::vector<int> table = ScoreTableOf(first.state);
  ASSERT_EQ(table.size(), core::kScoreTableBytes);

  host::Frame card;
  ASSERT_TRUE(golden::ReadPng((firstDir.path() / "card.png").string(), card));
  if (golden::Updating()) {
    StoreScoreTable(table);
    std::error_code error;
    fs::copy_file(firstDir.path() / "card.png", kCardPath, fs::copy_options::overwrite_existing,
                  error);
    ASSERT_FALSE(error) << error.message();
    GTEST_SKIP() << "rewrote " << kScoresPath << " and " << kCardPath;
  }
  EXPECT_EQ(table, StoredScoreTable());
  golden::ExpectStoredPicture(card, kCardPath);
}

}  // namespace
