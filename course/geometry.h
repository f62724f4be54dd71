// SPDX-License-Identifier: GPL-3.0-or-later
// Map arithmetic shared by the shot panel, the flight, the water drop and putting.
#pragma once

#include <cstdint>

#include "core/hole_map.h"

namespace course {

struct RowCol {
  std::uint16_t row = 0;
  std::uint16_t col = 0;
  bool operator==(const RowCol&) const = default;
};

// Row and column of a map position: p div 320, p mod 320.
constexpr RowCol OffsetToRowCol(core::MapOffset p) {
  return RowCol{static_cast<std::uint16_t>(p / core::kMapColumns),
                static_cast<std::uint16_t>(p % core::kMapColumns)};
}

// The square root of n rounded to the nearest whole number, for every n below
// 2^30 (the largest squared distance on the map is far below that).
std::uint16_t RoundedSqrt(std::uint32_t n);

}  // namespace course
