// What the port notes of a run for the player, beside the game's own record: the
// game itself says nothing when a file lets it down, but the program names the
// file on standard error once the screen is back in text mode. Kept in the session
// (core/session.h) and reached through the context, so GameState stays exactly the
// game's record.
#pragma once

#include <cstdint>

#include "platform/dos_files.h"

namespace core {

struct RunNotes {
  // A saved game found at start-up that was not resumed: which field was wrong
  // (savegame::SavedGameFault; 0 when none), the value found (the file's size when
  // it was short), and kFlagSet when the file was renamed aside.
  std::uint8_t SavedGameFault = 0;
  std::uint16_t SavedGameFaultValue = 0;
  std::uint8_t SavedGameSetAside = 0;

  // A course file whose pairs ended before the map was full counts as missing.
  std::uint8_t CourseFileShort = 0;  // kFlagSet once a short course file was met
  platform::Fcb ShortCourseFile{};   // the last such file

  // A top-ten table whose new entry could not be put on the disk: the screen shows
  // the entry all the same.
  std::uint8_t TopTenNotWritten = 0;  // kFlagSet once a table could not be written back
  platform::Fcb UnwrittenTopTen{};    // the last such table

  // A green file that cannot be opened ends the round (a short one is noted as
  // CourseFileShort).
  std::uint8_t GreenFileMissing = 0;  // kFlagSet once a green file could not be opened
};

}  // namespace core
