// SPDX-License-Identifier: GPL-3.0-or-later
#include "green/green_file.h"

#include <span>

#include "core/flag_byte.h"
#include "core/hole_file_digits.h"

#include "core/forbidden_host_calls.h"

namespace green {

// Decodes the close-up for the current hole over the hole map, taking its number from the hole
// file's name.
course::CourseFileLoad LoadGreenFile(core::Context& ctx) {
  core::GameState& s = ctx.state;
  s.GreenFile.name[kGreenTensPlace] = s.HoleFile.name[core::kHoleTensPlace];
  s.GreenFile.name[kGreenUnitsPlace] = s.HoleFile.name[core::kHoleUnitsPlace];
  ctx.notes.GreenFileMissing = 0;
  // The span ends at the picture's last cell, keeping the trailer out of the decoder's reach.
  const course::CourseFileLoad load = course::DecodeCourseFile(
      ctx, s.GreenFile, std::span<std::uint8_t>(s.Map.data(), core::kMapCells));
  if (load == course::CourseFileLoad::Missing) ctx.notes.GreenFileMissing = core::kFlagSet;
  return load;
}

}  // namespace green
