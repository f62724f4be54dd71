// SPDX-License-Identifier: GPL-3.0-or-later
// Practice on the range: nineteen shots from the tee with the wind turning on, the
// ball's rest counting for nothing, and the title again afterwards.
#include "game/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/build_profile.h"
#include "course/run_length.h"
#include "display/display.h"
#include "game/title_screen.h"
#include "tests/game/fixture_course.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"
#include "tests/support/screen_probe.h"
#include "tests/support/screen_text.h"

namespace game_practice_test {

using testing_support::PrintTo;

using testing_support::KeysUsedUp;
using testing_support::Rig;
using testing_support::ScreenText;

constexpr core::MapOffset At(int row, int col) {
  return static_cast<core::MapOffset>(row * core::kMapColumns + col);
}

constexpr core::MapOffset kRangeTee = At(190, 160);

// Music on, skill 2, practice.
const std::string kAnswers = "0 y\n0 2\n0 y\n";
// One shot: the Driver taken at the panel's first pass, the face stopped straight up
// at its first position and the power line after one step. From the fairway at
// skill 2 that is 25 yards: 12 cells at 2 yards a cell, flown low all the way, so
// the wind never acts on it.
const std::string kShot = "1 enter\n1 space\n1 space\n";
// Keys that leave the next shot's panel up and waiting.
const std::string kPanelWaits = "1 up\n";

std::string Shots(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += kShot;
  return keys;
}

struct Band {
  int fromRow, toRow;
  std::uint8_t code;
};

// The title picture, and a range of fairway whose trailer says par 5 (3 yards a
// cell on a hole), with the tee at `tee` and bands of other ground across it.
void WriteCourse(Rig& rig, core::MapOffset tee = kRangeTee, const std::vector<Band>& bands = {}) {
  display::InitialState(rig.ctx());  // the build's display data, as the program starts
  game_test::WriteFixtureCourse(rig, {0});
  core::MapBuffer range = game_test::FixtureHole(99);
  range[core::trailer::kPar] = '5';
  range[core::trailer::kTee] = static_cast<std::uint8_t>(tee & 0xFF);
  range[core::trailer::kTee + 1] = static_cast<std::uint8_t>(tee >> 8);
  for (const Band& band : bands)
    for (int row = band.fromRow; row <= band.toRow; ++row)
      for (int col = 0; col < core::kMapColumns; ++col) range[At(row, col)] = band.code;
  rig.WriteFile("HOLE99.DAT", course::EncodePairs(range));
}

bool NoScores(const core::GameState& s) {
  return std::all_of(s.ScoreTable.begin(), s.ScoreTable.end(), [](auto b) { return b == 0; });
}

struct PanelCase {
  const char* name;
  int shotsPlayed;
  const char* shotDigits;
  std::uint8_t wind;
  const char* windText;
};

// Each program plays the range in its own graphics mode; the panel's texts stand in
// the same text cells.
struct Build {
  const char* name;
  const core::BuildProfile& (*profile)();
};

const Build kBuilds[] = {{"Golf320", core::Golf320Profile}, {"Golf640", core::Golf640Profile}};

class PracticePanel : public ::testing::TestWithParam<std::tuple<PanelCase, Build>> {};

// From a calm start the wind turns on by one before every shot, and every shot is
// played by player 0 from the tee of the range, as a par 4.
TEST_P(PracticePanel, ShowsTheShotsWindForPlayerZeroAtTheTee) {
  const auto& [c, build] = GetParam();
  Rig rig(build.profile(), kAnswers + Shots(c.shotsPlayed) + kPanelWaits);
  WriteCourse(rig);
  EXPECT_THROW(game::ShowTitle(rig.ctx()), KeysUsedUp);

  const core::GameState& s = rig.state();
  EXPECT_EQ(rig.pc().Screen().GetMode(), build.profile().graphicsMode);
  EXPECT_EQ(std::string(s.StrokeDigits.begin(), s.StrokeDigits.end()), c.shotDigits);
  EXPECT_EQ(s.StrokeNumber, c.shotsPlayed + 1);
  EXPECT_EQ(s.WindIndex, c.wind);
  EXPECT_EQ(ScreenText(rig.pc(), 24, 14, 4), c.windText);
  EXPECT_EQ(ScreenText(rig.pc(), 14, 0, 18), " Player 0 fairway ");
  EXPECT_EQ(s.BallPosition, kRangeTee);
  EXPECT_EQ(s.Map[kRangeTee], 0x66 | 0x80) << "the ball's marker on the tee";
  EXPECT_EQ(s.HoleNumber, 99);
  EXPECT_EQ(s.Par, 4);
  EXPECT_EQ(s.YardsPerCell, 2);
  EXPECT_EQ(s.CurrentPlayer, 0);
  EXPECT_EQ(s.Map[core::trailer::kHoleNumber], '9');
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  EXPECT_EQ(s.PaletteMemory, 0);
  EXPECT_TRUE(NoScores(s));
}

INSTANTIATE_TEST_SUITE_P(
    Shots, PracticePanel,
    ::testing::Combine(::testing::Values(PanelCase{"First", 0, " 1", 1, " <  "},
                                         PanelCase{"Second", 1, " 2", 2, " >  "},
                                         PanelCase{"Third", 2, " 3", 3, " v  "},
                                         PanelCase{"Fourth", 3, " 4", 4, " ^  "},
                                         PanelCase{"FifthIsCalm", 4, " 5", 0, "Calm"},
                                         PanelCase{"Nineteenth", 18, "19", 4, " ^  "}),
                       ::testing::ValuesIn(kBuilds)),
    [](const auto& test) {
      return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
    });

struct Golf640RangeCase {
  const char* name;
  int shotsPlayed;
  const char* shotLine;  // the information box's fourth line
};

class Golf640Range : public ::testing::TestWithParam<Golf640RangeCase> {};

// golf640 plays the range in its 640 x 400 mode: the picture in 2 x 2 blocks, the
// practice flag whole in red blocks with no trail behind it, and the information
// box as text lines with hole 99 and the range file's par, yards and handicap.
TEST_P(Golf640Range, IsDrawnInMode9WithTheFlagInBlocksAndTheTextLines) {
  const Golf640RangeCase& c = GetParam();
  // The panel's wait runs 40 passes, so the flag has moved on and been redrawn.
  Rig rig(core::Golf640Profile(), kAnswers + Shots(c.shotsPlayed) + "40 up\n");
  WriteCourse(rig);
  EXPECT_THROW(game::ShowTitle(rig.ctx()), KeysUsedUp);

  EXPECT_EQ(rig.ModesSeen(), (std::vector<std::uint8_t>{3, 9}));
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  EXPECT_EQ(ScreenText(rig.pc(), 20, 60, 20), " Hole 99            ");
  EXPECT_EQ(ScreenText(rig.pc(), 21, 60, 20), " Par 5    350 Yards ");
  EXPECT_EQ(ScreenText(rig.pc(), 22, 60, 20), " Handicap  5        ");
  EXPECT_EQ(ScreenText(rig.pc(), 23, 60, 20), c.shotLine);

  // The range is fairway (1, 3 over 3, 1 in every cell), which has no red: the red
  // pixels of the flag's lanes, map rows 0-99, are its 86 cells of four pixels.
  const platform::VideoMemory& memory = rig.pc().Screen().Memory();
  int red = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) red += video_test::Pixel640(memory, x, y) == 2;
  EXPECT_EQ(red, 86 * 4);
  // A cell the flag has left: fairway's block again.
  EXPECT_EQ(
      (std::array<int, 4>{video_test::Pixel640(memory, 0, 0), video_test::Pixel640(memory, 1, 0),
                          video_test::Pixel640(memory, 0, 1), video_test::Pixel640(memory, 1, 1)}),
      (std::array<int, 4>{1, 3, 3, 1}));
}

