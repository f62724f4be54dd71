// Pictures in the PC's colours shown as a colour mode shows them.
#pragma once

#include <vector>

#include "platform/colour_modes.h"
#include "platform/scan_out.h"
#include "tools/colours/colour_science.h"
#include "tools/golfcourse/png_file.h"

namespace colours {

// Each pixel of one of the PC's sixteen colours in the mode's colour for that
// number; any other pixel (a picture that is not a screen of the game) stays.
platform::Frame Recoloured(const golfcourse::RgbImage& picture, platform::ColourMode mode);

// The picture as a viewer with `vision` sees it.
platform::Frame Simulated(const golfcourse::RgbImage& picture, Vision vision);

// The picture in each of `modes`, left to right, with a black gap between.
platform::Frame SideBySide(const golfcourse::RgbImage& picture,
                           const std::vector<platform::ColourMode>& modes);

}  // namespace colours
