// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a hole for its green in regulation with the game's own flight: whether a
// player can reach the green from the tee in par - 2 strokes at all.
#pragma once

#include <cstdint>
#include <optional>

#include "core/hole_map.h"

namespace golfcourse {

struct RegulationPlay {
  // The fewest strokes from the tee to the green that the search found, or none
  // within the strokes it was given.
  std::optional<int> strokes;
  std::uint64_t flights = 0;  // flights flown, for measuring the search
};

// Plays the hole in `hole` (a decoded hole file, trailer included) from its tee
// on a headless machine, in calm, at skill level 1, for at most `maxStrokes`
// strokes. The cup is the first cup candidate with its flag planted (the centre
// of the green's box when the candidate lies off the map); a ball that comes to
// rest on any green cell, or in the cup, has reached the green.
//
// Each stroke tries every club from the ball's lie, every face direction and the
// power bar stopped every 8 positions (0, 8, ... 312) and at its last (319). Of
// the places where the balls come to rest, balls lost off the map, in the water
// and out of bounds are dropped, and the `keep` distinct cells nearest the cup are
// the starts of the next stroke. A stroke whose ball can come to rest neither on
// the green nor nearer the cup than the places already kept is not flown.
RegulationPlay PlayForGreen(const core::MapBuffer& hole, int maxStrokes, int keep = 16);

}  // namespace golfcourse
