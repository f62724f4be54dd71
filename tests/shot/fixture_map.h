// SPDX-License-Identifier: GPL-3.0-or-later
// Small hole maps for the flight and water tests: all fairway, with the cells a
// case needs painted in, and the marker plus written out again here so that the
// tests check the marker against it rather than against the drawing's own code.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "core/game_state.h"
#include "core/hole_map.h"
#include "course/terrain.h"

namespace testing_support {

struct Spot {
  int row = 0;
  int col = 0;
  bool operator==(const Spot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Spot& s) {
  return out << "(row " << s.row << ", col " << s.col << ")";
}

inline core::MapOffset At(Spot s) { return static_cast<core::MapOffset>(s.row * 320 + s.col); }
inline Spot SpotOf(core::MapOffset p) { return {p / 320, p % 320}; }

// A block of cells of one ground code, rows and columns inclusive.
struct Patch {
  Spot from;
  Spot to;
  std::uint8_t code = course::terrain::kFairway;
};

// Fairway everywhere, then the patches in order; a trailer with hole "00", so
// that drawing the map draws no information box.
inline void PaintMap(core::GameState& state, const std::vector<Patch>& patches) {
  std::fill(state.Map.begin(), state.Map.begin() + core::kMapCells, course::terrain::kFairway);
  std::fill(state.Map.begin() + core::kMapCells, state.Map.end(), std::uint8_t{0});
  state.Map[core::trailer::kHoleNumber] = '0';
  state.Map[core::trailer::kHoleNumber + 1] = '0';
  for (const Patch& p : patches) {
    for (int row = p.from.row; row <= p.to.row; ++row) {
      for (int col = p.from.col; col <= p.to.col; ++col) state.Map[At({row, col})] = p.code;
    }
  }
}

// The map as it should read with the ball marker at `ball` and nowhere else: the
// ball's cell and its four neighbours by offset, those outside the map left out.
inline core::MapBuffer WithMarkerAt(core::MapBuffer map, core::MapOffset ball) {
  for (const int delta : {-1, 0, 1, -320, 320}) {
    const int cell = ball + delta;
    if (cell >= 0 && cell < static_cast<int>(core::kMapCells)) {
      map[static_cast<std::size_t>(cell)] |= course::terrain::kMarkerBit;
    }
  }
  return map;
}

// The cells that differ between two maps, for a readable failure.
inline std::vector<Spot> Differences(const core::MapBuffer& a, const core::MapBuffer& b) {
  std::vector<Spot> out;
  for (std::size_t i = 0; i < core::kMapCells; ++i) {
    if (a[i] != b[i]) out.push_back(SpotOf(static_cast<core::MapOffset>(i)));
  }
  return out;
}

}  // namespace testing_support
