// SPDX-License-Identifier: GPL-3.0-or-later
// The line of play of a hole: the way a player takes from the tee to the centre of
// the green, through the corner of a dogleg, measured in map cells.
//
// It is found as the cheapest way over the map, where fairway, tee and green cost
// least, rough, sand and water a little more (a carry is part of the line) and trees
// and out of bounds much more, and then straightened into a few legs: the legs'
// turning points are the corners of the hole.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tools/golfcourse/shapes.h"
#include "tools/golfcourse/trailer.h"

namespace golfcourse {

struct LineOfPlay {
  std::vector<Point> legs;  // tee, corners, green centre
  double cells = 0;         // the length of the legs
};

// The centre of the hole's green cells (their mean position), or nothing when the
// map has none.
std::optional<Point> GreenCentre(std::span<const std::uint8_t> map);

// Nothing when the map has no green.
std::optional<LineOfPlay> MeasureLineOfPlay(std::span<const std::uint8_t> map, Cell tee);

}  // namespace golfcourse
