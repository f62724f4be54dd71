// SPDX-License-Identifier: GPL-3.0-or-later
// The monochrome monitors: each of the sixteen colours as one brightness of the
// phosphor, in the order a composite monochrome monitor showed them.
#pragma once

#include <array>
#include <cstdint>

#include "tools/colours/colour_search.h"

namespace colours {

// The signal level (0-1) a composite monitor takes as the colour's brightness: the
// colour's red, green and blue signals (two thirds each when on) and the intensity
// signal (a third, added to all three) summed in the proportions of television
// luminance, 0.299, 0.587 and 0.114.
double CompositeLevel(int colour);

// The colour numbers from the darkest to the brightest on the composite monitor.
std::array<int, 16> CompositeOrder();

// A phosphor by its CIE 1931 chromaticity.
struct Phosphor {
  double x = 0;
  double y = 0;
};
constexpr Phosphor kGreenPhosphor{0.218, 0.712};    // P1, the green of most monitors
constexpr Phosphor kAmberPhosphor{0.523, 0.469};    // P3, amber
constexpr Phosphor kWhitePhosphor{0.2848, 0.2932};  // a bluish white of about 9300 K

// The phosphor at full drive as sRGB shows it: its own chromaticity with the
// largest channel full when sRGB can show it; otherwise (the green and the amber
// lie outside) the colour of its CIELAB hue with the most chroma among those with
// one channel full: the hue is kept, some saturation given up.
LinearRgb PhosphorAtFull(const Phosphor& phosphor);

// The sixteen colours on a monitor of `phosphor`: the signal level of each taken as
// the drive of the tube, which the sRGB curve turns into light, as a monitor's
// gamma does.
Table MonochromeTable(const Phosphor& phosphor);

}  // namespace colours
