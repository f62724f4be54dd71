// SPDX-License-Identifier: GPL-3.0-or-later
// The words over the picture when a player holes out, by strokes against par.
#include <gtest/gtest.h>

#include <string>

#include "display/display.h"
#include "platform/port_watcher.h"
#include "scoring/scorecard.h"
#include "tests/scoring/card_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace scoring_score_message_test {

using testing_support::PrintTo;

using testing_support::KeysUsedUp;
using testing_support::Rig;
using testing_support::ScreenText;

// Reads the bottom row at the first port instruction, when the tune's first note
// is programmed: the message is shown while the tune plays.
struct BottomRowAtFirstNote final : platform::PortWatcher {
  explicit BottomRowAtFirstNote(const platform::Pc& machine) : pc(machine) {}
  void OnPortAccess(const platform::PortAccess&) override {
    if (row.empty()) row = ScreenText(pc, 24, 0, 39);
  }
  const platform::Pc& pc;
  std::string row;
};

struct MessageCase {
  const char* name;
  std::uint8_t par;
  std::uint8_t strokes;
  const char* message;
};

class ScoreMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ScoreMessage, StandsOverThePictureWhileTheTunePlays) {
  const MessageCase& c = GetParam();
  Rig rig;
  const scoring_test::HoleScore hole[] = {{c.par, c.strokes}};
  scoring_test::SetUpTurnEnd(rig.state(), 1, 1, hole);
  rig.state().MusicFlag = 'y';
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  // What stands on the bottom row of the picture before the card.
  const std::string picture(39, '=');
  display::PrintAt(rig.ctx(), picture, 24, 0);
  BottomRowAtFirstNote watcher(rig.pc());
  rig.pc().WatchPorts(&watcher);

  EXPECT_THROW(scoring::ShowScorecard(rig.ctx()), KeysUsedUp);

  rig.pc().WatchPorts(nullptr);
  EXPECT_EQ(watcher.row, c.message + picture.substr(17));
  EXPECT_EQ(ScreenText(rig.pc(), 24, 0, 39), std::string(39, ' ')) << "the card clears it";
}

const MessageCase kMessages[] = {
    {"HoleInOneOnAPar3", 3, 1, " Great Eagle!!!! "},
    {"EagleOnAPar4", 4, 2, " Great Eagle!!!! "},
    {"HoleInOneOnAPar5", 5, 1, " Great Eagle!!!! "},
    {"Birdie", 4, 3, " Nice Birdie!!!  "},
    {"Par", 5, 5, "   Good Par!!    "},
    {"Bogey", 3, 4, "  Tough Bogey!!  "},
    {"DoubleBogey", 4, 6, "  Double Bogey!  "},
    {"TripleBogey", 4, 7, "    Hacker!!!    "},
    {"TwentyOnAPar3", 3, 20, "    Hacker!!!    "},
};

INSTANTIATE_TEST_SUITE_P(ByStrokesAgainstPar, ScoreMessage, ::testing::ValuesIn(kMessages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace scoring_score_message_test
