// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a turn: the score recorded, the tune, the turn passed on, the key wait.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "display/display.h"
#include "scoring/scorecard.h"
#include "tests/scoring/card_fixture.h"
#include "tests/sound/port_log.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace scoring_turn_end_test {

using testing_support::PrintTo;

using scoring_test::HoleScore;
using scoring_test::kFixtureRound;
using testing_support::KeysUsedUp;
using testing_support::Rig;
using testing_support::ScreenText;

std::span<const HoleScore> FixtureUpTo(int hole) {
  return std::span<const HoleScore>(kFixtureRound).first(static_cast<std::size_t>(hole));
}

struct TurnCase {
  const char* name;
  int player, hole;
  std::size_t entry;  // where the turn's par and strokes go in the ScoreTable
  int nextPlayer, nextHole;
  const char* nextFile;
};

class ThreePlayers : public ::testing::TestWithParam<TurnCase> {};

// The keys have run out at the wait: by then the score is recorded and the turn
// has already passed on.
TEST_P(ThreePlayers, RecordTheTurnAndPassItOnBeforeTheWait) {
  const TurnCase& c = GetParam();
  Rig rig;
  core::GameState& state = rig.state();
  scoring_test::SetUpTurnEnd(state, c.player, 3, FixtureUpTo(c.hole));
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  auto expected = state.ScoreTable;
  expected[c.entry] = kFixtureRound[c.hole - 1].par;
  expected[c.entry + 1] = kFixtureRound[c.hole - 1].strokes;

  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), KeysUsedUp);

  EXPECT_EQ(state.ScoreTable, expected);
  EXPECT_EQ(ScreenText(rig.pc(), 0, 0, 10), "  Player " + std::to_string(c.player))
      << "the card is the one of the player who has just played";
  EXPECT_EQ(state.CurrentPlayer, c.nextPlayer);
  EXPECT_EQ(state.HoleNumber, c.nextHole);
  EXPECT_EQ(state.HoleFile.DottedName(), c.nextFile);
}

const TurnCase kTurns[] = {
    {"Player1OnHole4", 1, 4, 6, 2, 4, "HOLE04.DAT"},
    {"Player3OnHole4", 3, 4, 78, 1, 5, "HOLE05.DAT"},
    {"Player3OnHole9", 3, 9, 88, 1, 10, "HOLE10.DAT"},
    {"Player2OnHole12", 2, 12, 58, 3, 12, "HOLE12.DAT"},
    {"Player3OnHole18", 3, 18, 106, 1, 19, "HOLE19.DAT"},
};

INSTANTIATE_TEST_SUITE_P(Turns, ThreePlayers, ::testing::ValuesIn(kTurns),
                         [](const auto& test) { return std::string(test.param.name); });

struct TurnEndRun {
  platform::Turns elapsed;
  int notes;  // times the timer was programmed
  std::vector<testing_support::Access> accesses;
};

// The card of hole 1, dismissed by a key at the first check.
TurnEndRun EndTurn(std::uint8_t music) {
  Rig rig("0 space\n");
  scoring_test::SetUpTurnEnd(rig.state(), 1, 1, FixtureUpTo(1));
  rig.state().MusicFlag = music;
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  testing_support::PortLog log;
  rig.pc().WatchPorts(&log);
  const platform::Turns start = rig.pc().Now();
  scoring::ShowScorecard(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  return {rig.pc().Now() - start, log.Count(0x43, true), testing_support::WithoutTimes(log)};
}

// With the music on the scorecard tune plays, 22 notes over 1,186,304 turns; with
// it off the same card takes one pause unit in its place and no port is touched.
TEST(ScorecardTune, PlaysWithTheMusicOnAndIsOnePauseUnitWithItOff) {
  const TurnEndRun on = EndTurn('y');
  const TurnEndRun off = EndTurn('n');
  EXPECT_EQ(on.notes, 22);
  ASSERT_GE(on.accesses.size(), 3u);
  using testing_support::W;
  EXPECT_EQ(on.accesses[1], W(0x42, 0x2D)) << "the first note, 2093 (082Dh)";
  EXPECT_EQ(on.accesses[2], W(0x42, 0x08));
  EXPECT_TRUE(off.accesses.empty());
  Rig rig;
  const platform::Turns portCosts = on.accesses.size() * rig.pc().Costs().portAccess;
  EXPECT_EQ(on.elapsed - off.elapsed, 1186304 + portCosts - platform::kPauseUnitTurns);
}

struct WaitCase {
  const char* name;
  const char* keys;
  std::uint16_t ticks;  // passes of the wait, each counted before its keyboard check
};

class KeyWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(KeyWait, CountsTickCounterOnEveryPass) {
  const WaitCase& c = GetParam();
  Rig rig(c.keys);
  scoring_test::SetUpTurnEnd(rig.state(), 1, 2, FixtureUpTo(5));
  rig.state().TickCounter = 1000;
  display::SetUpGraphicsScreen(rig.ctx(), 0);

  scoring::ShowScorecard(rig.ctx());

  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().TickCounter, 1000 + c.ticks);
  // Back from any hot-key screen, the card is shown again in the game's mode.
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_EQ(ScreenText(rig.pc(), 0, 0, 10), "  Player 1");
  EXPECT_EQ(ScreenText(rig.pc(), 8, 0, 20), "    5    4     5    ");
}

const WaitCase kWaits[] = {
    {"KeyAtTheFirstCheck", "0 space\n", 1},
    {"KeyAfterSevenEmptyChecks", "7 space\n", 8},
    // F1 at the fourth pass: the help page takes the next key, and the wait goes on
    // for two more empty passes before its own key.
    {"HelpPageDoesNotEndTheWait", "3 f1\n0 space\n2 enter\n", 6},
};

INSTANTIATE_TEST_SUITE_P(Waits, KeyWait, ::testing::ValuesIn(kWaits),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace scoring_turn_end_test
