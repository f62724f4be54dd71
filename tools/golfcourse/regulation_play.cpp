// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/regulation_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <queue>
#include <span>
#include <vector>

#include "core/build_profile.h"
#include "core/club_table.h"
#include "core/flag_byte.h"
#include "core/session.h"
#include "course/green_box.h"
#include "course/pin.h"
#include "course/terrain.h"
#include "display/display.h"
#include "host/headless/headless_host.h"
#include "platform/pc.h"
#include "shot/face_table.h"
#include "shot/flight.h"
#include "shot/lie.h"
#include "shot/shot_length.h"
#include "shot/yards_per_cell.h"

namespace golfcourse {
namespace {

namespace terrain = course::terrain;

constexpr int kColumns = core::kMapColumns;
constexpr int kRows = core::kMapRows;
// The search plays as the pro does: skill level 1's clubs.
constexpr std::uint8_t kSkillLevel = 1;
constexpr std::uint16_t kPowerStep = 8;
constexpr std::uint16_t kLastPower = shot::kPowerPositions - 1;

// The search flies only the strokes that could end where it wants a ball, judged
// by where the ball can come to rest. It flies at most one cell on each axis a step
// and stops on the first step whose counted distance reaches its length, so in the
// calm a ball that strikes nothing rests within two cells of the end of its line
// (measured on the bundled course: 1.4 at most), and one that strikes trees flies
// back and forth along it and rests no farther from its start than its length and
// two cells. The search allows twice that.
constexpr double kSlackCells = 4.0;

// ---- Distances on the map ---------------------------------------------------

struct Point {
  double column = 0;
  double row = 0;
};

Point PointOf(core::MapOffset p) {
  return {double(p % core::kMapColumns), double(p / core::kMapColumns)};
}

double Distance(Point a, Point b) { return std::hypot(a.column - b.column, a.row - b.row); }

int SquaredCells(core::MapOffset a, core::MapOffset b) {
  const int dc = int(a % core::kMapColumns) - int(b % core::kMapColumns);
  const int dr = int(a / core::kMapColumns) - int(b / core::kMapColumns);
  return dc * dc + dr * dr;
}

// For every cell, the distance in king's moves (never more than the straight
// distance) to the nearest cell where `is` holds; far beyond the map where none does.
class KingDistance {
 public:
  template <typename Is>
  explicit KingDistance(Is is) : cells_(core::kMapCells, kFar) {
    for (std::size_t i = 0; i < core::kMapCells; ++i)
      if (is(core::MapOffset(i))) cells_[i] = 0;
    // Two passes over the map, each taking the neighbours it has already passed:
    // the row before and the cell before, then the row after and the cell after.
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        int best = Here(r, c);
        if (c > 0) best = std::min(best, Here(r, c - 1) + 1);
        if (r > 0)
          for (int cc = std::max(c - 1, 0); cc <= std::min(c + 1, kColumns - 1); ++cc)
            best = std::min(best, Here(r - 1, cc) + 1);
        Here(r, c) = best;
      }
    for (int r = kRows - 1; r >= 0; --r)
      for (int c = kColumns - 1; c >= 0; --c) {
        int best = Here(r, c);
        if (c < kColumns - 1) best = std::min(best, Here(r, c + 1) + 1);
        if (r < kRows - 1)
          for (int cc = std::max(c - 1, 0); cc <= std::min(c + 1, kColumns - 1); ++cc)
            best = std::min(best, Here(r + 1, cc) + 1);
        Here(r, c) = best;
      }
  }

  // At the cell nearest to `p`, kept on the map: the distance of the point itself
  // is at most one more.
  int At(Point p) const {
    const int c = std::clamp(int(std::lround(p.column)), 0, kColumns - 1);
    const int r = std::clamp(int(std::lround(p.row)), 0, kRows - 1);
    return cells_[std::size_t(r * kColumns + c)];
  }

