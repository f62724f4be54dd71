// Loading a hole picture into the map buffer from its file.
#pragma once

#include <cstdint>

#include "core/context.h"

namespace course {

// Decodes the hole file named by the digits in GameState::HoleFile into the map
// buffer. CourseFileMissing is 0 afterwards, or 0xFF (buffer untouched) when the
// file cannot be opened.
void LoadHoleFile(core::Context& ctx);
// The next byte of the open course file, reading the next 128-byte record when the
// record buffer is used up.
std::uint8_t NextFileByte(core::Context& ctx);

}  // namespace course
