// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game's record: 332 bytes, laid out as the game has always written
// them, so files from either side stay readable by the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/game_state.h"

namespace savegame {

// What the file holds: the first bytes of the record, nothing else.
constexpr std::size_t kSavedGameBytes = 332;

// Places of the fields in the record.
namespace place {
constexpr std::size_t kScoreTable = 0;  // 324 bytes: 9 players x 18 holes x (par, strokes)
constexpr std::size_t kHoleNumber = 324;
constexpr std::size_t kCurrentPlayer = 325;
constexpr std::size_t kMusicFlag = 326;
constexpr std::size_t kPlayerCount = 327;
constexpr std::size_t kSkillLevel = 328;
constexpr std::size_t kWindIndex = 329;
constexpr std::size_t kKeptCupPosition = 330;  // 16 bits, low byte first
}  // namespace place

static_assert(place::kHoleNumber == place::kScoreTable + core::kScoreTableBytes);
static_assert(place::kKeptCupPosition + 2 == kSavedGameBytes);

using SaveRecord = std::array<std::uint8_t, core::kSaveRecordBytes>;

// The round's state as the record holds it, in the first 332 bytes of `record`.
void BuildRecord(const core::GameState& state, SaveRecord& record);

// Sets the fields the record holds; both CupPosition and KeptCupPosition get the
// saved cup.
void ApplyRecord(const SaveRecord& record, core::GameState& state);

}  // namespace savegame
