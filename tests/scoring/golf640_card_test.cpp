// golf640's scorecard: drawn in the 320 x 200 mode exactly as golf320 draws it,
// with the game's mode 9 set again after its key, and F1 during it coming back to it.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/build_profile.h"
#include "display/display.h"
#include "scoring/scorecard.h"
#include "tests/display/screen_reading.h"
#include "tests/scoring/card_fixture.h"
#include "tests/support/frame_buffer.h"
#include "tests/support/rig.h"

namespace {

using testing_support::KeysUsedUp;
using testing_support::Rig;

constexpr std::uint8_t kTextMode = 3;  // before the game sets a mode
constexpr std::uint8_t kHelpMode = 3;

// Player 1 of 2 has just holed out on hole 10 of the fixture round, on the hole's
// picture in the build's graphics mode.
void SetUpCard(Rig& rig) {
  scoring_test::SetUpTurnEnd(
      rig.state(), 1, 2,
      std::span<const scoring_test::HoleScore>(scoring_test::kFixtureRound).first(10));
  display::InitialState(rig.ctx());
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  testing_support::FillMap(rig.state(), 0x66);
  display::RenderHole(rig.ctx());
}

// The card as it stands at its key wait.
testing_support::VideoSnapshot CardAtItsKeyWait(const core::BuildProfile& build,
                                                const std::string& keys) {
  Rig rig(build, keys);
  SetUpCard(rig);
  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.pc().Screen().GetMode(), 4);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  return testing_support::Snapshot(rig.pc());
}

TEST(Golf640Scorecard, IsTheCardOfGolf320InMode4) {
  const testing_support::VideoSnapshot golf320 = CardAtItsKeyWait(core::Golf320Profile(), "");
  const testing_support::VideoSnapshot golf640 = CardAtItsKeyWait(core::Golf640Profile(), "");
  EXPECT_TRUE(golf640 == golf320);
}

TEST(Golf640Scorecard, SetsMode9AgainAfterItsKey) {
  Rig rig(core::Golf640Profile(), "5 space\n");
  SetUpCard(rig);
  scoring::ShowScorecard(rig.ctx());
  EXPECT_EQ(rig.ModesSeen(), (std::vector<std::uint8_t>{kTextMode, 9, 4, 9}));
  // Mode 9 blank, with background 1 and palette 0, until the next hole is drawn.
  EXPECT_EQ(rig.pc().Screen().Background(), 1);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  EXPECT_EQ(rig.state().PaletteMemory, 0);
  const testing_support::FrameBuffer screen = testing_support::WholeFrameBuffer(rig.pc());
  EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), [](std::uint8_t b) { return b == 0; }));
}

// F1 at the card's wait shows the help page and comes back to the card in mode 4.
TEST(Golf640Scorecard, HelpDuringTheCardReturnsToTheCardInMode4) {
  const testing_support::VideoSnapshot card = CardAtItsKeyWait(core::Golf640Profile(), "");
  Rig rig(core::Golf640Profile(), "3 f1\n2 x\n");
  SetUpCard(rig);
  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), KeysUsedUp);
  EXPECT_EQ(rig.ModesSeen(), (std::vector<std::uint8_t>{kTextMode, 9, 4, kHelpMode, 4}));
  EXPECT_TRUE(testing_support::Snapshot(rig.pc()) == card);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
}

}  // namespace
