// SPDX-License-Identifier: GPL-3.0-or-later
// The same round played by golf320 and golf640 gives the same ScoreTable: the rules
// are the same, only the pictures and the pace differ. A player aims every stroke
// at the cup and strikes it about as far as the cup lies; golf320 plays first, a
// stroke at a time, and what it was asked for makes the key file. golf640 then
// plays that key file with every power-bar wait doubled, as its bar has 640
// positions to golf320's 320.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "course/run_length.h"
#include "game/run_game.h"
#include "shot/face_table.h"
#include "tests/game/fixture_course.h"
#include "tests/support/rig.h"

namespace game_both_builds_test {

using testing_support::KeysUsedUp;
using testing_support::Rig;

constexpr int kHoles = 3;  // HOLE04.DAT is missing: the round ends after hole 3

// Fixture holes 1-3 with a wide green around their cups, and green pictures of a
// flat putting surface in fringe.
void WriteCourse(const Rig& rig) {
  for (int hole = 1; hole <= kHoles; ++hole) {
    core::MapBuffer map = game_test::FixtureHole(hole);
    for (int row = 20; row <= 80; ++row) {
      for (int col = 20; col <= 240; ++col) map[static_cast<std::size_t>(row * 320 + col)] = 0x67;
    }
    std::vector<std::uint8_t> green(core::kMapCells, 0x66);
    for (int row = 20; row <= 180; ++row) {
      for (int col = 40; col <= 280; ++col) green[static_cast<std::size_t>(row * 320 + col)] = 0x00;
    }
    const std::string digits{'0', static_cast<char>('0' + hole)};
    rig.WriteFile("HOLE" + digits + ".DAT", course::EncodePairs(map));
    rig.WriteFile("GREEN" + digits + ".DAT", course::EncodePairs(green));
  }
}

// One line of the key file: `checks` keyboard checks find nothing, then `key`.
struct KeyLine {
  int checks;
  std::string key;
  bool powerBar;  // the key stops the power bar
};

std::string KeyFile(const std::vector<KeyLine>& lines, int barFactor) {
  std::string text;
  for (const KeyLine& line : lines) {
    text += std::to_string(line.powerBar ? line.checks * barFactor : line.checks) + " " + line.key +
            "\n";
  }
  return text;
}

struct Played {
  core::GameState state;
  bool ended;  // the round ended; otherwise the keys ran out at a key wait
};

// Whether the map buffer holds a green picture: the putting surface where the
// hole has fairway.
bool OnTheGreenPicture(const core::GameState& s) { return (s.Map[150 * 320 + 200] & 0x7F) == 0; }

Played Play(const core::BuildProfile& build, const std::vector<KeyLine>& lines, int barFactor) {
  Rig rig(build, KeyFile(lines, barFactor));
  WriteCourse(rig);
  bool ended = true;
  try {
    game::RunGame(rig.ctx());
  } catch (const KeysUsedUp&) {
    ended = false;
  }
  return {rig.state(), ended};
}

struct RowCol {
  int row, col;
};
RowCol Place(core::MapOffset at) { return {at / 320, at % 320}; }

// The face position that points nearest to the cup, as steps on from FaceIndex:
// the face starts at FaceIndex and the key after `steps + 1` checks stops it
// `steps` positions on (the first check empties the keyboard).
int FaceChecks(const core::GameState& s) {
  const RowCol ball = Place(s.BallPosition);
  const RowCol cup = Place(s.CupPosition);
  const double down = cup.row - ball.row;
  const double right = cup.col - ball.col;
  int best = 0;
  double bestCos = -2;
  for (int e = 0; e < 32; ++e) {
    const shot::FaceEntry& f = shot::kFaceTable[static_cast<std::size_t>(e)];
    const double col = f.ColSign == '+' ? f.ColStep : -double(f.ColStep);
    const double row = f.RowSign == '+' ? f.RowStep : -double(f.RowStep);
    const double cosine =
        (col * right + row * down) / (std::hypot(col, row) * std::hypot(right, down) + 1e-9);
    if (cosine > bestCos) {
      bestCos = cosine;
      best = e;
    }
  }
  return (best - s.FaceIndex + 32) % 32 + 1;
}

// The bar position whose shot reaches about as far as the cup: the length is
// MinYards + Q x position div 128, Q = (MaxYards - MinYards) x 128 div 320.
int BarChecks(const core::GameState& s) {
  const RowCol ball = Place(s.BallPosition);
  const RowCol cup = Place(s.CupPosition);
  const double yards = std::hypot(cup.row - ball.row, cup.col - ball.col) * s.YardsPerCell;
  const int q = (s.CurrentReach.MaxYards - s.CurrentReach.MinYards) * 128 / 320;
  const int position = q == 0 ? 1 : static_cast<int>((yards - s.CurrentReach.MinYards) * 128 / q);
  return std::clamp(position, 1, 319);
}

// golf320 plays a stroke at a time; after each power bar the next key wait is the
// card (the turn's strokes are in the ScoreTable), a putt's face on the green
// picture, or else the shot panel.
std::vector<KeyLine> PlayedByGolf320(int& putts) {
  std::vector<KeyLine> lines = {{0, "n", false}, {0, "2", false}, {0, "n", false}, {0, "1", false}};
  putts = 0;
  int hole = 1;
  bool panel = true;
  for (int stroke = 0; stroke < 120; ++stroke) {
    if (panel) lines.push_back({1, "enter", false});  // the club the panel offers
    // At the face: the club and its reach are chosen, the ball and the cup known.
    const Played atTheFace = Play(core::Golf320Profile(), lines, 1);
    EXPECT_FALSE(atTheFace.ended);
    lines.push_back({FaceChecks(atTheFace.state), "space", false});
    lines.push_back({BarChecks(atTheFace.state), "space", true});
    putts += panel ? 0 : 1;

    const Played after = Play(core::Golf320Profile(), lines, 1);
    if (after.ended) return lines;
    if (after.state.ScoreTable[static_cast<std::size_t>(hole - 1) * 2 + 1] != 0) {
      lines.push_back({1, "space", false});  // the card's key
      if (++hole > kHoles) return lines;
      panel = true;
    } else {
      panel = !OnTheGreenPicture(after.state);
    }
  }
  ADD_FAILURE() << "the round took more than 120 strokes";
  return lines;
}

TEST(BothBuilds, PlayTheSameRoundToTheSameScoreTable) {
  int putts = 0;
  const std::vector<KeyLine> lines = PlayedByGolf320(putts);
  ASSERT_FALSE(HasFailure());
  EXPECT_GT(putts, 0) << "the round putted on a green picture";

  const Played golf320 = Play(core::Golf320Profile(), lines, 1);
  const Played golf640 = Play(core::Golf640Profile(), lines, 2);
  ASSERT_TRUE(golf320.ended);
  ASSERT_TRUE(golf640.ended) << "golf640 asked for more keys than golf320";
  for (int hole = 1; hole <= kHoles; ++hole) {
    EXPECT_NE(golf320.state.ScoreTable[static_cast<std::size_t>(hole - 1) * 2 + 1], 0) << hole;
  }
  EXPECT_EQ(golf640.state.ScoreTable, golf320.state.ScoreTable);
  EXPECT_EQ(golf640.state.HoleNumber, golf320.state.HoleNumber);
  EXPECT_EQ(golf640.state.TickCounter, golf320.state.TickCounter);
  EXPECT_EQ(golf640.state.WindIndex, golf320.state.WindIndex);
}

}  // namespace game_both_builds_test
