// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/planning_keys.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/club_table.h"
#include "course/geometry.h"
#include "course/terrain.h"
#include "platform/host.h"
#include "shot/face_table.h"

namespace bench {
namespace {

// Answers each keyboard check with one key or with nothing, as a small state machine that reads
// the live game state by reference. Check() hands out the title's answers, lets an emptying check
// pass, and at the first poll has the planner choose a stroke or a putt. The panel keys, the face
// and the bar then carry out that plan, and the check after the stroke compares the result with
// it. Since timing is counted in checks, any disagreement with the game throws instead of playing
// on.
constexpr platform::Key kSpace{' ', false};
constexpr platform::Key kEnter{13, false};
constexpr platform::Key kUp{platform::scan::kUp, true};
constexpr platform::Key kDown{platform::scan::kDown, true};
constexpr platform::Key kLeft{platform::scan::kLeft, true};
constexpr platform::Key kRight{platform::scan::kRight, true};

constexpr std::uint8_t kLastHole = 18;
// The name typed for the top-ten table at the end of the round.
constexpr std::string_view kName = "Planner";
// The panel's two columns: the Driver to the 5 Iron, the 6 Iron to the Putter.
constexpr std::uint8_t kClubsPerColumn = 7;

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Holed:
      return "holed";
    case Outcome::InPlay:
      return "in play";
    case Outcome::OnTheGreen:
      return "on the green";
    case Outcome::PuttAgain:
      return "on the green";
    case Outcome::OffTheGreen:
      return "off the green";
  }
  return "?";
}

[[noreturn]] void Mismatch(const std::string& what) {
  throw std::runtime_error("the game went another way than planned: " + what);
}

}  // namespace

// Keeps references to the state, planner and log, so all three must outlive this object. The skill
// becomes a single digit key: 3 is typed as '3'.
PlanningKeys::PlanningKeys(const core::GameState& state, StrokePlanner& planner, std::uint8_t skill,
                           std::ostream& log)
    : state_(state), planner_(planner), log_(log) {
  // Music off, the skill level, no practice, one player.
  pending_ = {
      {'n', false}, {static_cast<std::uint8_t>('0' + skill), false}, {'n', false}, {'1', false}};
}

std::optional<platform::Key> PlanningKeys::Check() {
  switch (stage_) {
    case Stage::Title: {
      const platform::Key key = pending_.front();
      pending_.pop_front();
      // Leaving the stage along with the last key keeps front() from being called on an empty
      // queue.
      if (pending_.empty()) stage_ = Stage::Emptying;
      return key;
    }
    case Stage::Emptying:
      stage_ = Stage::FirstPoll;
      return std::nullopt;
    case Stage::FirstPoll:
      return AtFirstPoll();
    case Stage::Panel: {
      const platform::Key key = pending_.front();
      pending_.pop_front();
      if (pending_.empty()) stage_ = Stage::FaceEmptying;
      return key;
    }
    case Stage::FaceEmptying:
      stage_ = Stage::Face;
      faceSteps_ = 0;
      return std::nullopt;
    case Stage::Face:
      return AtFace();
    case Stage::BarEmptying:
      stage_ = Stage::Bar;
      return std::nullopt;
    case Stage::Bar:
      if (state_.TickCounter != plan_.barPosition) return std::nullopt;
      stage_ = Stage::AfterStroke;
      return kSpace;
    case Stage::AfterStroke:
      // This check is already the emptying one for the next stroke, so the stage goes straight to
      // FirstPoll, not through Emptying.
      if (plan_.outcome != Outcome::Holed) {
        if (state_.HoleNumber != hole_) Mismatch("the card came early");
        CheckPrediction();
        stage_ = Stage::FirstPoll;
        return std::nullopt;
      }
      if (state_.HoleNumber == hole_) {
        // Only the last card looks at the keyboard before the turn passes on: its
        // top-ten table, which asks for the name by line input.
        if (hole_ != kLastHole) Mismatch("the ball was not holed");
        // The stage stays AfterStroke, which NextLineKey() requires before it gives out the name.
        return std::nullopt;
      }
      // The card, waiting for its key with the turn passed on; the last one ends
      // the round.
      if (hole_ == kLastHole) throw platform::HostQuit{};
      // Without the new number, the next stroke's check would take the changed hole for an early
      // card.
      hole_ = state_.HoleNumber;
      stage_ = Stage::Emptying;
      plan_ = {};
      return kSpace;
  }
  return std::nullopt;
}

std::optional<platform::Key> PlanningKeys::NextLineKey() {
  if (stage_ != Stage::AfterStroke || hole_ != kLastHole || nameTyped_) {
    throw std::runtime_error("the game asks for a line where none was planned");
  }
  // Seven calls spell the name, the eighth gives Return, and a ninth would throw above.
  if (nameKeys_ < kName.size()) {
    return platform::Key{static_cast<std::uint8_t>(kName[nameKeys_++]), false};
  }
  nameTyped_ = true;
  return kEnter;
}

