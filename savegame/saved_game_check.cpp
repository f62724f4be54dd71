// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/saved_game_check.h"

#include "core/hole_map.h"

#include "core/forbidden_host_calls.h"

namespace savegame {

namespace {

// Decides whether a saved record describes a round that can be played on, and words the recorded
// outcome as one line of text. CheckRecord stops at the first field out of range and hands back
// its code and value; SavedGameReport works from the fault and value held in the run's notes. The
// order of the tests matters, as later ones rely on fields already found good.
constexpr std::uint8_t kRoundOver = 19;
constexpr std::uint8_t kMostPlayers = 9;
constexpr std::uint8_t kHighestSkill = 4;

RecordCheck Fault(SavedGameFault fault, std::uint16_t value) { return {fault, value}; }

}  // namespace

RecordCheck CheckRecord(const SaveRecord& record) {
  const std::uint8_t hole = record[place::kHoleNumber];
  // Has to come first: a record with hole 99 and 0 players passes here, but the PlayerCount test
  // below would refuse it.
  if (hole >= kRoundOver) return {};
  // A file too short to reach byte 324 ends here, its missing hole number counting as 0.
  if (hole == 0) return Fault(SavedGameFault::HoleNumber, hole);
  const std::uint8_t players = record[place::kPlayerCount];
  if (players < 1 || players > kMostPlayers) return Fault(SavedGameFault::PlayerCount, players);
  const std::uint8_t player = record[place::kCurrentPlayer];
  // The upper bound is the record's own count, already checked: with 2 players a 3 is refused,
  // though 3 is a valid count.
  if (player < 1 || player > players) return Fault(SavedGameFault::CurrentPlayer, player);
  const std::uint8_t skill = record[place::kSkillLevel];
  if (skill < 1 || skill > kHighestSkill) return Fault(SavedGameFault::SkillLevel, skill);
  // Low byte first; the shift binds tighter than the or. Bytes 0xFF 0xF9 give 0xF9FF = 63999.
  const auto cup = static_cast<std::uint16_t>(record[place::kKeptCupPosition] |
                                              record[place::kKeptCupPosition + 1] << 8);
  if (cup >= core::kMapCells) return Fault(SavedGameFault::KeptCupPosition, cup);
  return {};
}

std::string SavedGameReport(const core::GameState& state, const core::RunNotes& notes,
                            std::string_view shownPath, std::string_view whyNotRead) {
  const auto fault = static_cast<SavedGameFault>(notes.SavedGameFault);
  const std::string value = std::to_string(notes.SavedGameFaultValue);
  const std::string path(shownPath);
  const std::string shortNote = notes.SavedGameShort != 0
                                    ? path + " holds " + std::to_string(notes.SavedGameBytes) +
                                          " bytes; the rest was taken as zero"
                                    : std::string();
  std::string what;
  switch (fault) {
    case SavedGameFault::None:
      return shortNote;
    case SavedGameFault::NotReadable: {
      // The reason after the DOS layer's "cannot read PATH: ", whose path is the
      // run's own name for the file, not the one the player knows.
      const std::size_t colon = whyNotRead.rfind(": ");
      // Skips the colon and the blank, so "cannot read X: denied" leaves "denied"; without a ": "
      // the whole reason is shown.
      const std::string_view why =
          colon == std::string_view::npos ? whyNotRead : whyNotRead.substr(colon + 2);
      what = path + " cannot be read as a saved game" +
             (why.empty() ? std::string() : " (" + std::string(why) + ")");
      break;
    }
    case SavedGameFault::HoleNumber:
      what = path + ": HoleNumber is " + value +
             ", not 1-18 (or 19 and more for a round that is over)";
      break;
    case SavedGameFault::PlayerCount:
      what = path + ": PlayerCount is " + value + ", not 1-9";
      break;
    case SavedGameFault::CurrentPlayer:
      // The limit is read from the record in the state, so that must still be the record in which
      // the fault was found.
      what = path + ": CurrentPlayer is " + value + ", not 1-" +
             std::to_string(state.SaveRecord[place::kPlayerCount]) + " (its PlayerCount)";
      break;
    case SavedGameFault::SkillLevel:
      what = path + ": SkillLevel is " + value + ", not 1-4";
      break;
    case SavedGameFault::KeptCupPosition:
      what = path + ": KeptCupPosition is " + value + ", not on the hole map (0-63999)";
      break;
  }
  // "PATH holds 100 bytes; the rest was taken as zero, so HoleNumber is 0, ..."
  if (!shortNote.empty()) what = shortNote + ", so" + what.substr(path.size() + 1);
  return what + (notes.SavedGameSetAside != 0
                     ? "; the round was not resumed and the file is kept as SAVEGOLF.BAD"
                     : "; the round was not resumed, and the file could not be renamed to "
                       "SAVEGOLF.BAD");
}

}  // namespace savegame
