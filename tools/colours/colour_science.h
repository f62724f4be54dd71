// SPDX-License-Identifier: GPL-3.0-or-later
// Colour arithmetic for choosing the display's colour modes: sRGB to CIELAB, the
// CIEDE2000 difference, and how a viewer with a colour-vision deficiency sees a
// colour.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace colours {

// A CIELAB colour under the D65 white: lightness 0-100 and the two opponent axes.
struct Lab {
  double L = 0;
  double a = 0;
  double b = 0;
};

using LinearRgb = std::array<double, 3>;  // linear-light sRGB, each 0-1

// The three dichromacies, at full severity, and normal vision.
enum class Vision : std::uint8_t { Normal, Protan, Deutan, Tritan };

// An sRGB value (0-1) as linear light by the sRGB transfer curve.
double EncodedToLinear(double encoded);
// One sRGB channel (0-255) as linear light, by the sRGB transfer curve; and back,
// rounded to the nearest code and clamped.
double ChannelToLinear(int code);
int LinearToChannel(double linear);

LinearRgb ToLinear(std::uint32_t rgb);  // 0xRRGGBB
std::uint32_t FromLinear(const LinearRgb& linear);

// Linear sRGB to CIELAB through CIE XYZ, white D65.
Lab LinearToLab(const LinearRgb& linear);
Lab ToLab(std::uint32_t rgb);

// The CIEDE2000 colour difference (kL = kC = kH = 1).
double Ciede2000(const Lab& one, const Lab& two);

// The colour as a viewer with `vision` sees it: the simulation of Machado,
// Oliveira and Fernandes (2009) at severity 1.0, applied in linear light and
// clamped to the displayable range. Normal vision returns the colour itself.
LinearRgb Simulate(Vision vision, const LinearRgb& linear);

// The CIEDE2000 difference of two colours as a viewer with `vision` sees them.
double Difference(Vision vision, std::uint32_t one, std::uint32_t two);

std::string_view VisionName(Vision vision);

}  // namespace colours
