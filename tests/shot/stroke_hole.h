// SPDX-License-Identifier: GPL-3.0-or-later
// One hole for the stroke's tests, drawn on the play screen of a rig.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/hole_map.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"

namespace stroke_test {

// Cases are shown by their names (tests/support/case_names.h).
using testing_support::PrintTo;

constexpr core::MapOffset At(int row, int col) {
  return static_cast<core::MapOffset>(row * core::kMapColumns + col);
}

// The ball and the cup of the hole: the ball on the fairway in the middle of the
// map, the cup far from it.
constexpr core::MapOffset kBall = At(100, 160);
constexpr core::MapOffset kCup = At(40, 100);

// Fills the map with ground that changes from cell to cell (so that a screen byte
// put back in the wrong place shows), the trailer of hole 7 (par 4), and draws it
// on the play screen. The state is a pro's first stroke with the Driver, player 1,
// calm, from the ball above.
void SetUpHole(testing_support::Rig& rig);

// The ground code of each cell of the hole as SetUpHole lays it.
std::uint8_t GroundAt(int row, int col);

// The colour numbers (a bit for each of 1, 2, 3) of the pixels drawn in `count`
// text cells from (row, column): what a text printed there was printed in.
unsigned InkColours(testing_support::Rig& rig, int row, int column, int count);
constexpr unsigned Colour(int number) { return 1u << number; }

}  // namespace stroke_test
