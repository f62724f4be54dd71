// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/colours/monochrome.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace colours {

namespace {

// Turns the sixteen colour numbers into shades of one phosphor. MonochromeTable takes the
// phosphor's full-drive colour from PhosphorAtFull and scales it, for each number, by the light
// that CompositeLevel's signal gives; CompositeOrder sorts the numbers by that same signal. No
// state is kept between calls.
constexpr double kRedWeight = 0.299;
constexpr double kGreenWeight = 0.587;
constexpr double kBlueWeight = 0.114;

// CIE XYZ of luminance 1 to linear sRGB (white D65).
LinearRgb XyzToLinear(double x, double y, double z) {
  return {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
          -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
          0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
}

// Half a degree of hue, in radians.
constexpr double kHueTolerance = 0.5 * std::numbers::pi / 180.0;

// Luminance is fixed at 1, so y is a divisor and must not be zero.
LinearRgb ChromaticityToLinearUnclamped(double x, double y) {
  return XyzToLinear(x / y, 1.0, (1.0 - x - y) / y);
}

}  // namespace

double CompositeLevel(int colour) {
  // Bit 8 is intensity, 4 red, 2 green and 1 blue. The weights add up to 1, so colour 8 gives 1/3,
  // colour 15 gives 1, and colour 6 gives 2/3 * (0.299 + 0.587), about 0.59.
  const double intensity = (colour & 8) != 0 ? 1.0 / 3.0 : 0.0;
  const auto signal = [&](int bit) { return ((colour & bit) != 0 ? 2.0 / 3.0 : 0.0) + intensity; };
  return kRedWeight * signal(4) + kGreenWeight * signal(2) + kBlueWeight * signal(1);
}

std::array<int, 16> CompositeOrder() {
  std::array<int, 16> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return CompositeLevel(a) < CompositeLevel(b); });
  return order;
}

LinearRgb PhosphorAtFull(const Phosphor& phosphor) {
  const LinearRgb own = ChromaticityToLinearUnclamped(phosphor.x, phosphor.y);
  const double largest = *std::max_element(own.begin(), own.end());
  if (*std::min_element(own.begin(), own.end()) >= 0.0) {
    return {own[0] / largest, own[1] / largest, own[2] / largest};
  }
  const Lab lab = LinearToLab(own);
  const double hue = std::atan2(lab.b, lab.a);
  // Over the faces of the sRGB cube where one channel is full, the colour of the
  // phosphor's hue with the most chroma.
  constexpr int kSteps = 255;
  // White is what remains if no grid colour comes within the hue tolerance.
  LinearRgb best{1.0, 1.0, 1.0};
  double bestChroma = -1.0;
  for (int face = 0; face < 3; ++face) {
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps; ++j) {
        LinearRgb linear{};
        linear[face] = 1.0;
        linear[(face + 1) % 3] = ChannelToLinear(i);
        linear[(face + 2) % 3] = ChannelToLinear(j);
        const Lab seen = LinearToLab(linear);
        // The remainder folds the difference into -pi to pi, so hues of 179 and -179 degrees count
        // as 2 apart, not 358.
        const double off = std::remainder(std::atan2(seen.b, seen.a) - hue, 2.0 * std::numbers::pi);
        const double chroma = std::hypot(seen.a, seen.b);
        if (std::abs(off) < kHueTolerance && chroma > bestChroma) {
          bestChroma = chroma;
          best = linear;
        }
      }
    }
  }
  return best;
}

Table MonochromeTable(const Phosphor& phosphor) {
  const LinearRgb full = PhosphorAtFull(phosphor);
  Table table{};
  for (int colour = 0; colour < 16; ++colour) {
    // The scaling is done on linear light, which keeps the chromaticity the same at each
    // brightness; colour 8's level of 1/3 becomes about 0.09 of full light.
    const double light = EncodedToLinear(CompositeLevel(colour));
    table[colour] = FromLinear({full[0] * light, full[1] * light, full[2] * light});
  }
  return table;
}

}  // namespace colours
