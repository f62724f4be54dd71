// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a hole picture into the map buffer from its file, and the reading of a
// course file (hole or green) that every load shares.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/context.h"

namespace course {

// Decodes the hole file named by the digits in GameState::HoleFile into the map
// buffer. CourseFileMissing is 0 afterwards, or 0xFF (buffer untouched) when the
// file cannot be opened. A file whose pairs run out before the buffer is full
// also counts as missing, and is kept in the run's notes (ShortCourseFile) for the
// message at exit; so does one whose trailer puts a cup candidate or the tee past
// the map (64000 or more), kept in the notes' OffTheMapCourseFile with that
// position.
void LoadHoleFile(core::Context& ctx);

// The first cup candidate, or else the tee, of the trailer in `map` that lies past
// the map; nothing when all five are on it.
std::optional<core::MapOffset> PositionOffTheMap(const core::MapBuffer& map);

// The next byte of the open hole file, reading the next 128-byte record when the
// record buffer is used up; the same step on another open course file.
std::uint8_t NextFileByte(core::Context& ctx);
std::uint8_t NextFileByte(core::Context& ctx, platform::Fcb& file);

enum class CourseFileLoad : std::uint8_t {
  Complete,
  Missing,  // the file cannot be opened: `out` is untouched
  Short,    // the file's pairs ended before `out` was full
};

// Opens `file`, reads it record by record through the one record buffer and
// decodes its pairs into `out` until `out` is full; the rest of the last pair and
// of the file is dropped. The file is closed again. A short file is also noted in
// the run's notes (CourseFileShort and ShortCourseFile).
CourseFileLoad DecodeCourseFile(core::Context& ctx, platform::Fcb& file,
                                std::span<std::uint8_t> out);

}  // namespace course
