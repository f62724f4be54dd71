// SPDX-License-Identifier: GPL-3.0-or-later
// The card a player reads after the turn: its lines, sums and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "scoring/scorecard.h"
#include "tests/scoring/card_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace scoring_card_test {

using testing_support::PrintTo;

using scoring_test::HoleScore;
using testing_support::KeysUsedUp;
using testing_support::Rig;
using testing_support::ScreenText;

// Shows the card of `player` after the last of `holes`, left waiting for its key.
void ShowCard(Rig& rig, int player, int players, std::span<const HoleScore> holes) {
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  scoring_test::SetUpTurnEnd(rig.state(), player, players, holes);
  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), KeysUsedUp);
}

std::string Row(Rig& rig, int row) { return ScreenText(rig.pc(), row, 0, 40); }

// The third player's card at the end of the round, row by row as the screen
// shows it.
TEST(Scorecard, AfterHole18ShowsTheWholeRound) {
  Rig rig;
  ShowCard(rig, 3, 3, scoring_test::kFixtureRound);
  const std::string blank(40, ' ');
  const std::vector<std::string> expected = {
      "  Player 3                              ",
      blank,
      "  Hole  Par  Score    Hole  Par  Score  ",
      blank,
      "    1    4     6       10    4     4    ",
      "    2    4     4       11    3     1    ",
      "    3    3     2       12    5     4    ",
      "    4    5     5       13    4     5    ",
      "    5    4     5       14    4     3    ",
      "    6    4     3       15    4     7    ",
      "    7    3     4       16    3     3    ",
      "    8    4     4       17    5     6    ",
      "    9    5    10       18    4     4    ",
      blank,
      " Front  36    43      Back  36    37    ",
      blank,
      "                     Total  72    80    ",
      "  8 Over                                ",
      blank,
      blank,
      blank,
      blank,
      blank,
      "       Touch any key to continue        ",
      blank,
  };
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(Row(rig, row), expected[static_cast<std::size_t>(row)]) << "row " << row;
  }
}

// The colour numbers of the ink in one text cell, as a set of bits.
unsigned InkColours(const platform::Pc& pc, int row, int column) {
  unsigned colours = 0;
  for (int line = 0; line < 8; ++line) {
    const int y = row * 8 + line;
    for (int half = 0; half < 2; ++half) {
      const auto offset =
          static_cast<std::uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + column * 2 + half);
      const std::uint8_t byte = pc.Screen().Memory().Read(platform::VideoSegment::B800, offset);
      for (int pixel = 0; pixel < 4; ++pixel) {
        const unsigned colour = (byte >> (6 - 2 * pixel)) & 3u;
        if (colour != 0) colours |= 1u << colour;
      }
    }
  }
  return colours;
}

// Strokes under par stand in colour 2, everything else in colour 3.
TEST(Scorecard, StrokesUnderParAreHighlighted) {
  Rig rig;
  ShowCard(rig, 1, 1, scoring_test::kFixtureRound);
  const struct {
    const char* what;
    int row, column;
    unsigned colour;
  } cells[] = {
      {"hole 3: 2 on a par 3", 6, 15, 2},  {"hole 11: 1 on a par 3", 5, 35, 2},
      {"hole 14: 3 on a par 4", 8, 35, 2}, {"hole 1: 6 on a par 4", 4, 15, 3},
      {"hole 2: 4 on a par 4", 5, 15, 3},  {"hole 9: the 1 of 10", 12, 14, 3},
      {"hole 3's par", 6, 9, 3},           {"hole 3's number", 6, 4, 3},
      {"front strokes", 14, 15, 3},        {"total strokes", 16, 35, 3},
      {"score against par", 17, 2, 3},
  };
  for (const auto& cell : cells) {
    EXPECT_EQ(InkColours(rig.pc(), cell.row, cell.column), 1u << cell.colour) << cell.what;
  }
}

// A par-72 round of 72: two over on the first hole and one under on each of the
// next two, then one over and one under on the back nine.
constexpr HoleScore kEvenRound[18] = {
    {4, 6}, {4, 3}, {3, 2}, {5, 5}, {4, 4}, {4, 4}, {3, 3}, {4, 4}, {5, 5},
    {4, 4}, {3, 3}, {5, 5}, {4, 4}, {4, 4}, {4, 5}, {3, 2}, {5, 5}, {4, 4},
};

std::vector<HoleScore> Repeat(int holes, HoleScore score) {
  return std::vector<HoleScore>(static_cast<std::size_t>(holes), score);
}

struct SumsCase {
  const char* name;
  std::vector<HoleScore> holes;
  const char* front;  // row 14 from column 0 (blank before hole 9)
  const char* total;  // row 16 from column 20 (blank before hole 18)
  const char* score;  // row 17 from column 0
};

class ScoreAgainstPar : public ::testing::TestWithParam<SumsCase> {};

TEST_P(ScoreAgainstPar, SumsTheHolesPlayed) {
  const SumsCase& c = GetParam();
  Rig rig;
  ShowCard(rig, 1, 1, c.holes);
  EXPECT_EQ(ScreenText(rig.pc(), 14, 0, 20), c.front);
  EXPECT_EQ(ScreenText(rig.pc(), 16, 20, 20), c.total);
  EXPECT_EQ(ScreenText(rig.pc(), 17, 0, 9), c.score);
}

const char kNoLine[] = "                    ";

const SumsCase kSums[] = {
    {"DoubleBogeyOnHole1", {{4, 6}}, kNoLine, kNoLine, "  2 Over "},
    {"TwelveUnderAfterHole3", Repeat(3, {5, 1}), kNoLine, kNoLine, " 12 Under"},
    {"SevenOverAfterHole9",
     {scoring_test::kFixtureRound, scoring_test::kFixtureRound + 9},
     " Front  36    43    ",
     kNoLine,
     "  7 Over "},
    {"EvenOnA72WithUpsAndDowns",
     {kEvenRound, kEvenRound + 18},
     " Front  36    36    ",
     " Total  72    72    ",
     "    Even "},
    // Twenty strokes a hole: the nines and the total are shown in full.
    {"TotalsAbove255", Repeat(18, {4, 20}), " Front  36   180    ", " Total  72   360    ",
     "288 Over "},
    // The longest round there can be: the difference of four digits keeps them all.
    {"LongestRound", Repeat(18, {3, 255}), " Front  27  2295    ", " Total  54  4590    ",
     "4536Over "},
};

INSTANTIATE_TEST_SUITE_P(Cards, ScoreAgainstPar, ::testing::ValuesIn(kSums),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace scoring_card_test
