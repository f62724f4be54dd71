// SPDX-License-Identifier: GPL-3.0-or-later
// What the port notes of a run for the player, beside the game's own record: the
// game itself says nothing when a file lets it down, but the program names the
// file on standard error once the screen is back in text mode. Kept in the session
// (core/session.h) and reached through the context, so GameState stays exactly the
// game's record.
#pragma once

#include <cstdint>

#include "core/hole_map.h"
#include "platform/dos_files.h"

namespace core {

struct RunNotes {
  // A saved game found at start-up that was not resumed: what was wrong
  // (savegame::SavedGameFault; 0 when none), the wrong field's value, and kFlagSet
  // when the file was renamed aside. A file shorter than the record, resumed or
  // not: kFlagSet and its size.
  std::uint8_t SavedGameFault = 0;
  std::uint16_t SavedGameFaultValue = 0;
  std::uint8_t SavedGameSetAside = 0;
  std::uint8_t SavedGameShort = 0;
  std::uint16_t SavedGameBytes = 0;

  // A course file whose pairs ended before the map was full counts as missing.
  std::uint8_t CourseFileShort = 0;  // kFlagSet once a short course file was met
  platform::Fcb ShortCourseFile{};   // the last such file
  // A hole file whose trailer puts a cup or the tee past the map counts as missing
  // too; the program names it with the position.
  std::uint8_t CourseFileOffTheMap = 0;  // kFlagSet once such a file was met
  platform::Fcb OffTheMapCourseFile{};   // the last such file
  MapOffset OffTheMapPosition = 0;       // its position past the map

  // A top-ten table whose new entry could not be put on the disk: the screen shows
  // the entry all the same.
  std::uint8_t TopTenNotWritten = 0;  // kFlagSet once a table could not be written back
  platform::Fcb UnwrittenTopTen{};    // the last such table

  // A green file that cannot be opened ends the round (a short one is noted as
  // CourseFileShort).
  std::uint8_t GreenFileMissing = 0;  // kFlagSet once a green file could not be opened
};

}  // namespace core
