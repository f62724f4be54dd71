// Screens of the game drawn headless and compared pixel for pixel with the
// screenshots in this folder, one case a screen: a hole of a small hand-made
// course with its flag, information box and ball; the title screen with its lines
// and the blinking marker at the first question; the help page in colour text;
// the scorecard after holes 1, 9, 10 and 18, waiting for its key; the top-ten
// table with the round's total entered; and golf640's title, hole with the shot
// panel open, card and top-ten table.
// GOLF_UPDATE_GOLDEN=1 rewrites the screenshots instead (look at the new pictures
// before committing them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "course/hole_loader.h"
#include "course/pin.h"
#include "course/run_length.h"
#include "display/display.h"
#include "game/title_screen.h"
#include "host/png_writer.h"
#include "host/scan_out.h"
#include "scoring/scorecard.h"
#include "screens/help_screen.h"
#include "shot/choose_club.h"
#include "tests/golden/golden_picture.h"
#include "tests/scoring/card_fixture.h"
#include "tests/scoring/top_ten_fixture.h"
#include "tests/support/rig.h"

namespace {

using testing_support::Rig;

void Paint(core::MapBuffer& map, std::uint8_t code, bool (*inside)(int x, int y)) {
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (inside(x, y)) map[static_cast<std::size_t>(y * 320 + x)] = code;
    }
  }
}

bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  const long dx = x - cx, dy = y - cy;
  return dx * dx * ry * ry + dy * dy * rx * rx <= long{rx} * rx * ry * ry;
}

void PutWord(core::MapBuffer& map, std::size_t at, core::MapOffset value) {
  map[at] = static_cast<std::uint8_t>(value & 0xFF);
  map[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A par 4 from a tee at the lower left to a green at the upper right, with a pond,
// a trap by the green, two stands of trees and out of bounds all round.
core::MapBuffer FixtureHole() {
  core::MapBuffer map{};
  Paint(map, 0x72, [](int, int) { return true; });
  // The fairway: a band 50 cells wide along the line from the tee to the green.
  Paint(map, 0x66, [](int x, int y) {
    const long along = long{x - 60} * 190 - long{y - 155} * 110;    // 0 at the tee
    const long across = long{x - 60} * -110 - long{y - 155} * 190;  // 219 per cell
    return along > 0 && along < 190L * 190 + 110L * 110 && std::abs(across) < 25 * 219;
  });
  Paint(map, 0x77, [](int x, int y) { return InEllipse(x, y, 150, 125, 26, 12); });
  Paint(map, 0x74, [](int x, int y) {
    return InEllipse(x, y, 100, 62, 12, 10) || InEllipse(x, y, 280, 140, 16, 14);
  });
  Paint(map, 0x67, [](int x, int y) { return InEllipse(x, y, 250, 45, 18, 14); });
  Paint(map, 0x62, [](int x, int y) { return InEllipse(x, y, 226, 64, 8, 5); });
  Paint(map, 0x65, [](int x, int y) { return x >= 50 && x < 64 && y >= 150 && y < 162; });
  Paint(map, 0x6F, [](int x, int y) { return x < 4 || x >= 316 || y < 4 || y >= 196; });

  const char text[] = "014385 9";  // hole 01, par 4, 385 yards, handicap " 9"
  for (std::size_t i = 0; i < 8; ++i)
    map[core::trailer::kHoleNumber + i] = static_cast<std::uint8_t>(text[i]);
  const core::MapOffset cups[4] = {45 * 320 + 250, 40 * 320 + 245, 50 * 320 + 255, 48 * 320 + 248};
  for (std::size_t i = 0; i < 4; ++i) PutWord(map, core::trailer::kCupCandidates + 2 * i, cups[i]);
  PutWord(map, core::trailer::kTee, 155 * 320 + 56);
  return map;
}

// Each case draws its screen on a fresh machine; the screen is taken as it stands
// when the case returns.
struct GoldenCase {
  const char* name;
  const char* file;
  void (*draw)(Rig& rig);
  const core::BuildProfile& (*build)() = core::Golf320Profile;
  std::string keys = {};  // the key file the machine plays
};

void DrawFixtureHole(Rig& rig) {
  core::Context& ctx = rig.ctx();
  rig.WriteFile("HOLE01.DAT", course::EncodePairs(FixtureHole()));
  display::InitialState(ctx);
  rig.state().HoleFile = platform::Fcb::Named("HOLE01.DAT");
  course::LoadHoleFile(ctx);
  ASSERT_EQ(rig.state().CourseFileMissing, 0);

  rig.state().TickCounter = 7;  // the last candidate, flag blowing to the right
  course::ChoosePin(ctx);
  course::PlantFlag(ctx);
  display::SetUpGraphicsScreen(ctx, 0);
  display::RenderHole(ctx);
  rig.state().StrokeDigits = {' ', '1'};
  display::DrawShotCount(ctx);
  display::SetBallMarker(ctx, core::ReadWord(rig.state().Map, core::trailer::kTee));
}

// The title picture is the fixture hole marked "00"; the game waits at the first
// question with its marker shown when the keys run out.
void DrawTitleScreen(Rig& rig) {
  core::MapBuffer title = FixtureHole();
  title[core::trailer::kHoleNumber] = '0';
  title[core::trailer::kHoleNumber + 1] = '0';
  rig.WriteFile("HOLE00.DAT", course::EncodePairs(title));
  display::InitialState(rig.ctx());
  EXPECT_THROW(game::ShowTitle(rig.ctx()), testing_support::KeysUsedUp);
}

// F1 during play: the page in colour text, waiting for its key.
void DrawHelpPage(Rig& rig) {
  display::InitialState(rig.ctx());
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  EXPECT_THROW(screens::ShowHelpScreen(rig.ctx()), testing_support::KeysUsedUp);
}

// The fixture hole with the shot panel open, the highlight moved down to the 3 Wood
// (the first check empties the keyboard, the third finds the key).
void DrawHoleWithThePanel(Rig& rig) {
  DrawFixtureHole(rig);
  rig.state().HoleNumber = 1;
  rig.state().CurrentPlayer = 1;
  rig.state().SkillLevel = 1;
  rig.state().YardsPerCell = 2;
  rig.state().BallPosition = core::ReadWord(rig.state().Map, core::trailer::kTee);
  EXPECT_THROW(shot::ChooseClub(rig.ctx()), testing_support::KeysUsedUp);
}

// The card of `Player` (of `Players`) after hole `Hole` of the fixture round, shown
// where the hole's picture was.
template <int Hole, int Player, int Players>
void DrawScorecard(Rig& rig) {
  DrawFixtureHole(rig);
  scoring_test::SetUpTurnEnd(
      rig.state(), Player, Players,
      std::span<const scoring_test::HoleScore>(scoring_test::kFixtureRound).first(Hole));
  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), testing_support::KeysUsedUp);
}

