// SPDX-License-Identifier: GPL-3.0-or-later
// golf640's scorecard and top-ten table: drawn in the 320 x 200 mode exactly as
// golf320 draws them, with the game's mode 9 set again after the card's key, and F1
// during them coming back to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "display/display.h"
#include "scoring/scorecard.h"
#include "tests/display/screen_reading.h"
#include "tests/scoring/card_fixture.h"
#include "tests/scoring/top_ten_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/frame_buffer.h"
#include "tests/support/rig.h"

namespace scoring_golf640_card_test {

using testing_support::PrintTo;

using testing_support::KeysUsedUp;
using testing_support::Rig;

constexpr std::uint8_t kTextMode = 3;  // before the game sets a mode
constexpr std::uint8_t kHelpMode = 3;

// The end of a turn, and the keys that reach the card's own key wait.
struct CardCase {
  const char* name;
  int hole;     // of the fixture round, just holed out by player 1
  int players;  // in the round
  bool table;   // a full skill-2 table waits for the round's total
  std::string toTheWait;
};

const CardCase kCards[] = {
    {"CardAfterHole10", 10, 2, false, ""},
    // The total of 80 entered after the 80 already in the table.
    {"TopTenTableAfterHole18", 18, 1, true, scoring_test::Typed("Kit")},
};

// Player 1 has just holed out, on the hole's picture in the build's graphics mode.
void SetUpCard(Rig& rig, const CardCase& c) {
  scoring_test::SetUpTurnEnd(
      rig.state(), 1, c.players,
      std::span<const scoring_test::HoleScore>(scoring_test::kFixtureRound).first(c.hole));
  rig.state().SkillLevel = 2;
  if (c.table) rig.WriteFile("topten2.dat", scoring_test::TopTenFile(scoring_test::FullTable()));
  display::InitialState(rig.ctx());
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  testing_support::FillMap(rig.state(), 0x66);
  display::RenderHole(rig.ctx());
}

// The screen as it stands at the card's key wait.
testing_support::VideoSnapshot AtTheKeyWait(const core::BuildProfile& build, const CardCase& c) {
  Rig rig(build, c.toTheWait);
  SetUpCard(rig, c);
  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  return testing_support::Snapshot(rig.pc());
}

class Golf640Card : public ::testing::TestWithParam<CardCase> {};

TEST_P(Golf640Card, IsThePictureOfGolf320InMode4) {
  const testing_support::VideoSnapshot golf320 = AtTheKeyWait(core::Golf320Profile(), GetParam());
  const testing_support::VideoSnapshot golf640 = AtTheKeyWait(core::Golf640Profile(), GetParam());
  EXPECT_TRUE(golf640 == golf320);
  EXPECT_TRUE(std::any_of(golf640.begin(), golf640.end(), [](std::uint8_t b) { return b != 0; }))
      << "something is drawn";
}

TEST_P(Golf640Card, SetsMode9AgainAfterItsKey) {
  const CardCase& c = GetParam();
  Rig rig(core::Golf640Profile(), c.toTheWait + "5 space\n");
  SetUpCard(rig, c);
  scoring::ShowScorecard(rig.ctx());
  EXPECT_EQ(rig.ModesSeen(), (std::vector<std::uint8_t>{kTextMode, 9, 4, 9}));
  // Mode 9 blank, with background 1 and palette 0, until the next hole is drawn.
  EXPECT_EQ(rig.pc().Screen().Background(), 1);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  EXPECT_EQ(rig.state().PaletteMemory, 0);
  const testing_support::FrameBuffer screen = testing_support::WholeFrameBuffer(rig.pc());
  EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), [](std::uint8_t b) { return b == 0; }));
}

// F1 at the card's wait shows the help page and comes back to the card (or the
// table) in mode 4.
TEST_P(Golf640Card, HelpDuringItReturnsToItInMode4) {
  const CardCase& c = GetParam();
  const testing_support::VideoSnapshot card = AtTheKeyWait(core::Golf640Profile(), c);
  Rig rig(core::Golf640Profile(), c.toTheWait + "3 f1\n2 x\n");
  SetUpCard(rig, c);
  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.ModesSeen(), (std::vector<std::uint8_t>{kTextMode, 9, 4, kHelpMode, 4}));
  EXPECT_TRUE(testing_support::Snapshot(rig.pc()) == card);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Golf640Card, ::testing::ValuesIn(kCards),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace scoring_golf640_card_test