std::optional<platform::Key> PlanningKeys::AtFirstPoll() {
  // A fresh plan is InPlay, so each hole is expected to open with the panel.
  const bool expectPutt =
      plan_.outcome == Outcome::OnTheGreen || plan_.outcome == Outcome::PuttAgain;
  const bool putting =
      FaceShownAt(static_cast<std::uint8_t>(state_.FaceIndex % shot::kFaceEntries));
  if (putting != expectPutt) Mismatch(putting ? "a putt came" : "the panel came");
  if (putting) {
    plan_ = planner_.PlanPutt(state_);
    Log("putt");
    stage_ = Stage::Face;
    faceSteps_ = 0;
    return AtFace();
  }

  plan_ = planner_.PlanStroke(state_);
  Log("stroke");
  // Mirrors the highlight's moves: from club 8 to club 3, Left lands on 1, then two Downs reach 3.
  std::uint8_t club = state_.CurrentClub;
  const std::uint8_t target = plan_.club;
  if ((club < kClubsPerColumn) != (target < kClubsPerColumn)) {
    pending_.push_back(target < kClubsPerColumn ? kLeft : kRight);
    club = static_cast<std::uint8_t>(target < kClubsPerColumn ? club - kClubsPerColumn
                                                              : club + kClubsPerColumn);
  }
  for (; club < target; ++club) pending_.push_back(kDown);
  for (; club > target; --club) pending_.push_back(kUp);
  pending_.push_back(kEnter);
  stage_ = Stage::Panel;
  // The same poll must already get the first panel key; Return was queued, so the queue can't be
  // empty.
  return Check();
}

std::optional<platform::Key> PlanningKeys::AtFace() {
  // Starting at entry 5 with 8 planned, three checks return nothing and the fourth gives Space.
  const auto entry =
      static_cast<std::uint8_t>((state_.FaceIndex + faceSteps_) % shot::kFaceEntries);
  if (!FaceShownAt(entry)) Mismatch("the face is not where it was counted");
  if (entry != plan_.faceEntry) {
    ++faceSteps_;
    return std::nullopt;
  }
  stage_ = Stage::BarEmptying;
  return kSpace;
}

bool PlanningKeys::FaceShownAt(std::uint8_t entry) const {
  const course::RowCol ball = course::OffsetToRowCol(state_.BallPosition);
  int shown = 0;
  for (const std::uint16_t boxOffset : shot::kFaceTable[entry].FaceCells) {
    const shot::FaceCell cell = shot::FaceCellOf(boxOffset);
    const int row = ball.row + cell.row;
    const int col = ball.col + cell.col;
    // Cells beyond the map's edge are skipped; a column of -1 would otherwise index the end of the
    // row above.
    if (row < 0 || row >= core::kMapRows || col < 0 || col >= core::kMapColumns) continue;
    if (!course::terrain::HasMarker(
            state_.Map[static_cast<std::size_t>(row * core::kMapColumns + col)])) {
      return false;
    }
    ++shown;
  }
  // At least one cell must have been on the map, or a wholly clipped face would count as shown.
  return shown > 0;
}

void PlanningKeys::CheckPrediction() const {
  switch (plan_.outcome) {
    case Outcome::Holed:
      Mismatch("the ball was not holed");
    case Outcome::InPlay:
      if (state_.BallPosition != plan_.restsAt || state_.StrokeNumber != plan_.strokesAfter) {
        Mismatch("the ball lies at " + std::to_string(state_.BallPosition) + " for stroke " +
                 std::to_string(state_.StrokeNumber) + ", not at " + std::to_string(plan_.restsAt) +
                 " for stroke " + std::to_string(plan_.strokesAfter));
      }
      return;
    // Strokes aren't compared here, because TryPutt() leaves strokesAfter at 0.
    case Outcome::PuttAgain:
      if (state_.BallPosition != plan_.restsAt) {
        Mismatch("the putt rests at " + std::to_string(state_.BallPosition) + ", not at " +
                 std::to_string(plan_.restsAt));
      }
      return;
    // These plans carry no resting place; AtFirstPoll() tests them instead, by whether the face or
    // the panel comes next.
    case Outcome::OnTheGreen:
    case Outcome::OffTheGreen:
      return;
  }
}

void PlanningKeys::Log(const char* what) const {
  // The int{} conversions make the one-byte values print as numbers, not characters.
  log_ << "hole " << int{state_.HoleNumber} << " stroke " << int{state_.StrokeNumber} << ": "
       << what << ' ' << core::ClubName(plan_.club) << ", face " << int{plan_.faceEntry} << ", bar "
       << plan_.barPosition << " -> " << OutcomeName(plan_.outcome) << " (expects " << plan_.cost
       << " strokes; " << plan_.trials << " tried)\n";
}

}  // namespace bench