// The end of player 1's round at skill 2: the name typed, the total of 80 entered
// after the 80 already in the table, and the table shown, waiting for the card's key.
void DrawTopTenTable(Rig& rig) {
  rig.WriteFile("topten2.dat", scoring_test::TopTenFile(scoring_test::FullTable()));
  rig.state().SkillLevel = 2;
  DrawScorecard<18, 1, 1>(rig);
}

const GoldenCase kCases[] = {
    {"FixtureHoleWithFlagBoxAndBall", "hole01.png", DrawFixtureHole},
    {"TitleScreenAtTheFirstQuestion", "title.png", DrawTitleScreen},
    {"HelpPage", "help.png", DrawHelpPage},
    {"ScorecardAfterHole1", "card01.png", DrawScorecard<1, 1, 1>},
    {"ScorecardAfterHole9", "card09.png", DrawScorecard<9, 2, 2>},
    {"ScorecardAfterHole10", "card10.png", DrawScorecard<10, 1, 2>},
    {"ScorecardAfterHole18", "card18.png", DrawScorecard<18, 3, 3>},
    {"TopTenTableWithTheRoundEntered", "topten.png", DrawTopTenTable, core::Golf320Profile,
     scoring_test::Typed("Kit Carson")},
    // golf640: the title centred in 80 columns, the hole in 2 x 2 blocks with its
    // text lines and the panel, the card in the 320 x 200 mode.
    {"Golf640TitleScreen", "golf640_title.png", DrawTitleScreen, core::Golf640Profile},
    {"Golf640HoleWithThePanel", "golf640_hole01_panel.png", DrawHoleWithThePanel,
     core::Golf640Profile, "2 down\n"},
    {"Golf640ScorecardAfterHole10", "golf640_card10.png", DrawScorecard<10, 1, 2>,
     core::Golf640Profile},
    // golf640's table is golf320's picture, in the same mode.
    {"Golf640TopTenTableWithTheRoundEntered", "topten.png", DrawTopTenTable, core::Golf640Profile,
     scoring_test::Typed("Kit Carson")},
};

class GoldenScreenshot : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreenshot, MatchesTheStoredPicture) {
  const GoldenCase& golden_case = GetParam();
  const std::string path = std::string(GOLF_GOLDEN_DIR) + "/" + golden_case.file;
  Rig rig(golden_case.build(), golden_case.keys);
  golden_case.draw(rig);
  if (HasFatalFailure()) return;

  host::Frame frame;
  host::ScanOut(rig.pc().Screen(), rig.pc().Now(), frame);

  if (golden::Updating()) {
    std::string error;
    ASSERT_TRUE(host::WritePng(frame, path, error)) << error;
    GTEST_SKIP() << "rewrote " << path;
  }
  golden::ExpectStoredPicture(frame, path);
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreenshot, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
