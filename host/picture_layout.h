// SPDX-License-Identifier: GPL-3.0-or-later
// Where the picture goes in a window or on a page's canvas, and how it is scaled
// there. The window and web back ends share it.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// The monitor's picture is 4:3 whatever the mode: 320 x 200, 640 x 200 and 640 x 400
// alike (a pixel of mode 4 or mode 9 is 1.2 times as tall as wide). It is scaled sharply: by
// whole numbers (nearest neighbour) to `scaleX` x `scaleY` times the frame, then
// smoothed only for the remaining fraction onto the letterboxed rectangle.
struct PictureLayout {
  int x = 0, y = 0, width = 0, height = 0;  // the picture's rectangle in the window
  int scaleX = 1, scaleY = 1;               // whole-number steps of the first scaling
};

enum class ScalingMode : std::uint8_t {
  Smooth,   // the 4:3 rectangle as large as fits, smoothed for the fraction
  Integer,  // whole pixels both ways, in the shape nearest 4:3, letterboxed
};

// Fits a `frameWidth` x `frameHeight` frame into an `outWidth` x `outHeight` window.
// Integer scaling takes the largest picture of whole steps whose shape is within
// kIntegerShapeTolerance of 4:3, else the one nearest 4:3 (the larger of equals);
// a window too small for one whole step is filled smoothly.
PictureLayout FitPicture(int outWidth, int outHeight, int frameWidth, int frameHeight,
                         ScalingMode mode = ScalingMode::Smooth);

// How far from 4:3 an integer picture may be and still count as that shape: 1280
// x 1000 for 320 x 200 (4.2% tall) on a 1080-line screen, where the exact shape
// would be 960 x 800 or smaller.
constexpr double kIntegerShapeTolerance = 0.05;

// The window's size for scale 1 (golf320's; golf640's is twice as wide and tall).
constexpr int kBaseWindowWidth = 320;
constexpr int kBaseWindowHeight = 240;

// The largest whole scale N whose window (N x baseWidth by N x baseHeight) fits in
// 90% of the usable desktop `usableWidth` x `usableHeight`; at least 1.
int DefaultScale(int usableWidth, int usableHeight, int baseWidth = kBaseWindowWidth,
                 int baseHeight = kBaseWindowHeight);

// The scale a window of N x baseWidth by N x baseHeight opens at for the scale asked
// for (0: DefaultScale) on a usable desktop of `usableWidth` x `usableHeight`: never
// larger than that area (scale 1 at the least). `notice` says so in one line when
// the scale asked for had to be brought down, and is empty otherwise.
int OpeningScale(int requested, int usableWidth, int usableHeight, std::string& notice,
                 int baseWidth = kBaseWindowWidth, int baseHeight = kBaseWindowHeight);

// The whole scale nearest to a window of `width` x `height` whose scale 1 is
// baseWidth x baseHeight, at least 1: what a window the player resized is
// remembered as.
int ScaleOfWindow(int width, int height, int baseWidth = kBaseWindowWidth,
                  int baseHeight = kBaseWindowHeight);

}  // namespace host
