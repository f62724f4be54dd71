// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/stroke_planner.h"

#include <algorithm>
#include <cmath>

#include "core/club_table.h"
#include "course/geometry.h"
#include "course/terrain.h"
#include "display/display.h"
#include "display/screen.h"
#include "green/roll_putt.h"
#include "shot/club_face.h"
#include "shot/face_table.h"
#include "shot/flight.h"
#include "shot/flight_cells.h"
#include "shot/lie.h"
#include "shot/shot_length.h"
#include "shot/water.h"
#include "shot/yardage.h"

namespace bench {
namespace {

namespace terrain = course::terrain;

constexpr std::uint8_t kLost = 0xFF;
// Codes of the green picture below this one are putting surface, flat or sloped.
constexpr std::uint8_t kSurfaceBelow = 0x20;

// Rough guesses of what is still to come, in strokes: they only need to rank the
// places a stroke can leave the ball in a sensible order.
constexpr double kPuttsFromTheHoleGreen = 1.4;    // once on the green
constexpr double kPuttsPerYardOnTheGreen = 0.01;  // farther from the cup, more putts
constexpr double kLongestCarryYards = 230;        // what a good lie gives a long club
constexpr double kStrokesPerYard = 0.002;         // closer is better, all else equal
constexpr double kOffTheGreenStrokes = 2.5;       // back on the hole after a putt

// The ball is hidden on the map when the bar stops at `position`: the bar starts
// with the ball shown and flips it at every fourth step from the first.
bool BallHiddenAt(std::uint16_t position) { return ((position - 1) / 4) % 2 == 0; }

void ShowBall(core::GameState& s, bool hidden) {
  std::uint8_t& cell = s.Map[s.BallPosition];
  cell = hidden ? terrain::GroundCode(cell) : terrain::Marked(cell);
}

// The shot length of a stop at `position` of the build's bar of `barPositions`.
std::uint16_t ShotLength(const core::ClubReach& reach, std::uint16_t position,
                         std::uint16_t barPositions) {
  return shot::ShotLengthOf(
      reach,
      static_cast<std::uint16_t>(position * std::uint32_t{shot::kPowerPositions} / barPositions));
}

void Aim(core::GameState& s, std::uint8_t entry) {
  const shot::FaceEntry& face = shot::kFaceTable[entry];
  s.FaceIndex = entry;
  s.Direction = {.ColSign = face.ColSign,
                 .ColStep = face.ColStep,
                 .RowSign = face.RowSign,
                 .RowStep = face.RowStep};
}

double CellsApart(core::MapOffset a, core::MapOffset b) {
  const course::RowCol p = course::OffsetToRowCol(a);
  const course::RowCol q = course::OffsetToRowCol(b);
  const double rows = p.row - static_cast<double>(q.row);
  const double cols = p.col - static_cast<double>(q.col);
  return std::sqrt(rows * rows + cols * cols);
}

double LieStrokes(core::Lie lie) {
  switch (lie) {
    case core::Lie::Trap:
      return 0.3;
    case core::Lie::Tree:
      return 0.6;
    case core::Lie::Rough:
      return 0.1;
    default:
      return 0;
  }
}

}  // namespace

struct StrokePlanner::Trial {
  Outcome outcome = Outcome::InPlay;
  core::MapOffset restsAt = 0;
  std::uint8_t strokesAfter = 0;
  double cost = 0;
};

StrokePlanner::StrokePlanner(const core::BuildProfile& build)
    : build_(build),
      barPositions_(display::ScreenOf(build).Layout().powerBar.positions),
      session_(build_, host_, {".", {}}),
      scratch_(session_.State()) {
  display::SetUpGraphicsScreen(session_.Ctx(), 0);
}

StrokePlanner::Trial StrokePlanner::TryStroke(const core::GameState& now, std::uint8_t club,
                                              std::uint8_t entry, std::uint16_t position) {
  core::GameState& s = scratch_;
  s = now;
  // What the panel, the face and the bar leave behind for the flight.
  s.CurrentClub = club;
  s.CurrentReach = core::ReachOf(s.SkillLevel, club, shot::LieOf(s.Map[s.BallPosition]));
  Aim(s, entry);
  s.TickCounter = ShotLength(s.CurrentReach, position, barPositions_);
  ShowBall(s, BallHiddenAt(position));
  s.ShotSpot = s.BallPosition;
  shot::FlyBall(session_.Ctx());

  // What the hole's stroke loop makes of where the ball came down.
  Trial trial;
  if (s.BallLostFlag != kLost && s.Map[s.BallPosition] == terrain::Marked(terrain::kWater)) {
    shot::HandleWater(session_.Ctx());
  }
  if (s.BallLostFlag == kLost || s.Map[s.BallPosition] == terrain::Marked(terrain::kOutOfBounds)) {
    // Stroke and distance: from the same spot again, two strokes later.
    trial.outcome = Outcome::InPlay;
    trial.restsAt = s.ShotSpot;
    trial.strokesAfter = static_cast<std::uint8_t>(s.StrokeNumber + 2);
    s.BallPosition = s.ShotSpot;
    trial.cost = 2 + StrokesToGo(s);
    return trial;
  }
  const double penalties = s.StrokeNumber - now.StrokeNumber;  // a drop from the water
  if (s.Map[s.BallPosition] == terrain::Marked(terrain::kGreen)) {
    trial.outcome = Outcome::OnTheGreen;
    trial.cost =
        1 + penalties + kPuttsFromTheHoleGreen + kPuttsPerYardOnTheGreen * shot::YardsToCup(s);
    return trial;
  }
  if (s.BallPosition == s.CupPosition) {
    trial.outcome = Outcome::Holed;
    trial.cost = 1 + penalties;
    return trial;
  }
  trial.outcome = Outcome::InPlay;
  trial.restsAt = s.BallPosition;
  trial.strokesAfter = static_cast<std::uint8_t>(s.StrokeNumber + 1);
  trial.cost = 1 + penalties + StrokesToGo(s);
  return trial;
}

double StrokePlanner::StrokesToGo(const core::GameState& after) const {
  const core::Lie lie = shot::LieOf(after.Map[after.BallPosition]);
  std::uint16_t longest = 1;
  for (std::uint8_t club = core::kDriver; club < core::kPutter; ++club) {
    longest = std::max(longest, core::ReachOf(after.SkillLevel, club, lie).MaxYards);
  }
  const double yards = shot::YardsToCup(after);
  return 1 + kPuttsFromTheHoleGreen + std::max(0.0, yards - longest) / kLongestCarryYards +
         kStrokesPerYard * yards + LieStrokes(lie);
}

double StrokePlanner::PuttsToGo(const core::GameState& after) {
  const double cells = CellsApart(after.BallPosition, after.CupPosition);
  return 1 + std::min(0.9, cells / 100);
}

StrokePlanner::Trial StrokePlanner::TryPutt(const core::GameState& now, std::uint8_t entry,
                                            std::uint16_t position) {
  core::GameState& s = scratch_;
  s = now;
  Aim(s, entry);
  s.TickCounter = ShotLength(s.CurrentReach, position, barPositions_);
  ShowBall(s, BallHiddenAt(position));
  green::RollPutt(session_.Ctx());

  // What the putting loop makes of where the ball rests.
  Trial trial;
  const std::uint8_t cell = s.Map[s.BallPosition];
  const std::uint8_t ground = terrain::GroundCode(cell);
  if (cell == terrain::Marked(terrain::kPin)) {
    trial.outcome = Outcome::Holed;
    trial.cost = 1;
  } else if (ground == terrain::kGreen || ground < kSurfaceBelow) {
    trial.outcome = Outcome::PuttAgain;
    trial.restsAt = s.BallPosition;
    trial.cost = 1 + PuttsToGo(s);
  } else if (ground == terrain::kWater || ground == terrain::kOutOfBounds) {
    trial.outcome = Outcome::PuttAgain;
    trial.restsAt = s.PuttStart;
    s.BallPosition = s.PuttStart;
    trial.cost = 2 + PuttsToGo(s);
  } else {
    trial.outcome = Outcome::OffTheGreen;
    trial.cost = 1 + kOffTheGreenStrokes + CellsApart(s.BallPosition, s.CupPosition) / 1000;
  }
  return trial;
}

StrokePlan StrokePlanner::PlanStroke(const core::GameState& now) {
  StrokePlan best;
  best.cost = 1e9;
  const core::Lie lie = shot::LieOf(now.Map[now.BallPosition]);
  for (std::uint8_t club = core::kDriver; club <= core::kPutter; ++club) {
    const core::ClubReach reach = core::ReachOf(now.SkillLevel, club, lie);
    if (reach.MaxYards == 0) continue;
    // Bar positions that fly the same number of cells, high or low alike, fly alike.
    long lastCells = -1;
    bool lastLow = false;
    for (std::uint16_t position = 1; position < barPositions_; ++position) {
      const std::uint16_t yards = ShotLength(reach, position, barPositions_);
      const std::uint16_t cells = shot::CellsOf(yards, now.YardsPerCell);
      const bool low = reach.RiseYards > yards;
      if (cells == lastCells && low == lastLow) continue;
      lastCells = cells;
      lastLow = low;
      for (std::uint8_t entry = 0; entry < shot::kFaceEntries; ++entry) {
        const Trial trial = TryStroke(now, club, entry, position);
        ++best.trials;
        if (trial.cost < best.cost) {
          const long trials = best.trials;
          best = {club,       entry, position, trial.outcome, trial.restsAt, trial.strokesAfter,
                  trial.cost, trials};
        }
      }
    }
  }
  return best;
}

StrokePlan StrokePlanner::PlanPutt(const core::GameState& now) {
  // The putt rolls with the face taken away again.
  auto base = std::make_unique<core::GameState>();
  scratch_ = now;
  shot::EraseFace(session_.Ctx(), static_cast<std::uint8_t>(now.FaceIndex % shot::kFaceEntries));
  *base = scratch_;
  StrokePlan best;
  best.cost = 1e9;
  best.club = core::kPutter;
  long lastLength = -1;
  for (std::uint16_t position = 1; position < barPositions_; ++position) {
    const std::uint16_t length =
        green::PuttLengthFor(ShotLength(base->CurrentReach, position, barPositions_));
    if (length == lastLength) continue;
    lastLength = length;
    for (std::uint8_t entry = 0; entry < shot::kFaceEntries; ++entry) {
      const Trial trial = TryPutt(*base, entry, position);
      ++best.trials;
      if (trial.cost < best.cost) {
        const long trials = best.trials;
        best = {core::kPutter,      entry,      position, trial.outcome, trial.restsAt,
                trial.strokesAfter, trial.cost, trials};
      }
    }
  }
  return best;
}

}  // namespace bench
