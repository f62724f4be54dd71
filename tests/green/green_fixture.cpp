// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/green/green_fixture.h"

#include <algorithm>

#include "core/hole_file_digits.h"
#include "course/hole_loader.h"
#include "course/pin.h"
#include "course/run_length.h"
#include "display/display.h"
#include "green/cup_disc.h"

namespace green_test {

namespace {

// Writes just these eight characters; the rest of the trailer stays as the caller left it.
// TrailerIsHole12s in green_file_test.cpp compares against the same text, so the two change
// together.
void PutTrailer(core::MapBuffer& map) {
  const std::string texts = "124350 7";  // hole 12, par 4, 350 yards, handicap 7
  std::copy(texts.begin(), texts.end(), map.begin() + core::trailer::kHoleNumber);
}

// A pro, one player, stroke 2 just played.
void SetUpPlayer(core::GameState& state, std::uint8_t faceIndex) {
  state.HoleNumber = 12;
  // These digits pick the files to load, so they must match the names used by WriteHoleFile and
  // WriteGreenFile.
  core::SetHoleFileDigits(state, '1', '2');
  state.SkillLevel = 1;
  state.PlayerCount = 1;
  state.CurrentPlayer = 1;
  // The way back to the hole divides the picture's margins by par + 2: 40 rows / 6 rounds to 7,
  // which takes a green's top row from 80 to 73 in the PlayGreen tests.
  state.Par = 4;
  state.StrokeNumber = 2;
  state.StrokeDigits = {' ', '2'};
  state.YardsPerCell = 2;
  state.CurrentClub = 8;
  state.CurrentReach = {5, 145, 15};
  state.FaceIndex = faceIndex;
  state.WindIndex = 0;
}

}  // namespace

Picture Filled(std::uint8_t code) { return Picture(core::kMapCells, code); }

// Indexes are not checked, so the rectangle must lie inside the picture.
void Paint(Picture& picture, Rect rect, std::uint8_t code) {
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) picture[At(row, col)] = code;
  }
}

core::MapBuffer HoleMap(Rect green) {
  Picture cells = Filled(kFairway);
  Paint(cells, green, kHoleGreen);
  core::MapBuffer map{};
  std::copy(cells.begin(), cells.end(), map.begin());
  PutTrailer(map);
  return map;
}

Picture GreenPicture(Rect surface) {
  Picture picture = Filled(kFringe);
  Paint(picture, surface, kFlat);
  return picture;
}

std::vector<std::uint8_t> PairsOf(const Picture& picture) { return course::EncodePairs(picture); }

// The map is encoded whole, so the trailer's texts reach the file behind the cells.
void WriteHoleFile(const testing_support::Rig& rig, const core::MapBuffer& hole) {
  rig.WriteFile("HOLE12.DAT", course::EncodePairs(hole));
}

void WriteGreenFile(const testing_support::Rig& rig, const std::vector<std::uint8_t>& pairs) {
  rig.WriteFile("GREEN12.DAT", pairs);
}

// WriteHoleFile must have run before, as the hole is read back from its file. The cup is set after
// that load and before the flag is planted on it, and the flag goes into the map before the hole
// is drawn.
void RestOnTheGreen(testing_support::Rig& rig, core::MapOffset ball, core::MapOffset cup,
                    std::uint8_t faceIndex) {
  core::GameState& state = rig.state();
  display::InitialState(rig.ctx());
  SetUpPlayer(state, faceIndex);
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  course::LoadHoleFile(rig.ctx());
  state.CupPosition = cup;
  state.KeptCupPosition = cup;
  course::PlantFlag(rig.ctx());
  display::RenderHole(rig.ctx());
  state.BallPosition = ball;
  display::SetBallMarker(rig.ctx(), ball);
}

void OnThePicture(testing_support::Rig& rig, const Picture& picture, core::MapOffset ball,
                  core::MapOffset cup, std::uint8_t faceIndex) {
  core::GameState& state = rig.state();
  display::InitialState(rig.ctx());
  SetUpPlayer(state, faceIndex);
  std::copy(picture.begin(), picture.end(), state.Map.begin());
  PutTrailer(state.Map);
  state.CupPosition = cup;
  // Written into the map before RenderHole, so that the drawn picture shows the cup.
  green::WriteCup(state.Map, cup);
  state.BallPosition = ball;
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  display::RenderHole(rig.ctx());
}

// PuttKeys(0, 240) gives "1 space" and "240 space", each on its own line.
std::string PuttKeys(int faceSteps, int barPosition) {
  // The face: one check empties the keyboard, then one check a position. The bar:
  // one check empties the keyboard, then one check a position.
  return std::to_string(faceSteps + 1) + " space\n" + std::to_string(barPosition) + " space\n";
}

}  // namespace green_test
