// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/window_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "host/scan_out.h"

namespace apps_window_icon_test {

// Draws the icon at 16 pixels and checks its colours, pole and clear corners. That small picture
// is then the reference for the larger sizes: each of their pixels must equal the small cell its
// block stands for, or be 0 in the margin. The top byte of a pixel is its opacity, so table
// colours are compared with it set.
constexpr std::uint32_t kOpaque = 0xFF000000u;

TEST(WindowIcon, ThePinAndTheGreenInTheHolePicturesColours) {
  const host::Frame icon = apps::DrawIcon(16);
  ASSERT_EQ(icon.width, 16);
  ASSERT_EQ(icon.pixels.size(), 256u);
  std::set<std::uint32_t> colours(icon.pixels.begin(), icon.pixels.end());
  // The pin's light red, the green's light green, the trap's yellow, the rim's green.
  for (const int cga : {12, 10, 14, 2}) {
    EXPECT_TRUE(colours.count(kOpaque | host::kCgaColours[cga])) << cga;
  }
  // The pole: ten cells of the pin's colour straight up from the cup.
  const std::uint32_t pin = kOpaque | host::kCgaColours[12];
  for (int row = 3; row <= 12; ++row) EXPECT_EQ(icon.pixels[row * 16 + 6], pin) << row;
  EXPECT_EQ(icon.pixels[0], 0u) << "the corners are transparent";
  EXPECT_EQ(icon.pixels[255], 0u);
}

TEST(WindowIcon, EverySizeIsTheSmallestInWholeBlocks) {
  const host::Frame small = apps::DrawIcon(16);
  for (const int size : {22, 24, 32, 48, 64, 128, 256}) {
    const host::Frame icon = apps::DrawIcon(size);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size * size)) << size;
    const int block = size / 16;
    // Sizes that 16 does not divide keep an equal clear margin on each side: 22 gives blocks of 1
    // and a border of 3, 48 gives blocks of 3 and none.
    const int border = (size - 16 * block) / 2;
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int sx = x - border, sy = y - border;
        const bool inside = sx >= 0 && sy >= 0 && sx < 16 * block && sy < 16 * block;
        const std::uint32_t expected = inside ? small.pixels[(sy / block) * 16 + sx / block] : 0u;
        if (icon.pixels[y * size + x] != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << size;
  }
}

}  // namespace apps_window_icon_test
