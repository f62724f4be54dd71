// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/colours/recolour.h"

#include <algorithm>

namespace colours {

namespace {

// Builds new opaque frames from a picture and leaves the picture as it was. Recoloured swaps
// colours by their number in the PC's table, Simulated passes each pixel through a vision model,
// and SideBySide joins several Recoloured copies into one wider frame.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr int kGapPixels = 8;

}  // namespace

host::Frame Recoloured(const golfcourse::RgbImage& picture, host::ColourMode mode) {
  const host::ColourTable& pc = host::ColoursOf(host::ColourMode::Pc);
  const host::ColourTable& shown = host::ColoursOf(mode);
  host::Frame frame;
  frame.width = picture.width;
  frame.height = picture.height;
  frame.pixels.reserve(picture.pixels.size());
  for (std::uint32_t rgb : picture.pixels) {
    // The position found in the PC's table is the colour number, so a match at 4 is shown as the
    // mode's entry 4. The mask keeps the top byte out of the comparison.
    const auto at = std::find(pc.begin(), pc.end(), rgb & 0xFFFFFFu);
    frame.pixels.push_back(kOpaque | (at == pc.end() ? rgb : shown[at - pc.begin()]));
  }
  return frame;
}

host::Frame Simulated(const golfcourse::RgbImage& picture, Vision vision) {
  host::Frame frame;
  frame.width = picture.width;
  frame.height = picture.height;
  frame.pixels.reserve(picture.pixels.size());
  for (std::uint32_t rgb : picture.pixels) {
    frame.pixels.push_back(kOpaque | FromLinear(Simulate(vision, ToLinear(rgb))));
  }
  return frame;
}

host::Frame SideBySide(const golfcourse::RgbImage& picture,
                       const std::vector<host::ColourMode>& modes) {
  host::Frame out;
  const int count = static_cast<int>(modes.size());
  out.width = count * picture.width + (count - 1) * kGapPixels;
  out.height = picture.height;
  // Starting from opaque black paints the gaps, which the copying below never touches. Three
  // pictures 320 wide make a frame of 976, with left edges at 0, 328 and 656.
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, kOpaque);
  for (int i = 0; i < count; ++i) {
    const host::Frame one = Recoloured(picture, modes[static_cast<std::size_t>(i)]);
    const int left = i * (picture.width + kGapPixels);
    for (int y = 0; y < picture.height; ++y) {
      // Source rows are picture.width apart and target rows out.width apart, so each row is copied
      // on its own.
      std::copy_n(one.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width,
                  picture.width,
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width + left);
    }
  }
  return out;
}

}  // namespace colours
