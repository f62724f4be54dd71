// Where the picture goes in a window or on a page's canvas, and how it is scaled
// there. The window and web back ends share it.
#pragma once

namespace platform {

// The monitor's picture is 4:3 whatever the mode: 320 x 200, 640 x 200 and 640 x 400
// alike (a pixel of mode 4 or mode 9 is 1.2 times as tall as wide). It is scaled sharply: by
// whole numbers (nearest neighbour) to `scaleX` x `scaleY` times the frame, then
// smoothed only for the remaining fraction onto the letterboxed rectangle.
struct PictureLayout {
  int x = 0, y = 0, width = 0, height = 0;  // the 4:3 rectangle in the window
  int scaleX = 1, scaleY = 1;               // whole-number steps of the first scaling
};

// Fits a `frameWidth` x `frameHeight` frame into an `outWidth` x `outHeight` window.
PictureLayout FitPicture(int outWidth, int outHeight, int frameWidth, int frameHeight);

// The window's size for scale 1 (golf320's; golf640's is twice as wide and tall).
constexpr int kBaseWindowWidth = 320;
constexpr int kBaseWindowHeight = 240;

// The largest whole scale N whose window (N x baseWidth by N x baseHeight) fits in
// 90% of the usable desktop `usableWidth` x `usableHeight`; at least 1.
int DefaultScale(int usableWidth, int usableHeight, int baseWidth = kBaseWindowWidth,
                 int baseHeight = kBaseWindowHeight);

}  // namespace platform
