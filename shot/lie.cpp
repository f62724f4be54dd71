// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/lie.h"

#include <array>

#include "course/terrain.h"

#include "core/forbidden_host_calls.h"

namespace shot {

// Classifies a map byte as a lie and turns a lie into fixed-width panel text; both fall back to
// rough.
core::Lie LieOf(std::uint8_t code) {
  namespace terrain = course::terrain;
  switch (terrain::GroundCode(code)) {
    case terrain::kTee:
      return core::Lie::Tee;
    case terrain::kFairway:
      return core::Lie::Fairway;
    case terrain::kTrap:
      return core::Lie::Trap;
    case terrain::kTree:
      return core::Lie::Tree;
    default:
      return core::Lie::Rough;
  }
}

std::string_view LieLabel(core::Lie lie) {
  // Indexed by the numeric value of core::Lie, so the order must match that enum.
  static constexpr std::array<std::string_view, core::kLieCount> kLabels{
      "on tee  ", "fairway ", "in rough", "in trap ", "in tree "};
  // A value past the table gets the rough label rather than an out-of-range read.
  const auto index = static_cast<std::size_t>(lie);
  return index < kLabels.size() ? kLabels[index]
                                : kLabels[static_cast<std::size_t>(core::Lie::Rough)];
}

}  // namespace shot
