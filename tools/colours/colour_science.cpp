// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/colours/colour_science.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colours {

namespace {

// Turns packed sRGB colours into linear light and on to CIELAB, measures how far apart two colours
// look, and simulates colour-vision deficiencies. Difference runs the whole path: ToLinear,
// Simulate while still in linear light, LinearToLab, then Ciede2000. The functions keep no state,
// so they can be called in any order. Hue angles are held in degrees, and this constant converts
// both ways.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// Linear sRGB to CIE XYZ (the sRGB primaries, white D65), and the white itself.
constexpr std::array<std::array<double, 3>, 3> kRgbToXyz{{
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126729, 0.7151522, 0.0721750},
    {0.0193339, 0.1191920, 0.9503041},
}};
constexpr std::array<double, 3> kWhiteD65{0.95047, 1.0, 1.08883};

// Machado, Oliveira and Fernandes (2009), "A physiologically-based model for
// simulation of color vision deficiency", the published matrices for severity 1.0,
// which act on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// Each row of the three matrices adds up to 1 within rounding, so a grey stays grey in the
// simulation; a changed coefficient has to keep that sum.
constexpr Matrix kProtan{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeutan{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritan{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

std::array<double, 3> Apply(const Matrix& m, const std::array<double, 3>& v) {
  std::array<double, 3> out{};
  for (std::size_t row = 0; row < 3; ++row) {
    out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  }
  return out;
}

// The cube root of CIELAB, with its straight piece near black.
double LabCurve(double t) {
  constexpr double kEpsilon = 216.0 / 24389.0;  // (6/29)^3
  constexpr double kKappa = 24389.0 / 27.0;
  // The two pieces meet at kEpsilon: kKappa * kEpsilon is 8, and (8 + 16) / 116 equals the cube
  // root, 6/29. Black gives 16/116, which 116 * fy - 16 in LinearToLab turns into L 0.
  return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

// A hue angle in degrees, 0-360; 0 for a grey.
double Hue(double b, double a) {
  if (a == 0.0 && b == 0.0) return 0.0;
  const double h = std::atan2(b, a) * kDegrees;
  return h < 0.0 ? h + 360.0 : h;
}

double Cosine(double degrees) { return std::cos(degrees / kDegrees); }
double Sine(double degrees) { return std::sin(degrees / kDegrees); }

}  // namespace

double EncodedToLinear(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double ChannelToLinear(int code) { return EncodedToLinear(code / 255.0); }

int LinearToChannel(double linear) {
  // The clamp keeps the code within 0-255. FromLinear shifts and joins the codes without masking
  // them, so a code of 256 or a negative one would spill into the neighbouring channels.
  const double l = std::clamp(linear, 0.0, 1.0);
  const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
  return static_cast<int>(std::lround(c * 255.0));
}

LinearRgb ToLinear(std::uint32_t rgb) {
  return {ChannelToLinear(static_cast<int>((rgb >> 16) & 0xFF)),
          ChannelToLinear(static_cast<int>((rgb >> 8) & 0xFF)),
          ChannelToLinear(static_cast<int>(rgb & 0xFF))};
}

std::uint32_t FromLinear(const LinearRgb& linear) {
  return static_cast<std::uint32_t>(LinearToChannel(linear[0]) << 16 |
                                    LinearToChannel(linear[1]) << 8 | LinearToChannel(linear[2]));
}

Lab LinearToLab(const LinearRgb& linear) {
  const std::array<double, 3> xyz = Apply(kRgbToXyz, linear);
  const double fx = LabCurve(xyz[0] / kWhiteD65[0]);
  const double fy = LabCurve(xyz[1] / kWhiteD65[1]);
  const double fz = LabCurve(xyz[2] / kWhiteD65[2]);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Lab ToLab(std::uint32_t rgb) { return LinearToLab(ToLinear(rgb)); }

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula:
// implementation notes", step by step.
double Ciede2000(const Lab& one, const Lab& two) {
  constexpr double k25To7 = 6103515625.0;  // 25^7
  const double c1 = std::hypot(one.a, one.b);
  const double c2 = std::hypot(two.a, two.b);
  const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
  const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + k25To7)));
  const double a1 = (1.0 + g) * one.a;
  const double a2 = (1.0 + g) * two.a;
  const double c1p = std::hypot(a1, one.b);
  const double c2p = std::hypot(a2, two.b);
  const double h1p = Hue(one.b, a1);
  const double h2p = Hue(two.b, a2);

  const double dL = two.L - one.L;
  const double dC = c2p - c1p;
  double dh = 0.0;
  // A grey has no hue, so the hue difference stays 0 when either chroma is 0. Otherwise it goes
  // the short way round the circle: from 350 to 10 is first -340, which becomes 20.
  if (c1p * c2p != 0.0) {
    dh = h2p - h1p;
    if (dh > 180.0) dh -= 360.0;
    if (dh < -180.0) dh += 360.0;
  }
  const double dH = 2.0 * std::sqrt(c1p * c2p) * Sine(dh / 2.0);

  const double lMean = (one.L + two.L) / 2.0;
  const double cMeanP = (c1p + c2p) / 2.0;
  // With a grey on either side the sum stands as the mean: Hue gives 0 for a grey, so the sum is
  // the other colour's hue. Otherwise the mean lies on the shorter arc: 350 and 10 give 0, 300 and
  // 20 give 340.
  double hMean = h1p + h2p;
  if (c1p * c2p != 0.0) {
    if (std::abs(h1p - h2p) <= 180.0) {
      hMean = (h1p + h2p) / 2.0;
    } else if (h1p + h2p < 360.0) {
      hMean = (h1p + h2p + 360.0) / 2.0;
    } else {
      hMean = (h1p + h2p - 360.0) / 2.0;
    }
  }
  const double t = 1.0 - 0.17 * Cosine(hMean - 30.0) + 0.24 * Cosine(2.0 * hMean) +
                   0.32 * Cosine(3.0 * hMean + 6.0) - 0.20 * Cosine(4.0 * hMean - 63.0);
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double cMeanP7 = std::pow(cMeanP, 7.0);
  const double rC = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + k25To7));
  const double lOff2 = (lMean - 50.0) * (lMean - 50.0);
  const double sL = 1.0 + 0.015 * lOff2 / std::sqrt(20.0 + lOff2);
  const double sC = 1.0 + 0.045 * cMeanP;
  const double sH = 1.0 + 0.015 * cMeanP * t;
  // Ties the chroma and hue differences together. It matters mainly around hue 275, where dTheta
  // peaks at 30, and its product with c and h is the one term under the root that can be negative.
  const double rT = -Sine(2.0 * dTheta) * rC;
  const double l = dL / sL, c = dC / sC, h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

LinearRgb Simulate(Vision vision, const LinearRgb& linear) {
  const Matrix* m = nullptr;
  switch (vision) {
    case Vision::Normal:
      return linear;
    case Vision::Protan:
      m = &kProtan;
      break;
    case Vision::Deutan:
      m = &kDeutan;
      break;
    case Vision::Tritan:
      m = &kTritan;
      break;
  }
  LinearRgb out = Apply(*m, linear);
  // The matrices have negative coefficients and can leave the range: pure green (0, 1, 0) to
  // protan vision gives red 1.052583 and blue -0.048116, which become 1 and 0. Normal vision has
  // returned above, unclamped.
  for (double& channel : out) channel = std::clamp(channel, 0.0, 1.0);
  return out;
}

double Difference(Vision vision, std::uint32_t one, std::uint32_t two) {
  return Ciede2000(LinearToLab(Simulate(vision, ToLinear(one))),
                   LinearToLab(Simulate(vision, ToLinear(two))));
}

std::string_view VisionName(Vision vision) {
  switch (vision) {
    case Vision::Normal:
      return "normal";
    case Vision::Protan:
      return "protan";
    case Vision::Deutan:
      return "deutan";
    case Vision::Tritan:
      return "tritan";
  }
  return "";
}

}  // namespace colours
