// SPDX-License-Identifier: GPL-3.0-or-later
// The round: turn order, pin and wind per hole, and its two ends.
#include "game/round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "course/run_length.h"
#include "game/run_game.h"
#include "tests/game/fixture_course.h"
#include "tests/support/rig.h"

namespace game_round_test {

using testing_support::KeysUsedUp;
using testing_support::Rig;

// Music off, skill 2, no practice, then the number of players.
std::string Answers(int players) { return "0 n\n0 2\n0 n\n0 " + std::to_string(players) + "\n"; }

// One turn on a fixture hole whose tee is its cup: the Putter chosen on the panel
// (Right to the 6 Iron, six times Down), the face and the power line stopped at
// once (each after the keyboard check that empties the buffer before it). From
// the cup's cell, which plays as rough, the Putter's shortest putt is 1 yard, no
// cell at 2 yards a cell: the ball stays in the cup. Then the card's key.
std::string TurnKeys(int turns) {
  std::string keys;
  for (int i = 0; i < turns; ++i) {
    keys += "1 right\n";
    for (int down = 0; down < 6; ++down) keys += "0 down\n";
    keys += "0 enter\n1 space\n1 space\n0 space\n";
  }
  return keys;
}

std::string TrailerHole(const core::GameState& state) {
  return {static_cast<char>(state.Map[core::trailer::kHoleNumber]),
          static_cast<char>(state.Map[core::trailer::kHoleNumber + 1])};
}

struct TurnSeen {
  int hole, player;
  core::MapOffset cup, keptCup;
  std::uint8_t wind;
};

// The turn whose shot panel waits for its first key after `turnsPlayed` turns of
// a three-player round on holes 1 and 2.
TurnSeen WaitingTurn(int turnsPlayed) {
  Rig rig(Answers(3) + TurnKeys(turnsPlayed));
  rig.build() = core::Golf320Profile();
  game_test::WriteFixtureCourse(rig, {0, 1, 2}, game_test::Tee::OnTheCup);
  EXPECT_THROW(game::RunGame(rig.ctx()), KeysUsedUp);

  const core::GameState& s = rig.state();
  // The turn is set up from the freshly loaded hole and drawn on the game palette.
  EXPECT_EQ(TrailerHole(s), "0" + std::to_string(s.HoleNumber));
  EXPECT_EQ(s.BallPosition, game_test::FixtureCups(s.HoleNumber)[0]) << "on the tee";
  EXPECT_EQ(s.Par, 4);
  EXPECT_EQ(s.StrokeNumber, 1);
  EXPECT_EQ(s.StrokeDigits, (std::array<std::uint8_t, 2>{' ', '1'}));
  EXPECT_EQ(s.CurrentClub, 0);
  EXPECT_EQ(s.FaceIndex, 0);
  // The flag is planted at the cup, and the ball's marker lies on it.
  EXPECT_EQ(s.Map[s.CupPosition], 0x70 | 0x80);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  EXPECT_EQ(s.PaletteMemory, 0);
  return {s.HoleNumber, s.CurrentPlayer, s.CupPosition, s.KeptCupPosition, s.WindIndex};
}

TEST(PlayRound, ThreePlayersTakeTurnsAndShareEachHolesPin) {
  const std::vector<std::pair<int, int>> order = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
  std::vector<TurnSeen> turns;
  for (int played = 0; played < static_cast<int>(order.size()); ++played) {
    turns.push_back(WaitingTurn(played));
    ASSERT_EQ(std::make_pair(turns.back().hole, turns.back().player), order[played])
        << "after " << played << " turns";
  }
  for (const TurnSeen& turn : turns) {
    const TurnSeen& first = turns[static_cast<std::size_t>((turn.hole - 1) * 3)];
    const auto cups = game_test::FixtureCups(turn.hole);
    EXPECT_NE(std::find(cups.begin(), cups.end(), turn.cup), cups.end());
    if (turn.player == 1) continue;
    // Each turn's key wait moves TickCounter on, so a pin drawn again would differ.
    EXPECT_EQ(turn.cup, first.cup) << "hole " << turn.hole << " player " << turn.player;
    EXPECT_EQ(turn.wind, first.wind) << "hole " << turn.hole << " player " << turn.player;
    EXPECT_EQ(turn.keptCup, first.cup);
  }
  EXPECT_EQ(turns[0].keptCup, 0) << "the cup as the first turn found it";
  EXPECT_EQ(turns[3].keptCup, turns[0].cup) << "hole 2 keeps hole 1's cup until its pin is drawn";
}

TEST(PlayRound, MissingHoleEndsTheRoundAfterTheLastTurnBeforeIt) {
  // Two players on holes 1-4; HOLE05.DAT is missing, HOLE06.DAT is there.
  Rig rig(Answers(2) + TurnKeys(8));
  rig.build() = core::Golf320Profile();
  game_test::WriteFixtureCourse(rig, {0, 1, 2, 3, 4, 6}, game_test::Tee::OnTheCup);
  game::RunGame(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().HoleNumber, 5);
  EXPECT_EQ(rig.state().CurrentPlayer, 1);
  EXPECT_EQ(rig.state().HoleFile.DottedName(), "HOLE05.DAT");
  EXPECT_EQ(rig.state().CourseFileMissing, 0xFF);
  EXPECT_EQ(TrailerHole(rig.state()), "04") << "the buffer keeps the last hole that loaded";
  EXPECT_EQ(rig.pc().Screen().GetMode(), 2);
}

// A hole whose trailer puts its tee past the map ends the round as a missing
// one does, before anything is drawn or flown from it.
TEST(PlayRound, AHoleWithItsTeePastTheMapEndsTheRound) {
  Rig rig(Answers(1) + TurnKeys(1));
  rig.build() = core::Golf320Profile();
  game_test::WriteFixtureCourse(rig, {0, 1}, game_test::Tee::OnTheCup);
  core::MapBuffer hole = game_test::FixtureHole(2);
  hole[core::trailer::kTee] = 0x00;
  hole[core::trailer::kTee + 1] = 0xFA;  // 64000
  rig.WriteFile("HOLE02.DAT", course::EncodePairs(hole));
  game::RunGame(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().HoleNumber, 2);
  EXPECT_EQ(rig.state().CourseFileMissing, 0xFF);
  EXPECT_EQ(rig.notes().CourseFileOffTheMap, 0xFF);
  EXPECT_EQ(rig.notes().OffTheMapPosition, 64000);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 2);
}

TEST(PlayRound, EndsAfterTheLastTurnOfHole18) {
  Rig rig(TurnKeys(1));
  rig.build() = core::Golf320Profile();
  game_test::WriteFixtureCourse(rig, {18, 19}, game_test::Tee::OnTheCup);
  core::GameState& s = rig.state();
  s.PlayerCount = 1;
  s.CurrentPlayer = 1;
  s.HoleNumber = 18;
  s.HoleFile = platform::Fcb::Named("HOLE18.DAT");
  game::PlayRound(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(s.HoleNumber, 19);
  EXPECT_EQ(s.CourseFileMissing, 0);
  EXPECT_EQ(TrailerHole(s), "18") << "HOLE19.DAT is never loaded";
}

}  // namespace game_round_test
