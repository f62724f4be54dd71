// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the 320 x 200 four-colour picture back out of the emulated video memory,
// for tests: the layout written out again here so the tests check the drawing
// against it rather than against the drawing's own helpers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/context.h"
#include "core/hole_map.h"
#include "platform/pc.h"

namespace testing_support {

inline int PixelAt(platform::Pc& pc, int x, int y) {
  const int offset = (y % 2) * 0x2000 + (y / 2) * 80 + x / 4;
  const std::uint8_t byte =
      pc.Screen().Memory().Read(platform::VideoSegment::B800, static_cast<std::uint16_t>(offset));
  return (byte >> (6 - 2 * (x % 4))) & 3;
}

using VideoSnapshot = std::array<std::uint8_t, platform::kVideoWindowBytes>;
inline VideoSnapshot Snapshot(platform::Pc& pc) {
  return pc.Screen().Memory().Window(platform::VideoSegment::B800);
}

// Map filled with one code and a trailer that draws no information box ("00").
inline void FillMap(core::GameState& state, std::uint8_t code) {
  std::fill(state.Map.begin(), state.Map.begin() + core::kMapCells, code);
  std::fill(state.Map.begin() + core::kMapCells, state.Map.end(), std::uint8_t{0});
  state.Map[core::trailer::kHoleNumber] = '0';
  state.Map[core::trailer::kHoleNumber + 1] = '0';
}

inline std::size_t Cell(int x, int y) { return static_cast<std::size_t>(y * 320 + x); }

}  // namespace testing_support
