// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/shot_length.h"

#include "core/forbidden_host_calls.h"

namespace shot {

namespace {

// Fixed point of the yards per position: 128ths of a yard.
constexpr std::uint16_t kYardFraction = 128;

}  // namespace

std::uint16_t ShotLengthOf(const core::ClubReach& reach, std::uint16_t power) {
  const auto span = static_cast<std::uint16_t>(reach.MaxYards - reach.MinYards);
  const auto perPosition = static_cast<std::uint16_t>(
      static_cast<std::uint16_t>(span * kYardFraction) / kPowerPositions);
  const auto gained = static_cast<std::uint16_t>(perPosition * power);
  return static_cast<std::uint16_t>(reach.MinYards + gained / kYardFraction);
}

}  // namespace shot
