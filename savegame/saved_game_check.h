// SPDX-License-Identifier: GPL-3.0-or-later
// The check that a saved game found at start-up can be resumed, and what the
// program says about one that cannot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/run_notes.h"
#include "savegame/saved_game_record.h"

namespace savegame {

// What is wrong with a saved game (RunNotes::SavedGameFault).
enum class SavedGameFault : std::uint8_t {
  None = 0,
  NotReadable,  // larger than any saved game, not a regular file, or unreadable
  HoleNumber,
  PlayerCount,
  CurrentPlayer,
  SkillLevel,
  KeptCupPosition,
};

struct RecordCheck {
  SavedGameFault fault = SavedGameFault::None;
  std::uint16_t value = 0;  // the wrong field's value
};

// Checks the record as read (a short file's missing bytes already zero). A round
// that is over (HoleNumber 19 or more: saved after the last card, or during
// practice with HoleNumber 99 and no players) ends at once on resume, so nothing
// else of it is checked; a round to be resumed needs HoleNumber 1-18, PlayerCount
// 1-9, CurrentPlayer 1 to PlayerCount, SkillLevel 1-4 and KeptCupPosition on the
// map: with those the card writes inside ScoreTable and the turn can be played.
RecordCheck CheckRecord(const SaveRecord& record);

// One line for standard error about the saved game found at start-up, as `notes`
// tell of it (its record read into `state`), naming the file as `shownPath`: why
// it was not resumed, or that it was resumed from a short file; empty when there
// is nothing to say. `whyNotRead` is the DOS layer's reason for an open that
// failed ("cannot read PATH: REASON"), for NotReadable.
std::string SavedGameReport(const core::GameState& state, const core::RunNotes& notes,
                            std::string_view shownPath, std::string_view whyNotRead = {});

}  // namespace savegame
