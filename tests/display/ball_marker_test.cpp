// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "display/display.h"
#include "tests/display/screen_reading.h"
#include "tests/support/rig.h"

namespace display_ball_marker_test {

using namespace testing_support;

// Checks the ball marker in the map bytes and in the pixels read back from video memory. The first
// test walks a table of ball offsets: it renders a fairway map, sets the marker, compares the map
// and the screen, then clears it and expects both as they were. The second covers water, where
// marked cells show another colour. Each case builds its own Rig, so no marker carries over.
struct MarkerCase {
  const char* what;
  core::MapOffset ball;
  std::vector<std::size_t> marked;  // the cells that get the marker
};

// Offsets are row * 320 + column: row 100, column 160 is 32160, and the cells above and below it
// are 320 away, at 31840 and 32480.
const MarkerCase kCases[] = {
    {"middle of the map", 100 * 320 + 160, {32159, 32160, 32161, 31840, 32480}},
    // Neighbours by offset: left of column 0 is column 319 of the row above.
    {"left edge", 50 * 320, {50 * 320 - 1, 50 * 320, 50 * 320 + 1, 49 * 320, 51 * 320}},
    {"right edge",
     50 * 320 + 319,
     {50 * 320 + 318, 50 * 320 + 319, 51 * 320, 49 * 320 + 319, 51 * 320 + 319}},
    // Cells above row 0 or below row 199 are outside the map and skipped.
    {"top row", 7, {6, 7, 8, 327}},
    {"first cell", 0, {0, 1, 320}},
    {"bottom row", 199 * 320 + 5, {63684, 63685, 63686, 63365}},
    {"last cell", 63999, {63998, 63999, 63679}},
};

TEST(BallMarker, SetShowsTheFiveCellsAndClearRestoresTheExactPixels) {
  for (const MarkerCase& c : kCases) {
    Rig rig;
    FillMap(rig.state(), 0x66);  // fairway: a checkerboard of colours 1 and 3
    display::RenderHole(rig.ctx());
    const core::MapBuffer mapBefore = rig.state().Map;
    const VideoSnapshot screenBefore = Snapshot(rig.pc());

    display::SetBallMarker(rig.ctx(), c.ball);
    const std::set<std::size_t> marked(c.marked.begin(), c.marked.end());
    // Runs on into the trailer behind the cells: for the ball at 63685 an unchecked lower
    // neighbour would mark byte 64005.
    for (std::size_t i = 0; i < core::kMapBufferBytes; ++i) {
      // The marker is the top bit alone, 0x66 becoming 0xE6, so the ground code survives for
      // clearing.
      const std::uint8_t expected = marked.count(i) ? (mapBefore[i] | 0x80) : mapBefore[i];
      ASSERT_EQ(rig.state().Map[i], expected) << c.what << ": map byte " << i;
    }
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const bool isMarked = marked.count(Cell(x, y)) != 0;
        const int fairway = (x + y) % 2 != 0 ? 3 : 1;
        ASSERT_EQ(PixelAt(rig.pc(), x, y), isMarked ? 0 : fairway)
            << c.what << ": (" << x << ", " << y << ")";
      }
    }

    display::ClearBallMarker(rig.ctx(), c.ball);
    EXPECT_TRUE(rig.state().Map == mapBefore) << c.what;
    EXPECT_TRUE(Snapshot(rig.pc()) == screenBefore) << c.what;
  }
}

TEST(BallMarker, OnWaterTheMarkerIsColourTwoAndTheGroundCodeStays) {
  Rig rig;
  FillMap(rig.state(), 0x77);
  display::RenderHole(rig.ctx());
  display::SetBallMarker(rig.ctx(), 10 * 320 + 10);
  EXPECT_EQ(rig.state().Map[Cell(10, 10)], 0xF7);
  EXPECT_EQ(PixelAt(rig.pc(), 10, 10), 2);
  EXPECT_EQ(PixelAt(rig.pc(), 10, 9), 2);
  // Two columns from the ball, the first cell outside the marker, still plain water.
  EXPECT_EQ(PixelAt(rig.pc(), 12, 10), 0);
}

}  // namespace display_ball_marker_test