INSTANTIATE_TEST_SUITE_P(Shots, Golf640Range,
                         ::testing::Values(Golf640RangeCase{"First", 0, " Shot  1            "},
                                           Golf640RangeCase{"Nineteenth", 18,
                                                            " Shot 19            "}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Practice, NineteenShotsThenEveryTitleQuestionAgain) {
  // After the nineteenth shot: music off, skill 3, no practice, four players.
  Rig rig(kAnswers + Shots(19) + "0 n\n0 3\n0 n\n0 4\n");
  WriteCourse(rig);
  game::ShowTitle(rig.ctx());
  EXPECT_TRUE(rig.KeysExhausted());

  const core::GameState& s = rig.state();
  EXPECT_EQ(s.StrokeNumber, 20);
  EXPECT_EQ(s.WindIndex, 4) << "the nineteenth shot's wind stays";
  // The first step, then one for the one pass of each shot's panel.
  EXPECT_EQ(s.FlagBase, 20);
  EXPECT_EQ(s.MusicFlag, 'n');
  EXPECT_EQ(s.SkillLevel, 3);
  EXPECT_EQ(s.PlayerCount, 4);
  EXPECT_EQ(s.CurrentPlayer, 1);
  EXPECT_EQ(s.HoleNumber, 1);
  EXPECT_EQ(s.HoleFile.DottedName(), "HOLE01.DAT");
  EXPECT_EQ(s.Map, game_test::FixtureHole(0)) << "the title picture, loaded again";
  EXPECT_EQ(rig.pc().Screen().Palette(), 1);
  EXPECT_EQ(s.PaletteMemory, 1);
  EXPECT_TRUE(NoScores(s));
}

struct ShotCase {
  const char* name;
  core::MapOffset tee;
  std::vector<Band> bands;
  core::MapOffset rest;  // where the ball came to rest, its mark left there
  std::uint8_t restCode;
  bool lost;
};

class PracticeShot : public ::testing::TestWithParam<ShotCase> {};

// Wherever the ball comes to rest, the next shot is the next number from the tee:
// no drop, no penalty, no green.
TEST_P(PracticeShot, IsFollowedByTheNextShotFromTheTee) {
  const ShotCase& c = GetParam();
  Rig rig(kAnswers + kShot);
  WriteCourse(rig, c.tee, c.bands);
  EXPECT_THROW(game::ShowTitle(rig.ctx()), KeysUsedUp);  // at the second shot's panel

  const core::GameState& s = rig.state();
  EXPECT_EQ(At(s.Flight.BallRow, s.Flight.BallColumn), c.rest);
  EXPECT_EQ(s.Map[c.rest], c.restCode | 0x80) << "the landing mark stays";
  EXPECT_EQ(s.BallLostFlag, c.lost ? 0xFF : 0);
  EXPECT_EQ(s.BallPosition, c.tee);
  EXPECT_EQ(s.Map[c.tee], 0x66 | 0x80);
  EXPECT_EQ(s.StrokeNumber, 2);
  EXPECT_EQ(s.StrokeDigits, (std::array<std::uint8_t, 2>{' ', '2'}));
}

// The practice flag stands with its corner at column 1 when the first shot flies:
// its first step and one pass of the panel. Its column 5 (map column 6) is flag
// from row 6 to row 13.
INSTANTIATE_TEST_SUITE_P(
    Rests, PracticeShot,
    ::testing::Values(ShotCase{"OnTheFairway", kRangeTee, {}, At(178, 160), 0x66, false},
                      ShotCase{"InWater", kRangeTee, {{170, 185, 0x77}}, At(178, 160), 0x77, false},
                      ShotCase{
                          "OutOfBounds", kRangeTee, {{170, 185, 0x6F}}, At(178, 160), 0x6F, false},
                      ShotCase{"OnGreen", kRangeTee, {{170, 185, 0x67}}, At(178, 160), 0x67, false},
                      // Five rows up the ball is on row 0 and is lost at its next move.
                      ShotCase{"OffTheMap", At(5, 160), {}, At(0, 160), 0x66, true},
                      // Twelve cells up from row 22 would end on the flag at row 10: the ball flies
                      // on over the flag and stops on row 5, the first cell past it.
                      ShotCase{"CarriedPastTheFlag", At(22, 6), {}, At(5, 6), 0x66, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Practice, WithoutARangeFilePlaysOverTheTitlePicture) {
  Rig rig(kAnswers + kPanelWaits);
  game_test::WriteFixtureCourse(rig, {0});
  EXPECT_THROW(game::ShowTitle(rig.ctx()), KeysUsedUp);

  const core::GameState& s = rig.state();
  EXPECT_EQ(s.CourseFileMissing, 0xFF);
  EXPECT_EQ(s.BallPosition, game_test::kFixtureTee) << "the title picture's tee";
  EXPECT_EQ(s.Map[core::trailer::kHoleNumber], '9');
  EXPECT_EQ(s.Map[core::trailer::kHoleNumber + 1], '9');
  EXPECT_EQ(ScreenText(rig.pc(), 14, 0, 9), " Player 0");
}

// A range whose trailer puts its tee past the map has nothing to play from: the
// title asks its questions again, and the file is kept for the message.
TEST(Practice, ARangeWithItsTeePastTheMapGoesBackToTheTitle) {
  Rig rig(kAnswers);
  game_test::WriteFixtureCourse(rig, {0});
  core::MapBuffer range = game_test::FixtureHole(99);
  range[core::trailer::kTee] = 0xFF;
  range[core::trailer::kTee + 1] = 0xFF;
  rig.WriteFile("HOLE99.DAT", course::EncodePairs(range));
  EXPECT_THROW(game::ShowTitle(rig.ctx()), KeysUsedUp);

  const core::GameState& s = rig.state();
  EXPECT_EQ(rig.notes().CourseFileOffTheMap, 0xFF);
  EXPECT_EQ(rig.notes().OffTheMapCourseFile.DottedName(), "HOLE99.DAT");
  EXPECT_NE(s.HoleNumber, 99) << "no shot was played";
  EXPECT_EQ(s.HoleFile.DottedName(), "HOLE00.DAT");
  EXPECT_EQ(ScreenText(rig.pc(), 18, 7, 28), "Do you want music included? ");
}

}  // namespace game_practice_test
