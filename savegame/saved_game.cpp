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
  platform::Fcb& file = state.SaveFile;
  state.SaveRecord.fill(0);
  ctx.pc.SetTransferArea(state.SaveRecord);
  file.recordSize = kRecordSize;
  ctx.pc.SequentialRead(file);
  const std::uint32_t fileBytes = file.fileSize;
  ctx.pc.Close(file);

  const RecordCheck check = CheckRecord(state.SaveRecord, fileBytes);
  if (check.fault != SavedGameFault::None) {
    ctx.notes.SavedGameFault = static_cast<std::uint8_t>(check.fault);
    ctx.notes.SavedGameFaultValue = check.value;
    // Kept under another name, so that nothing is lost and the next start does
    // not meet it again.
    const platform::Fcb setAside = platform::Fcb::Named("SAVEGOLF.BAD");
    ctx.notes.SavedGameSetAside = ctx.pc.Rename(file, setAside) ? core::kFlagSet : 0;
    return false;
  }

  ctx.pc.Delete(file);
  ApplyRecord(state.SaveRecord, state);
  core::SetHoleFileDigits(state, static_cast<char>('0' + state.HoleNumber / 10),
                          static_cast<char>('0' + state.HoleNumber % 10));
  return true;
}

}  // namespace savegame
