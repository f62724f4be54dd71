// SPDX-License-Identifier: GPL-3.0-or-later
// The club face: drawn and erased around the ball, clipped at the map's edges,
// turned until a key stops it, and turned again after "C".
#include "shot/club_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shot/face_table.h"
#include "tests/display/screen_reading.h"
#include "tests/shot/stroke_hole.h"
#include "tests/support/rig.h"

namespace shot_club_face_test {

using stroke_test::At;
using stroke_test::kBall;
using testing_support::PrintTo;
using testing_support::Rig;

// Every cell of the map that carries the marker bit.
std::vector<core::MapOffset> MarkedCells(const core::GameState& state) {
  std::vector<core::MapOffset> marked;
  for (std::size_t at = 0; at < core::kMapCells; ++at) {
    if (state.Map[at] & 0x80) marked.push_back(static_cast<core::MapOffset>(at));
  }
  return marked;
}

// The cells of entry `entry` around a ball in the open.
std::vector<core::MapOffset> FaceAround(core::MapOffset ball, std::size_t entry) {
  std::vector<core::MapOffset> cells;
  for (const std::uint16_t boxOffset : shot::kFaceTable[entry].FaceCells) {
    cells.push_back(static_cast<core::MapOffset>(ball - 6 * 320 - 6 + boxOffset));
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST(DrawFace, MarksAndRedrawsTheNineCellsAndEraseTakesThemBack) {
  Rig rig;
  stroke_test::SetUpHole(rig);
  const core::MapBuffer map = rig.state().Map;
  const testing_support::VideoSnapshot screen = testing_support::Snapshot(rig.pc());

  shot::DrawFace(rig.ctx(), 13);
  EXPECT_EQ(MarkedCells(rig.state()), FaceAround(kBall, 13));
  for (const core::MapOffset cell : FaceAround(kBall, 13)) {
    EXPECT_EQ(testing_support::PixelAt(rig.pc(), cell % 320, cell / 320), 0) << cell;
  }
  // (-5, -2) is the entry's first cell.
  EXPECT_EQ(rig.state().Map[At(95, 158)], stroke_test::GroundAt(95, 158) | 0x80);

  shot::EraseFace(rig.ctx(), 13);
  EXPECT_TRUE(rig.state().Map == map);
  EXPECT_TRUE(testing_support::Snapshot(rig.pc()) == screen);
}

struct EdgeCase {
  const char* name;
  int row, col;  // of the ball
  std::uint8_t entry;
  std::size_t drawn;  // face cells on the map
};

class FaceAtTheEdge : public ::testing::TestWithParam<EdgeCase> {};

// Cells past an edge are left out; nothing wraps into the neighbouring row and
// nothing outside the map (the trailer) is touched.
TEST_P(FaceAtTheEdge, IsClippedToTheMap) {
  const EdgeCase& c = GetParam();
  Rig rig;
  stroke_test::SetUpHole(rig);
  rig.state().BallPosition = At(c.row, c.col);
  const core::MapBuffer map = rig.state().Map;

  shot::DrawFace(rig.ctx(), c.entry);
  const std::vector<core::MapOffset> marked = MarkedCells(rig.state());
  EXPECT_EQ(marked.size(), c.drawn);
  for (const core::MapOffset cell : marked) {
    EXPECT_LE(std::abs(cell / 320 - c.row), 6) << cell;
    EXPECT_LE(std::abs(cell % 320 - c.col), 6) << cell;
  }
  EXPECT_TRUE(std::equal(map.begin() + core::kMapCells, map.end(),
                         rig.state().Map.begin() + core::kMapCells));

  shot::EraseFace(rig.ctx(), c.entry);
  EXPECT_TRUE(rig.state().Map == map);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceAtTheEdge,
    ::testing::Values(EdgeCase{"LeftEdgeFacingRight", 100, 2, 24, 0},  // cells 3 left
                      EdgeCase{"NearTheLeftEdge", 100, 4, 20, 7},      // columns -2 and -1 cut
                      EdgeCase{"RightEdgeFacingLeft", 100, 317, 8, 0},
                      EdgeCase{"NearTheRightEdge", 100, 315, 11, 6},  // +5, +5, +6 cut
                      EdgeCase{"TopRowFacingDown", 1, 160, 16, 0},
                      EdgeCase{"TopRowFacingUp", 0, 160, 0, 9},
                      EdgeCase{"BottomRowFacingUp", 198, 160, 0, 0},
                      EdgeCase{"BottomRightCorner", 199, 319, 28, 2},
                      EdgeCase{"TopLeftCorner", 0, 0, 20, 0}),
    testing_support::CaseName{});

struct StopCase {
  const char* name;
  std::uint8_t faceIndex;  // where the last stroke's face stopped
  int emptyChecks;         // before the key; the first one ends the emptying
  const char* key;
  std::uint8_t stopped;
  core::ShotDirection direction;
};

class FaceStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(FaceStop, StopsWhereTheKeyFindsItAndTakesItsDirection) {
  const StopCase& c = GetParam();
  Rig rig(std::to_string(c.emptyChecks) + " " + c.key + "\n");
  stroke_test::SetUpHole(rig);
  rig.state().FaceIndex = c.faceIndex;
  rig.state().TickCounter = 1000;
  shot::RotateFace(rig.ctx());

  EXPECT_EQ(rig.state().FaceIndex, c.stopped);
  const core::ShotDirection& d = rig.state().Direction;
  EXPECT_EQ(d.ColSign, c.direction.ColSign);
  EXPECT_EQ(d.ColStep, c.direction.ColStep);
  EXPECT_EQ(d.RowSign, c.direction.RowSign);
  EXPECT_EQ(d.RowStep, c.direction.RowStep);
  // The face stays drawn where it stopped; the positions it passed are erased.
  EXPECT_EQ(MarkedCells(rig.state()), FaceAround(kBall, c.stopped));
  EXPECT_EQ(rig.state().TickCounter, 1000 + c.emptyChecks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceStop,
    ::testing::Values(StopCase{"AtOnce", 0, 1, "space", 0, {'+', 0, '-', 8}},
                      StopCase{"UpLeft", 0, 5, "x", 4, {'-', 4, '-', 4}},
                      StopCase{"PastEntry31", 30, 4, "enter", 1, {'-', 1, '-', 7}},
                      StopCase{"FromTheLastStop", 12, 13, "5", 24, {'+', 8, '+', 0}},
                      StopCase{"AnArrowStopsIt", 9, 12, "down", 20, {'+', 4, '+', 4}},
                      StopCase{"AFullTurn", 0, 33, "q", 0, {'+', 0, '-', 8}}),
    testing_support::CaseName{});

// Virtual time from the start of RotateFace to its return for a key script.
platform::Turns RotationTurns(const std::string& keys, std::uint8_t skill, std::uint8_t club) {
  Rig rig(keys);
  stroke_test::SetUpHole(rig);
  rig.state().SkillLevel = skill;
  rig.state().CurrentClub = club;
  const platform::Turns start = rig.pc().Now();
  shot::RotateFace(rig.ctx());
  return rig.pc().Now() - start;
}

// One more empty check costs one more step: the pause of (club div 4 + skill)
// units of 4,096 turns, and the few redraws and the keyboard check of the step.
void ExpectStepUnits(platform::Turns step, int units) {
  EXPECT_GE(step, units * 4096u);
  EXPECT_LT(step, units * 4096u + 1024u);
}

TEST(RotateFace, PausesLongerForShortClubsAndLowerSkill) {
  const struct {
    std::uint8_t skill, club;
    int units;
  } cases[] = {{1, 0, 1}, {1, 3, 1}, {1, 4, 2}, {2, 8, 4}, {4, 12, 7}, {4, 13, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE("skill " + std::to_string(c.skill) + " club " + std::to_string(c.club));
    ExpectStepUnits(
        RotationTurns("4 x\n", c.skill, c.club) - RotationTurns("3 x\n", c.skill, c.club), c.units);
  }
}

// "C" before the stop: the face is erased, the panel chooses again (here the 3 Iron
// four clubs down), and the face turns again from FaceIndex at the new club's pace.
std::string ChangeClubKeys(int stepsBefore, int stepsAfter) {
  return std::to_string(stepsBefore + 1) + " c\n1 down\n0 down\n0 down\n0 down\n0 enter\n" +
         std::to_string(stepsAfter + 1) + " space\n";
}

TEST(RotateFace, ClubKeyReopensThePanelAndTurnsAgainFromFaceIndex) {
  Rig rig(ChangeClubKeys(4, 2));
  stroke_test::SetUpHole(rig);
  rig.state().FaceIndex = 5;
  shot::RotateFace(rig.ctx());
  EXPECT_EQ(rig.state().CurrentClub, 4);
  EXPECT_EQ(rig.state().CurrentReach.MaxYards, 205);
  EXPECT_EQ(rig.state().FaceIndex, 7);
  // Entry 9, up when "C" came, is gone; only the stop's face is drawn.
  EXPECT_EQ(MarkedCells(rig.state()), FaceAround(kBall, 7));

  // The Driver's steps take one unit, the 3 Iron's two.
  ExpectStepUnits(
      RotationTurns(ChangeClubKeys(5, 2), 1, 0) - RotationTurns(ChangeClubKeys(4, 2), 1, 0), 1);
  ExpectStepUnits(
      RotationTurns(ChangeClubKeys(4, 3), 1, 0) - RotationTurns(ChangeClubKeys(4, 2), 1, 0), 2);
}

}  // namespace shot_club_face_test
