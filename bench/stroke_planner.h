// SPDX-License-Identifier: GPL-3.0-or-later
// Plans the strokes of the scripted round: every club, face position and bar
// position worth trying is tried on a scratch machine that holds a copy of the
// game's state, with the game's own flight (and water drop) on the hole and its
// own roll on the green, and the one whose outcome promises the fewest strokes
// to the cup is kept.
#pragma once

#include <cstdint>
#include <memory>

#include "core/build_profile.h"
#include "core/game_state.h"
#include "core/session.h"
#include "host/headless/headless_host.h"

namespace bench {

// What the game does after a stroke or a putt.
enum class Outcome : std::uint8_t {
  Holed,        // the card follows
  InPlay,       // the next stroke from the hole map (after a drop or out of bounds too)
  OnTheGreen,   // a stroke onto the green: putting follows
  PuttAgain,    // a putt that stays on the green (or goes back after water)
  OffTheGreen,  // a putt off the green: back to the hole map
};

struct StrokePlan {
  std::uint8_t club = 0;
  std::uint8_t faceEntry = 0;
  std::uint16_t barPosition = 1;  // the power bar's position at the stopping key, 1-319
  Outcome outcome = Outcome::InPlay;
  core::MapOffset restsAt = 0;    // where the ball lies for the next stroke (InPlay, PuttAgain)
  std::uint8_t strokesAfter = 0;  // StrokeNumber for the next stroke (InPlay)
  double cost = 0;                // the strokes the plan is expected to take, this one included
  long trials = 0;
};

class StrokePlanner {
 public:
  explicit StrokePlanner(const core::BuildProfile& build);

  // A stroke from the hole map, planned when the shot panel opens on `now`.
  StrokePlan PlanStroke(const core::GameState& now);
  // A putt, planned when the face first shows on the green picture of `now`.
  StrokePlan PlanPutt(const core::GameState& now);

 private:
  struct Trial;
  Trial TryStroke(const core::GameState& now, std::uint8_t club, std::uint8_t entry,
                  std::uint16_t position);
  Trial TryPutt(const core::GameState& now, std::uint8_t entry, std::uint16_t position);
  // The strokes still to come from where a trial left the ball on the hole map.
  double StrokesToGo(const core::GameState& after) const;
  // The putts still to come from where a trial left the ball on the green picture.
  static double PuttsToGo(const core::GameState& after);

  const core::BuildProfile& build_;
  std::uint16_t barPositions_;
  host::HeadlessHost host_;
  core::Session session_;
  core::GameState& scratch_;
};

}  // namespace bench