 private:
  static constexpr int kFar = 1 << 20;
  int& Here(int r, int c) { return cells_[std::size_t(r * kColumns + c)]; }
  std::vector<int> cells_;
};

// ---- The shots ------------------------------------------------------------------

// One length and rise that the clubs from a lie give. The flight reads the shot
// length in cells, the rise in cells and whether the shot is shorter than its rise,
// so shots alike in all three fly alike and are tried once.
struct Shot {
  std::uint16_t yards = 0;
  core::ClubReach reach{};
  double cells = 0;
};

std::vector<Shot> DistinctShots(core::Lie lie, std::uint16_t yardsPerCell) {
  std::vector<std::uint16_t> powers;
  for (std::uint16_t p = 0; p < kLastPower; p = std::uint16_t(p + kPowerStep)) powers.push_back(p);
  powers.push_back(kLastPower);

  std::vector<Shot> shots;
  std::vector<std::array<int, 3>> seen;
  for (std::uint8_t club = 0; club < core::kClubCount; ++club) {
    const core::ClubReach reach = core::ReachOf(kSkillLevel, club, lie);
    for (const std::uint16_t power : powers) {
      const std::uint16_t yards = shot::ShotLengthOf(reach, power);
      const std::array<int, 3> flies{yards / yardsPerCell, reach.RiseYards / yardsPerCell,
                                     reach.RiseYards > yards};
      if (std::find(seen.begin(), seen.end(), flies) != seen.end()) continue;
      seen.push_back(flies);
      shots.push_back({yards, reach, double(yards / yardsPerCell)});
    }
  }
  return shots;
}

// The face's direction on the map, one cell long.
struct Unit {
  double column = 0;
  double row = 0;
};

Unit UnitOf(const shot::FaceEntry& face) {
  const double length = std::hypot(double(face.ColStep), double(face.RowStep));
  return {(face.ColSign == '+' ? 1.0 : -1.0) * face.ColStep / length,
          (face.RowSign == '+' ? 1.0 : -1.0) * face.RowStep / length};
}

Point Along(Point from, Unit u, double cells) {
  return {from.column + u.column * cells, from.row + u.row * cells};
}

// ---- The machine --------------------------------------------------------------

// A headless PC with the hole on its map and the flag planted, on which the game's
// own flight is flown.
class HoleMachine {
 public:
  explicit HoleMachine(const core::MapBuffer& hole)
      : session_(core::Golf320Profile(), host_, {std::filesystem::current_path().string(), {}}),
        pc_(session_.Pc()),
        state_(&session_.State()),
        ctx_(session_.Ctx()) {
    display::InitialState(ctx_);
    pc_.SetVideoMode(ctx_.build.graphicsMode);
    state_->Map = hole;
    state_->YardsPerCell = shot::YardsPerCellOf(hole);
    state_->WindIndex = 0;
    const core::MapOffset cup = core::ReadWord(hole, core::trailer::kCupCandidates);
    if (cup < core::kMapCells) {
      state_->CupPosition = cup;
      course::PlantFlag(ctx_);
    } else {
      state_->CupPosition = GreenCentre();
    }
    pristine_ = state_->Map;
    for (std::size_t i = 0; i < core::kMapCells; ++i)
      marked_ = marked_ || terrain::HasMarker(pristine_[i]);
  }

  core::MapOffset Cup() const { return state_->CupPosition; }
  std::uint16_t YardsPerCell() const { return state_->YardsPerCell; }
  std::uint8_t Ground(core::MapOffset p) const { return terrain::GroundCode(pristine_[p]); }

  struct Rest {
    core::MapOffset at = 0;
    bool lost = false;
  };

  // One stroke as the hole loop plays it: the ball shown at `from`, the swing's
  // direction and shot length, the flight. The map is as it was afterwards.
  Rest Fly(core::MapOffset from, const shot::FaceEntry& face, const Shot& shot) {
    core::GameState& state = *state_;
    state.BallPosition = from;
    state.BallLostFlag = 0;
    state.Direction = {face.ColSign, face.ColStep, face.RowSign, face.RowStep};
    state.CurrentReach = shot.reach;
    state.TickCounter = shot.yards;  // as the power bar leaves it
    display::SetBallMarker(ctx_, from);
    shot::FlyBall(ctx_);
    const Rest rest{state.BallPosition, state.BallLostFlag == core::kFlagSet};
    // The ball's marker is all the flight leaves on the map; a map that had marked
    // cells of its own is copied back whole.
    display::ClearBallMarker(ctx_, rest.at);
    if (marked_) state.Map = pristine_;
    return rest;
  }

