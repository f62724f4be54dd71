// The saved game: SAVEGOLF.DAT in the data folder, written from the escape menu
// and read back at the next start.
#pragma once

#include "core/context.h"

namespace savegame {

// Writes the round's state to SAVEGOLF.DAT. The file is replaced whole when it is
// closed, so an earlier one stays exactly as it was until the new one is complete,
// and stays so when the save fails. True when the file was written; the caller
// then takes the quit path.
bool SaveGame(core::Context& ctx);

// With SAVEGOLF.DAT open (the start-up opened GameState::SaveFile), reads it and
// closes it. A record that can be resumed is copied into the GameState, the hole
// file's digits set from its hole, and the file deleted: true, and the round goes
// on from the saved turn. One that cannot (short, or a field out of range) is left
// out of the GameState, the file renamed to SAVEGOLF.BAD and the fault recorded
// in the run's notes (RunNotes::SavedGameFault): false, and the title screen runs as usual.
bool RestoreGame(core::Context& ctx);

}  // namespace savegame
