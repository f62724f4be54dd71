// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as SAVEGOLF.DAT, found at start-up as the game finds it
// (taken under the run's own name, the DOS layer's open, the record read, the
// check), and a round resumed from it
// played up to its first key wait on a fixture hole. Besides crashes and sanitizer
// reports it checks the outcome: a record that can be resumed is taken field by
// field and would be written back as the same 332 bytes, and its file is gone;
// any other is left out of the game, kept whole as SAVEGOLF.BAD and described in
// one printable line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "display/display.h"
#include "game/round.h"
#include "input/quit_path.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_check.h"
#include "savegame/saved_game_record.h"
#include "tests/game/fixture_course.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"

namespace {

// Larger files are refused by the DOS layer before anything is read, and set
// aside whole (tests/game/saved_game_test.cpp).
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

void Check(bool holds) {
  if (!holds) std::abort();
}

bool Printable(const std::string& line) {
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
      return false;
    }
  }
  return !line.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxFileBytes) return 0;
  const std::vector<std::uint8_t> bytes(data, data + size);
  testing_support::Rig rig;
  const std::uint8_t hole =
      size > savegame::place::kHoleNumber ? bytes[savegame::place::kHoleNumber] : 0;
  if (hole >= 1 && hole <= 18) game_test::WriteFixtureCourse(rig, {hole});
  rig.WriteFile("SAVEGOLF.DAT", bytes);
  core::GameState& state = rig.state();
  display::InitialState(rig.ctx());

  const bool resumed = savegame::RestoreGame(rig.ctx());
  Check(!std::filesystem::exists(rig.dir() / "SAVEGOLF.DAT"));
  Check(!std::filesystem::exists(rig.pc().Files().RunOwnPath()));
  if (!resumed) {
    Check(rig.notes().SavedGameFault != 0 && rig.notes().SavedGameSetAside == 0xFF);
    Check(testing_support::ReadBytes(rig.dir() / "SAVEGOLF.BAD") == bytes);
    Check(state.HoleNumber == 0 && state.PlayerCount == 0 && state.CurrentPlayer == 0);
    Check(Printable(savegame::SavedGameReport(state, rig.notes(), "SAVEGOLF.DAT")));
    return 0;
  }

  Check(rig.notes().SavedGameFault == 0);
  Check((rig.notes().SavedGameShort != 0) == (size < savegame::kSavedGameBytes));
  Check(!std::filesystem::exists(rig.dir() / "SAVEGOLF.BAD"));
  Check(Printable(savegame::SavedGameReport(state, rig.notes(), "SAVEGOLF.DAT")) ==
        (size < savegame::kSavedGameBytes));
  // A short file's missing bytes were taken as zero.
  std::vector<std::uint8_t> record(bytes);
  record.resize(savegame::kSavedGameBytes, 0);
  savegame::SaveRecord again{};
  savegame::BuildRecord(state, again);
  Check(std::equal(again.begin(), again.begin() + savegame::kSavedGameBytes, record.begin()));
  Check(state.CupPosition == state.KeptCupPosition);

  // The resumed round, up to the shot panel's first key check (or its end at once).
  try {
    game::PlayRound(rig.ctx());
    Check(state.HoleNumber >= 19);
  } catch (const testing_support::KeysUsedUp&) {
    Check(state.HoleNumber == hole && state.CourseFileMissing == 0);
    Check(state.BallPosition == game_test::kFixtureTee);
    if (state.CurrentPlayer > 1) Check(state.CupPosition == state.KeptCupPosition);
  }
  return 0;
}
