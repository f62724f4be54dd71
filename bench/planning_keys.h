// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the scripted round, decided at each keyboard check from the game's
// state: the title's answers, then for every stroke the club on the shot panel,
// the face stopped at the direction planned and the power bar at the position
// planned, and a key for each card, until the card after the last hole (and the
// name for its top-ten table, when it asks for one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

#include "bench/stroke_planner.h"
#include "core/game_state.h"
#include "platform/keyboard.h"

namespace bench {

class PlanningKeys final : public platform::KeySource {
 public:
  // `log` gets a line for each stroke planned.
  PlanningKeys(const core::GameState& state, StrokePlanner& planner, std::uint8_t skill,
               std::ostream& log);

  // Throws platform::HostQuit at the card of the last hole, where the round is over.
  std::optional<platform::Key> Check() override;
  // The name for the top-ten table after the last hole, and Return.
  std::optional<platform::Key> NextLineKey() override;

 private:
  enum class Stage : std::uint8_t {
    Title,      // the four questions, a key at the first check of each
    Emptying,   // the check that empties the keyboard before the panel or the face
    FirstPoll,  // the panel's first check, or on the green the face's
    Panel,      // the keys that move the highlight to the club, then Return
    FaceEmptying,
    Face,  // the face turning: stopped at the planned entry
    BarEmptying,
    Bar,         // the power bar growing: stopped at the planned position
    AfterStroke  // the card's first check, or the next emptying one
  };

  std::optional<platform::Key> AtFirstPoll();
  std::optional<platform::Key> AtFace();
  // True when the face is drawn at `entry` around the ball.
  bool FaceShownAt(std::uint8_t entry) const;
  void CheckPrediction() const;
  void Log(const char* what) const;

  const core::GameState& state_;
  StrokePlanner& planner_;
  std::ostream& log_;
  Stage stage_ = Stage::Title;
  std::deque<platform::Key> pending_;  // the title's answers, the panel's keys
  StrokePlan plan_;
  std::uint8_t hole_ = 1;
  std::uint8_t faceSteps_ = 0;
  std::size_t nameKeys_ = 0;
  bool nameTyped_ = false;
};

}  // namespace bench