 private:
  // The middle of the green's box; the map's first cell on a hole without green.
  core::MapOffset GreenCentre() const {
    const course::GreenBox box =
        course::HoleGreenBox(std::span<const std::uint8_t>(state_->Map.data(), core::kMapCells));
    if (box.maxRow < box.minRow) return 0;
    return core::MapOffset((box.minRow + box.maxRow) / 2 * kColumns +
                           (box.minCol + box.maxCol) / 2);
  }

  host::HeadlessHost host_;
  core::Session session_;
  platform::Pc& pc_;
  core::GameState* state_;
  core::Context& ctx_;
  core::MapBuffer pristine_{};
  bool marked_ = false;
};

// ---- The places kept after a stroke -------------------------------------------

// The `keep` distinct cells nearest the cup among those offered.
class Nearest {
 public:
  Nearest(std::size_t keep, core::MapOffset cup)
      : keep_(keep), cup_(cup), offered_(core::kMapCells, false) {}

  void Offer(core::MapOffset p) {
    if (offered_[p]) return;
    offered_[p] = true;
    const int d = SquaredCells(p, cup_);
    if (heap_.size() < keep_) {
      heap_.push({d, p});
    } else if (d < heap_.top().first) {
      heap_.pop();
      heap_.push({d, p});
    }
  }

  // Whether a place whose distance to the cup is at least `cells` could still be kept.
  bool WouldKeep(double cells) const {
    return heap_.size() < keep_ || cells <= 0 || cells * cells < double(heap_.top().first);
  }

  // Nearest first.
  std::vector<core::MapOffset> Cells() {
    std::vector<core::MapOffset> out;
    for (; !heap_.empty(); heap_.pop()) out.push_back(heap_.top().second);
    std::reverse(out.begin(), out.end());
    return out;
  }

 private:
  std::size_t keep_;
  core::MapOffset cup_;
  std::vector<bool> offered_;
  std::priority_queue<std::pair<int, core::MapOffset>> heap_;
};

// ---- The search ----------------------------------------------------------------

class Search {
 public:
  Search(const core::MapBuffer& hole, int keep)
      : hole_(hole),
        keep_(std::size_t(std::max(keep, 1))),
        cup_(PointOf(hole_.Cup())),
        toGreen_([&](core::MapOffset p) { return OnGreen(p); }),
        // A low ball strikes a tree or the flagstick, and no ball rests on the pin's
        // other cells.
        toStrikeOrPin_(
            [&](core::MapOffset p) { return hole_.Ground(p) == terrain::kTree || IsPin(p); }),
        // A ball that rises at once is never low; only the pin's cells change it.
        toPin_([&](core::MapOffset p) { return IsPin(p); }) {}

  RegulationPlay Run(core::MapOffset tee, int maxStrokes) {
    RegulationPlay play;
    if (tee >= core::kMapCells) return play;
    std::vector<core::MapOffset> starts{tee};
    for (int stroke = 1; stroke <= maxStrokes && !starts.empty(); ++stroke) {
      const bool last = stroke == maxStrokes;
      Nearest nearest(keep_, hole_.Cup());
      for (const core::MapOffset from : starts) {
        if (Stroke(from, last, nearest)) {
          play.strokes = stroke;
          break;
        }
      }
      if (play.strokes) break;
      starts = nearest.Cells();
    }
    play.flights = flights_;
    return play;
  }

 private:
  const std::vector<Shot>& ShotsFrom(core::Lie lie) {
    std::vector<Shot>& shots = shotsByLie_[std::size_t(lie)];
    if (shots.empty()) shots = DistinctShots(lie, hole_.YardsPerCell());
    return shots;
  }

