/*
 * Works out where a 4:3 picture sits in a window and how large the window starts, in integer
 * arithmetic with no shared state.
 */
#include "platform/picture_layout.h"

#include <algorithm>

namespace platform {

PictureLayout FitPicture(int outWidth, int outHeight, int frameWidth, int frameHeight) {
  PictureLayout layout;
  if (outWidth <= 0 || outHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return layout;
  // Letterbox or pillarbox to 4:3, rounding to the nearest pixel.
  if (static_cast<long>(outWidth) * 3 > static_cast<long>(outHeight) * 4) {
    layout.height = outHeight;
    // Adding 1 before dividing by 3 rounds to nearest: a height of 200 gives 801 / 3 = 267.
    layout.width = std::max(1, (outHeight * 4 + 1) / 3);
  } else {
    layout.width = outWidth;
    layout.height = std::max(1, (outWidth * 3 + 2) / 4);
  }
  layout.width = std::min(layout.width, outWidth);
  layout.height = std::min(layout.height, outHeight);
  layout.x = (outWidth - layout.width) / 2;
  layout.y = (outHeight - layout.height) / 2;
  // At 1440 x 1080 a 320 x 200 frame gets steps 4 and 5.
  layout.scaleX = std::max(1, layout.width / frameWidth);
  layout.scaleY = std::max(1, layout.height / frameHeight);
  return layout;
}

int DefaultScale(int usableWidth, int usableHeight, int baseWidth, int baseHeight) {
  if (baseWidth <= 0 || baseHeight <= 0) return 1;
  // 1920 x 1080 with the default base: 1728 / 320 = 5, 972 / 240 = 4, so 4.
  const int byWidth = usableWidth * 9 / 10 / baseWidth;
  const int byHeight = usableHeight * 9 / 10 / baseHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

}  // namespace platform
