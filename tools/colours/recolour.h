// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in the PC's colours shown as a colour mode shows them.
#pragma once

#include <vector>

#include "host/colour_modes.h"
#include "host/scan_out.h"
#include "tools/colours/colour_science.h"
#include "tools/golfcourse/png_file.h"

namespace colours {

// Each pixel of one of the PC's sixteen colours in the mode's colour for that
// number; any other pixel (a picture that is not a screen of the game) stays.
host::Frame Recoloured(const golfcourse::RgbImage& picture, host::ColourMode mode);

// The picture as a viewer with `vision` sees it.
host::Frame Simulated(const golfcourse::RgbImage& picture, Vision vision);

// The picture in each of `modes`, left to right, with a black gap between.
host::Frame SideBySide(const golfcourse::RgbImage& picture,
                       const std::vector<host::ColourMode>& modes);

}  // namespace colours
