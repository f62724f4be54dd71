// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen clubs, the five lies, and what each club reaches from each lie at
// each skill level.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_state.h"

namespace core {

// Where the ball lies, in the order the club table stores the lies.
enum class Lie : std::uint8_t { Tee, Fairway, Rough, Trap, Tree };

constexpr std::size_t kClubCount = 14;  // 0 Driver .. 13 Putter
constexpr std::size_t kLieCount = 5;
constexpr std::size_t kSkillBlocks = 4;  // SkillLevel 1, 2, 3, and 4 for every other level

constexpr std::uint8_t kDriver = 0;
constexpr std::uint8_t kPutter = 13;

// Block by block (skill), club by club, lie by lie.
using ClubTable =
    std::array<std::array<std::array<ClubReach, kLieCount>, kClubCount>, kSkillBlocks>;

// The table entry for `club` (0-13) from `lie` at `skill`. SkillLevel 1, 2 and 3
// have blocks of their own; any other value reads the fourth block. A club number
// past the Putter has no entry and reaches 0-0 / 0.
ClubReach ReachOf(std::uint8_t skill, std::uint8_t club, Lie lie);

// The club's name as the shot panel prints it ("Driver" .. "Putter"); empty past
// the Putter.
std::string_view ClubName(std::uint8_t club);

}  // namespace core
