// SPDX-License-Identifier: GPL-3.0-or-later
// The shot panel: its text, the highlight under the arrow keys, the choice and the
// picture put back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shot/choose_club.h"
#include "tests/display/screen_reading.h"
#include "tests/shot/stroke_hole.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace shot_shot_panel_test {

using stroke_test::At;
using stroke_test::Colour;
using stroke_test::InkColours;
using testing_support::KeysUsedUp;
using testing_support::PrintTo;
using testing_support::Rig;
using testing_support::ScreenText;

// The clubs' rows of the panel, as printed.
const std::vector<std::string> kClubRows = {
    "  Driver  6 Iron  ", "  3 Wood  7 Iron  ", "  5 Wood  8 Iron  ", "  2 Iron  9 Iron  ",
    "  3 Iron  Wedge   ", "  4 Iron  Sand W  ", "  5 Iron  Putter  ",
};

// Opens the panel and leaves it up: the keys are typed while it waits, and the wait
// runs out of keys after them.
void OpenPanel(Rig& rig) { EXPECT_THROW(shot::ChooseClub(rig.ctx()), KeysUsedUp); }

// The club whose field is printed in the highlight colour; -1 when none or more
// than one is, or when any field is in a colour other than the two.
int HighlightedClub(Rig& rig) {
  int found = -1;
  for (int club = 0; club < 14; ++club) {
    const int row = 16 + club % 7;
    const int column = club < 7 ? 1 : 9;
    const unsigned colours = InkColours(rig, row, column, 8);
    if (colours == Colour(shot::kHighlightColour)) {
      if (found != -1) return -1;
      found = club;
    } else if (colours != Colour(shot::kPanelColour)) {
      return -1;
    }
  }
  return found;
}

struct TextCase {
  const char* name;
  std::uint8_t player;
  std::uint8_t ground;  // under the ball
  std::uint8_t wind;
  const char* topRow;
  const char* windText;  // columns 14-17 of the bottom row
};

class PanelText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PanelText, ShowsPlayerLieAndWind) {
  const TextCase& c = GetParam();
  Rig rig("1 x\n");
  stroke_test::SetUpHole(rig);
  rig.state().CurrentPlayer = c.player;
  rig.state().WindIndex = c.wind;
  rig.state().Map[stroke_test::kBall] = c.ground;
  OpenPanel(rig);

