// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Computes the picture's rectangle and whole-number steps for a window, and picks or recovers
// whole window scales. FitPicture hands the sizes to Smooth or Integer, which leave the position
// at zero, and then centres the result. Integer falls back on Smooth when not even one whole step
// fits. No state is kept between calls.
PictureLayout Smooth(int outWidth, int outHeight, int frameWidth, int frameHeight) {
  PictureLayout layout;
  // Letterbox or pillarbox to 4:3, rounding to the nearest pixel.
  if (static_cast<long>(outWidth) * 3 > static_cast<long>(outHeight) * 4) {
    layout.height = outHeight;
    // Adding 1 before dividing by 3 rounds to nearest: a height of 200 gives 801 / 3 = 267, where
    // plain truncation would give 266.
    layout.width = std::max(1, (outHeight * 4 + 1) / 3);
  } else {
    layout.width = outWidth;
    layout.height = std::max(1, (outWidth * 3 + 2) / 4);
  }
  layout.width = std::min(layout.width, outWidth);
  layout.height = std::min(layout.height, outHeight);
  // A picture smaller than the frame would divide to 0; the steps stay at 1 or more because the
  // scaler divides by them.
  layout.scaleX = std::max(1, layout.width / frameWidth);
  layout.scaleY = std::max(1, layout.height / frameHeight);
  return layout;
}

// Whole steps both ways: among the pairs that fit, the largest picture whose shape
// is near enough to 4:3, else the nearest shape.
PictureLayout Integer(int outWidth, int outHeight, int frameWidth, int frameHeight) {
  const int maxX = outWidth / frameWidth;
  const int maxY = outHeight / frameHeight;
  if (maxX < 1 || maxY < 1) return Smooth(outWidth, outHeight, frameWidth, frameHeight);
  // Rows per column step that make the picture 4:3.
  const double ideal = 3.0 * frameWidth / (4.0 * frameHeight);
  // Shape error is the logarithm of a ratio, so too tall and too wide by the same factor count
  // alike; log1p(0.05) is the logarithm of 1.05.
  const double tolerance = std::log1p(kIntegerShapeTolerance);
  int bestX = 0, bestY = 0;
  double bestError = 0.0;
  long bestArea = 0;
  for (int sx = 1; sx <= maxX; ++sx) {
    const double rows = sx * ideal;
    // For a 320 x 200 frame ideal is 1.2, so sx = 4 wants 4.8 rows and tries 4 and 5. Five is off
    // by a factor of 1.042, within the tolerance; four is not.
    for (const int candidate :
         {static_cast<int>(std::floor(rows)), static_cast<int>(std::ceil(rows))}) {
      // The clamp can spoil the shape, so the error below is measured on the clamped step.
      const int sy = std::clamp(candidate, 1, maxY);
      const double error = std::abs(std::log(sy / (sx * ideal)));
      const long area = static_cast<long>(sx) * frameWidth * sy * frameHeight;
      const bool near = error <= tolerance;
      const bool bestNear = bestX > 0 && bestError <= tolerance;
      bool better = bestX == 0;
      // A shape within tolerance beats one outside it whatever their areas. Between two inside,
      // the area decides, then the error; between two outside, the error decides, and the area
      // only when the errors differ by no more than rounding noise.
      if (!better && near != bestNear) better = near;
      if (!better && near == bestNear) {
        if (near) {
          better = area > bestArea || (area == bestArea && error < bestError);
        } else {
          better = error < bestError - 1e-12 ||
                   (std::abs(error - bestError) <= 1e-12 && area > bestArea);
        }
      }
      if (better) {
        bestX = sx;
        bestY = sy;
        bestError = error;
        bestArea = area;
      }
    }
  }
  PictureLayout layout;
  layout.scaleX = bestX;
  layout.scaleY = bestY;
  layout.width = bestX * frameWidth;
  layout.height = bestY * frameHeight;
  return layout;
}

}  // namespace

PictureLayout FitPicture(int outWidth, int outHeight, int frameWidth, int frameHeight,
                         ScalingMode mode) {
  if (outWidth <= 0 || outHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {};
  PictureLayout layout = mode == ScalingMode::Integer
                             ? Integer(outWidth, outHeight, frameWidth, frameHeight)
                             : Smooth(outWidth, outHeight, frameWidth, frameHeight);
  // An odd remainder puts the extra pixel at the right, and likewise at the bottom.
  layout.x = (outWidth - layout.width) / 2;
  layout.y = (outHeight - layout.height) / 2;
  return layout;
}

int DefaultScale(int usableWidth, int usableHeight, int baseWidth, int baseHeight) {
  if (baseWidth <= 0 || baseHeight <= 0) return 1;
  const int byWidth = usableWidth * 9 / 10 / baseWidth;
  const int byHeight = usableHeight * 9 / 10 / baseHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

int OpeningScale(int requested, int usableWidth, int usableHeight, std::string& notice,
                 int baseWidth, int baseHeight) {
  notice.clear();
  if (baseWidth <= 0 || baseHeight <= 0) return 1;
  if (requested <= 0) return DefaultScale(usableWidth, usableHeight, baseWidth, baseHeight);
  // An explicit request may use the whole area, not 90% of it: on 1920 x 1200 with the 320 x 240
  // base, 5 is accepted although DefaultScale gives 4.
  const int fits = std::max(1, std::min(usableWidth / baseWidth, usableHeight / baseHeight));
  if (requested <= fits) return requested;
  notice = "scale " + std::to_string(requested) + " (" + std::to_string(requested * baseWidth) +
           " x " + std::to_string(requested * baseHeight) + ") is larger than the desktop's " +
           std::to_string(usableWidth) + " x " + std::to_string(usableHeight) +
           "; the window opens at scale " + std::to_string(fits);
  return fits;
}

int ScaleOfWindow(int width, int height, int baseWidth, int baseHeight) {
  if (baseWidth <= 0 || baseHeight <= 0) return 1;
  // The tighter direction decides before rounding: 1000 x 700 on the 320 x 240 base gives 3.125
  // and 2.92, hence 3.
  const double scale =
      std::min(static_cast<double>(width) / baseWidth, static_cast<double>(height) / baseHeight);
  return std::max(1, static_cast<int>(std::lround(scale)));
}

}  // namespace host
