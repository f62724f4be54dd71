// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/saved_game.h"

#include "core/flag_byte.h"
#include "core/hole_file_digits.h"
#include "savegame/saved_game_check.h"
#include "savegame/saved_game_record.h"

#include "core/forbidden_host_calls.h"

namespace savegame {

namespace {

// The record size the saved game is read with; the reader takes up to this many
// bytes of the file and uses the first 332.
constexpr auto kRecordSize = static_cast<std::uint16_t>(core::kSaveRecordBytes);

void FromTheStart(platform::Fcb& file) {
  file.currentBlock = 0;
  file.currentRecord = 0;
  file.recordSize = kRecordSize;
}

// A saved game that is not resumed: its fault kept for the message, and the file
// kept under another name, so that nothing is lost and the next start does not
// meet it again. When that rename fails it goes back to its own name.
void SetAside(core::Context& ctx, const platform::Fcb& taken, const RecordCheck& check) {
  ctx.notes.SavedGameFault = static_cast<std::uint8_t>(check.fault);
  ctx.notes.SavedGameFaultValue = check.value;
  const platform::Fcb setAside = platform::Fcb::Named("SAVEGOLF.BAD");
  if (ctx.pc.Rename(taken, setAside)) {
    ctx.notes.SavedGameSetAside = core::kFlagSet;
  } else {
    ctx.pc.Rename(taken, ctx.state.SaveFile);
  }
}

}  // namespace

bool SaveGame(core::Context& ctx) {
  core::GameState& state = ctx.state;
  platform::Fcb& file = state.SaveFile;
  // The old file is not deleted first, as it once was: the close replaces it whole,
  // so there is never a moment without either the old file or the new one.
  FromTheStart(file);
  if (!ctx.pc.Create(file)) return false;
  FromTheStart(file);  // the create resets them
  BuildRecord(state, state.SaveRecord);
  file.recordSize = static_cast<std::uint16_t>(kSavedGameBytes);
  ctx.pc.SetTransferArea(state.SaveRecord);
  // A record that could not be written leaves the file unclosed, so nothing is
  // written at all; the next create on this block drops it.
  if (!ctx.pc.SequentialWrite(file)) return false;
  return ctx.pc.Close(file);
}

bool RestoreGame(core::Context& ctx) {
  core::GameState& state = ctx.state;
  // Taken under this run's own name before anything is read: of several runs
  // started at once on one saved game, only the one whose rename came first has
  // it, and the others start as if there were none.
  platform::Fcb taken = platform::Fcb::Named(kTakenSaveName);
  if (!ctx.pc.Rename(state.SaveFile, taken)) return false;
  if (!ctx.pc.Open(taken)) {
    // Larger than any saved game, not a regular file, or unreadable.
    SetAside(ctx, taken, {SavedGameFault::NotReadable, 0});
    return false;
  }

  state.SaveRecord.fill(0);
  ctx.pc.SetTransferArea(state.SaveRecord);
  taken.recordSize = kRecordSize;
  ctx.pc.SequentialRead(taken);
  const std::uint32_t fileBytes = taken.fileSize;
  ctx.pc.Close(taken);
  // The bytes a short file lacks count as zero, as the read leaves them; the
  // check below refuses what zero would make unplayable.
  if (fileBytes < kSavedGameBytes) {
    ctx.notes.SavedGameShort = core::kFlagSet;
    ctx.notes.SavedGameBytes = static_cast<std::uint16_t>(fileBytes);
  }

  const RecordCheck check = CheckRecord(state.SaveRecord);
  if (check.fault != SavedGameFault::None) {
    SetAside(ctx, taken, check);
    return false;
  }

  ctx.pc.Delete(taken);
  ApplyRecord(state.SaveRecord, state);
  core::SetHoleFileDigits(state, static_cast<char>('0' + state.HoleNumber / 10),
                          static_cast<char>('0' + state.HoleNumber % 10));
  return true;
}

}  // namespace savegame