  EXPECT_EQ(ScreenText(rig.pc(), 14, 0, 18), c.topRow);
  EXPECT_EQ(ScreenText(rig.pc(), 15, 0, 18), std::string(18, ' '));
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ScreenText(rig.pc(), 16 + i, 0, 18), kClubRows[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(ScreenText(rig.pc(), 23, 0, 18), std::string(18, ' '));
  EXPECT_EQ(ScreenText(rig.pc(), 24, 3, 11), " Yds  Wind:");
  EXPECT_EQ(ScreenText(rig.pc(), 24, 14, 4), c.windText);
  // The text is brown; only the club in hand (the Driver) is green.
  EXPECT_EQ(InkColours(rig, 14, 0, 18), Colour(3));
  EXPECT_EQ(HighlightedClub(rig), 0);
  EXPECT_EQ(rig.pc().Screen().CursorStart(), 0);
  EXPECT_EQ(rig.pc().Screen().CursorEnd(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelText,
    ::testing::Values(TextCase{"TeeCalm", 1, 0x65, 0, " Player 1 on tee  ", "Calm"},
                      TextCase{"FairwayLeft", 2, 0x66, 1, " Player 2 fairway ", " <  "},
                      TextCase{"RoughRight", 3, 0x72, 2, " Player 3 in rough", " >  "},
                      TextCase{"TrapDown", 4, 0x62, 3, " Player 4 in trap ", " v  "},
                      TextCase{"TreeUp", 9, 0x74, 4, " Player 9 in tree ", " ^  "},
                      TextCase{"MarkedGreenAnyOtherWind", 5, 0xE7, 7, " Player 5 in rough",
                               " ^  "}),
    testing_support::CaseName{});

struct YardageCase {
  const char* name;
  std::uint16_t yardsPerCell;
  core::MapOffset ball, cup;
  const char* yards;
};

class PanelYardage : public ::testing::TestWithParam<YardageCase> {};

// The three columns before " Yds", and nothing of the row beyond them changed.
TEST_P(PanelYardage, ShowsTheRoundedDistanceToTheCup) {
  const YardageCase& c = GetParam();
  Rig rig("1 x\n");
  stroke_test::SetUpHole(rig);
  rig.state().YardsPerCell = c.yardsPerCell;
  rig.state().BallPosition = c.ball;
  rig.state().CupPosition = c.cup;
  OpenPanel(rig);
  EXPECT_EQ(ScreenText(rig.pc(), 24, 0, 18), std::string(c.yards) + " Yds  Wind:Calm");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelYardage,
    ::testing::Values(
        // Squared 2: rounds down to 1; squared 8 on a par 4: rounds up to 3.
        YardageCase{"Par3OneRightOneBelow", 1, At(101, 161), At(100, 160), "  1"},
        YardageCase{"Par4OneRightOneBelow", 2, At(101, 161), At(100, 160), "  3"},
        YardageCase{"SameColumnIsRowsTimesScale", 3, At(160, 50), At(100, 50), "180"},
        YardageCase{"TwoDigits", 2, At(100, 40), At(100, 61), " 42"},
        YardageCase{"OnTheCup", 3, At(100, 160), At(100, 160), "  0"},
        // 957 and 597 yards apart: 1,128 yards does not fit.
        YardageCase{"ThousandOrMoreShows999", 3, At(199, 319), At(0, 0), "999"}),
    testing_support::CaseName{});

struct MoveCase {
  const char* name;
  std::uint8_t club;  // in hand when the panel opens
  const char* keys;
  int highlighted;
};

class PanelMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PanelMoves, HighlightFollowsTheArrowKeys) {
  const MoveCase& c = GetParam();
  Rig rig(std::string("1 ") + c.keys);
  stroke_test::SetUpHole(rig);
  rig.state().CurrentClub = c.club;
  OpenPanel(rig);
  EXPECT_EQ(rig.state().CurrentClub, c.highlighted);
  EXPECT_EQ(HighlightedClub(rig), c.highlighted);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ScreenText(rig.pc(), 16 + i, 0, 18), kClubRows[static_cast<std::size_t>(i)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelMoves,
    ::testing::Values(MoveCase{"OpensOnTheClubInHand", 9, "x\n", 9},
                      MoveCase{"DownFromDriver", 0, "down\n", 1},
                      MoveCase{"UpFromDriverDoesNothing", 0, "up\n", 0},
                      MoveCase{"DownFromPutterDoesNothing", 13, "down\n", 13},
                      MoveCase{"UpFromPutter", 13, "up\n", 12},
                      MoveCase{"DownFrom5IronTo6Iron", 6, "down\n", 7},
                      MoveCase{"UpFrom6IronTo5Iron", 7, "up\n", 6},
                      MoveCase{"RightFromLeftColumn", 2, "right\n", 9},
                      MoveCase{"RightInRightColumnDoesNothing", 10, "right\n", 10},
                      MoveCase{"LeftFromRightColumn", 12, "left\n", 5},
                      MoveCase{"LeftInLeftColumnDoesNothing", 3, "left\n", 3},
                      MoveCase{"LeftFrom6IronToDriver", 7, "left\n", 0},
                      MoveCase{"RightFrom5IronToPutter", 6, "right\n", 13},
                      MoveCase{"OtherKeysAreIgnored", 4, "c\n0 C\n0 5\n0 q\n0 f2\n0 home\n", 4},
                      MoveCase{"SeveralMoves", 0, "down\n0 down\n0 right\n0 up\n0 left\n", 1}),
    testing_support::CaseName{});

struct ChoiceCase {
  const char* name;
  std::uint8_t skill;
  std::uint8_t ground;  // under the ball
  const char* keys;
  std::uint8_t club;
  core::ClubReach reach;
};

class PanelChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Return or Space selects; the reach is the club's for the skill level and the lie
// of the ball's cell.
TEST_P(PanelChoice, SelectsTheClubAndItsReachFromTheLie) {
  const ChoiceCase& c = GetParam();
  Rig rig(c.keys);
  stroke_test::SetUpHole(rig);
  rig.state().SkillLevel = c.skill;
  rig.state().Map[stroke_test::kBall] = c.ground;
  shot::ChooseClub(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());
  EXPECT_EQ(rig.state().CurrentClub, c.club);
  EXPECT_EQ(rig.state().CurrentReach.MinYards, c.reach.MinYards);
  EXPECT_EQ(rig.state().CurrentReach.MaxYards, c.reach.MaxYards);
  EXPECT_EQ(rig.state().CurrentReach.RiseYards, c.reach.RiseYards);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelChoice,
    ::testing::Values(
        ChoiceCase{"DriverFromTheTee", 1, 0x65, "1 enter\n", 0, {10, 250, 70}},
        ChoiceCase{"ThreeIronFromTheFairway",
                   2,
                   0x66,
                   "1 down\n0 down\n0 down\n0 down\n0 space\n",
                   4,
                   {100, 205, 60}},
        ChoiceCase{"ThreeIronFromTheRough",
                   2,
                   0x72,
                   "1 down\n0 down\n0 down\n0 down\n0 enter\n",
                   4,
                   {50, 140, 60}},
        ChoiceCase{"FiveWoodFromATrap", 3, 0x62, "1 down\n0 down\n0 enter\n", 2, {10, 150, 150}},
        ChoiceCase{"TwoIronFromATree", 4, 0x74, "1 down\n0 down\n0 down\n0 space\n", 3, {0, 70, 0}},
        ChoiceCase{"PutterFromTheMarkedGreenPlaysAsRough",
                   1,
                   0xE7,
                   "1 right\n0 down\n0 down\n0 down\n"
                   "0 down\n0 down\n0 down\n5 space\n",
                   13,
                   {1, 5, 5}}),
    testing_support::CaseName{});

// Keys typed before the panel opens are dropped unread by the key poller (an F1
// among them opens no help page); each pass of the wait adds one to TickCounter.
TEST(ChooseClub, DropsKeysTypedBeforeItAndCountsItsPasses) {
  Rig rig("0 down\n0 f1\n0 enter\n3 right\n4 space\n");
  stroke_test::SetUpHole(rig);
  rig.state().TickCounter = 100;
  shot::ChooseClub(rig.ctx());
  EXPECT_EQ(rig.state().CurrentClub, 7);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  // The first empty check ends the emptying; 2 + 1 + 4 + 1 passes follow.
  EXPECT_EQ(rig.state().TickCounter, 108);
}

// The picture under the panel comes back byte for byte.
TEST(ChooseClub, PutsThePictureUnderThePanelBack) {
  Rig rig("1 down\n0 right\n2 enter\n");
  stroke_test::SetUpHole(rig);
  const testing_support::VideoSnapshot before = testing_support::Snapshot(rig.pc());
  shot::ChooseClub(rig.ctx());
  EXPECT_EQ(rig.state().CurrentClub, 8);
  EXPECT_TRUE(testing_support::Snapshot(rig.pc()) == before);
}

}  // namespace shot_shot_panel_test
