// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/saved_game_record.h"

#include <algorithm>

#include "core/forbidden_host_calls.h"

namespace savegame {

// Moves the round between the GameState and a flat byte record, field by field at fixed offsets,
// so the file's layout does not depend on how the state is laid out in memory. BuildRecord and
// ApplyRecord mirror each other and have to change together. Neither checks a value, so a record
// from a file has to pass CheckRecord before it is applied.
void BuildRecord(const core::GameState& state, SaveRecord& record) {
  std::copy(state.ScoreTable.begin(), state.ScoreTable.end(), record.begin() + place::kScoreTable);
  record[place::kHoleNumber] = state.HoleNumber;
  record[place::kCurrentPlayer] = state.CurrentPlayer;
  record[place::kMusicFlag] = state.MusicFlag;
  record[place::kPlayerCount] = state.PlayerCount;
  record[place::kSkillLevel] = state.SkillLevel;
  record[place::kWindIndex] = state.WindIndex;
  // A position of 50000 is 0xC350: 0x50 goes to byte 330 and 0xC3 to byte 331.
  record[place::kKeptCupPosition] = static_cast<std::uint8_t>(state.KeptCupPosition & 0xFF);
  record[place::kKeptCupPosition + 1] = static_cast<std::uint8_t>(state.KeptCupPosition >> 8);
}

void ApplyRecord(const SaveRecord& record, core::GameState& state) {
  std::copy_n(record.begin() + place::kScoreTable, state.ScoreTable.size(),
              state.ScoreTable.begin());
  state.HoleNumber = record[place::kHoleNumber];
  state.CurrentPlayer = record[place::kCurrentPlayer];
  state.MusicFlag = record[place::kMusicFlag];
  state.PlayerCount = record[place::kPlayerCount];
  state.SkillLevel = record[place::kSkillLevel];
  state.WindIndex = record[place::kWindIndex];
  const auto cup = static_cast<core::MapOffset>(record[place::kKeptCupPosition] |
                                                record[place::kKeptCupPosition + 1] << 8);
  state.CupPosition = cup;
  state.KeptCupPosition = cup;
}

}  // namespace savegame
