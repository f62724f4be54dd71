// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the close-up picture of the hole's green (GREENnn.DAT) into the map
// buffer, over the hole map; the hole's trailer behind it stays.
#pragma once

#include "core/context.h"
#include "course/hole_loader.h"

namespace green {

// Places of the digits in the green file's name "GREENnn ".
constexpr int kGreenTensPlace = 5;
constexpr int kGreenUnitsPlace = 6;

// Copies the hole file's two digits into GameState::GreenFile and decodes that file
// into the first 64,000 bytes of the map buffer, through the same record buffer
// and next-byte step as a hole file; the bytes of the last pair past the picture
// are dropped. The run's notes' GreenFileMissing is 0 afterwards, or 0xFF (buffer untouched) when
// the file cannot be opened; a file that ends before the picture is complete is
// noted as a short course file. Returns how the load went.
course::CourseFileLoad LoadGreenFile(core::Context& ctx);

}  // namespace green