  bool IsPin(core::MapOffset p) const {
    return p == hole_.Cup() || hole_.Ground(p) == terrain::kPin;
  }
  bool OnGreen(core::MapOffset p) const {
    return p == hole_.Cup() || hole_.Ground(p) == terrain::kGreen;
  }

  struct Trial {
    std::size_t face = 0;
    const Shot* shot = nullptr;
    double reckoned = 0;  // the distance to the cup where the ball is reckoned to rest
    double nearest = 0;   // no nearer to the cup than this
    bool mayReachGreen = true;
  };

  // How far along each face direction from `from` the ball can fly before it may
  // meet a cell that changes its flight.
  std::array<double, shot::kFaceEntries> ClearWay(Point from, const KingDistance& obstacles) const {
    std::array<double, shot::kFaceEntries> way{};
    for (std::size_t f = 0; f < shot::kFaceEntries; ++f) {
      const Unit u = UnitOf(shot::kFaceTable[f]);
      double t = 1;
      for (; t < 400; t += 1)
        if (obstacles.At(Along(from, u, t)) <= int(kSlackCells)) break;
      way[f] = t;
    }
    return way;
  }

  // Tries every stroke from `from`; true as soon as one reaches the green. The
  // others' resting places are offered to `nearest`, unless this is the last stroke.
  bool Stroke(core::MapOffset from, bool last, Nearest& nearest) {
    const Point start = PointOf(from);
    const std::vector<Shot>& shots = ShotsFrom(shot::LieOf(hole_.Ground(from)));
    const std::array<double, shot::kFaceEntries> wayRising = ClearWay(start, toPin_);
    const std::array<double, shot::kFaceEntries> wayLow = ClearWay(start, toStrikeOrPin_);
    const int greenFromStart = toGreen_.At(start);

    std::vector<Trial> trials;
    trials.reserve(shot::kFaceEntries * shots.size());
    for (std::size_t f = 0; f < shot::kFaceEntries; ++f) {
      const Unit u = UnitOf(shot::kFaceTable[f]);
      for (const Shot& s : shots) {
        const double way = s.reach.RiseYards == 0 ? wayRising[f] : wayLow[f];
        const Point end = Along(start, u, s.cells);
        Trial t{f, &s, Distance(end, cup_), 0, true};
        if (s.cells + kSlackCells < way) {
          // Nothing in the way: the ball rests near the end of its line.
          t.nearest = t.reckoned - kSlackCells;
          t.mayReachGreen = toGreen_.At(end) <= int(kSlackCells) + 1;
        } else {
          // It may strike and fly back: it rests somewhere within its length.
          t.nearest = Distance(start, cup_) - s.cells - kSlackCells;
          t.mayReachGreen = greenFromStart <= int(s.cells + kSlackCells) + 1;
        }
        trials.push_back(t);
      }
    }
    std::sort(trials.begin(), trials.end(),
              [](const Trial& a, const Trial& b) { return a.reckoned < b.reckoned; });

    for (const Trial& t : trials) {
      if (last ? !t.mayReachGreen : !t.mayReachGreen && !nearest.WouldKeep(t.nearest)) continue;
      ++flights_;
      const HoleMachine::Rest rest = hole_.Fly(from, shot::kFaceTable[t.face], *t.shot);
      if (rest.lost) continue;
      if (OnGreen(rest.at)) return true;
      const std::uint8_t ground = hole_.Ground(rest.at);
      if (ground == terrain::kWater || ground == terrain::kOutOfBounds) continue;
      if (!last) nearest.Offer(rest.at);
    }
    return false;
  }

  HoleMachine hole_;
  std::size_t keep_;
  Point cup_;
  KingDistance toGreen_;
  KingDistance toStrikeOrPin_;
  KingDistance toPin_;
  std::array<std::vector<Shot>, core::kLieCount> shotsByLie_;
  std::uint64_t flights_ = 0;
};

}  // namespace

RegulationPlay PlayForGreen(const core::MapBuffer& hole, int maxStrokes, int keep) {
  Search search(hole, keep);
  return search.Run(core::ReadWord(hole, core::trailer::kTee), maxStrokes);
}

}  // namespace golfcourse
