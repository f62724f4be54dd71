// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: SAVEGOLF.DAT in the data folder, written from the escape menu
// and read back at the next start.
#pragma once

#include "core/context.h"

namespace savegame {

// The name under which a run holds the saved game it has taken at start-up: the
// DOS layer gives it a host name of this run's own (platform::DosFiles).
constexpr const char* kTakenSaveName = "SAVEGOLF.RUN";

// Writes the round's state to SAVEGOLF.DAT. The file is replaced whole when it is
// closed, so an earlier one stays exactly as it was until the new one is complete,
// and stays so when the save fails. True when the file was written; the caller
// then takes the quit path.
bool SaveGame(core::Context& ctx);

// Looks for SAVEGOLF.DAT at start-up: takes it for this run by renaming it to the
// run's own name (so that only one of several runs started at once can have it),
// reads it and checks it. A file shorter than a record counts as padded with zero
// bytes (noted in the run's notes, SavedGameShort and SavedGameBytes). A record
// that can be resumed is copied into the GameState, the hole file's digits set from
// its hole, and the file deleted: true, and the round goes on from the saved turn.
// One that cannot (unreadable, too large, or a field out of range) is left out of
// the GameState, the file renamed to SAVEGOLF.BAD and the fault recorded in the
// run's notes (RunNotes::SavedGameFault): false, and the title screen runs as
// usual. False too when there is no saved game.
bool RestoreGame(core::Context& ctx);

}  // namespace savegame
