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
  Short,  // fewer than 332 bytes
  HoleNumber,
  PlayerCount,
  CurrentPlayer,
  SkillLevel,
  KeptCupPosition,
};

struct RecordCheck {
  SavedGameFault fault = SavedGameFault::None;
  std::uint16_t value = 0;  // the wrong field's value, or the file's size when short
};

// Checks the record read from a file of `fileBytes` bytes. A round that is over
// (HoleNumber 19 or more: saved after the last card, or during practice with
// HoleNumber 99 and no players) ends at once on resume, so nothing else of it is
// checked; a round to be resumed needs HoleNumber 1-18, PlayerCount 1-9,
// CurrentPlayer 1 to PlayerCount, SkillLevel 1-4 and KeptCupPosition on the map.
RecordCheck CheckRecord(const SaveRecord& record, std::uint32_t fileBytes);

// One line for standard error about the saved game that `notes` say was not
// resumed (its record read into `state`), naming the file as `shownPath`; empty
// when there is none.
std::string SavedGameReport(const core::GameState& state, const core::RunNotes& notes,
                            std::string_view shownPath);

}  // namespace savegame
