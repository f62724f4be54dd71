// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/build_profile.h"
#include "display/display.h"
#include "tests/display/screen_reading.h"
#include "tests/support/rig.h"

namespace display_screen_save_test {

using namespace testing_support;

// Checks that SaveScreen and RestoreScreen bring back a graphics picture after other screens have
// been shown. The first test saves a pseudo-random map, covers it with a text page, sets mode 4
// again and expects the picture and cursor back. The second runs two golf640 sessions, whose
// pictures span the B800 and A800 windows, and saves in one between the other's save and restore.
TEST(ScreenSave, RestoreAfterATextScreenGivesBackThePictureAndCursor) {
  Rig rig;
  rig.pc().SetVideoMode(4);
  FillMap(rig.state(), 0x72);
  std::uint32_t seed = 3;
  for (std::size_t i = 0; i < core::kMapCells; i += 7) {
    seed = seed * 1664525u + 1013904223u;
    rig.state().Map[i] = static_cast<std::uint8_t>(seed >> 24);
  }
  display::RenderHole(rig.ctx());
  rig.pc().SetCursor(12, 34);
  const VideoSnapshot picture = Snapshot(rig.pc());

  display::SaveScreen(rig.ctx());
  rig.pc().SetVideoMode(3);
  display::WriteTextPage(rig.ctx(), std::string(1999, 'x') + "$", 0x1B);
  rig.pc().SetCursor(24, 79);
  rig.pc().SetVideoMode(4);
  display::RestoreScreen(rig.ctx());

  EXPECT_TRUE(Snapshot(rig.pc()) == picture);
  EXPECT_EQ(rig.pc().GetCursor(), (platform::CursorPos{12, 34}));
}

// golf640's screen save is the session's own: a save in another session between
// one's save and its restore leaves its picture alone.
TEST(ScreenSave, Golf640sSaveBelongsToItsSession) {
  const core::BuildProfile& golf640 = core::Golf640Profile();
  Rig first(golf640);
  first.pc().SetVideoMode(golf640.graphicsMode);
  FillMap(first.state(), 0x74);
  display::RenderHole(first.ctx());
  const VideoSnapshot upper = Snapshot(first.pc());
  const VideoSnapshot lower = first.pc().Screen().Memory().Window(platform::VideoSegment::A800);
  display::SaveScreen(first.ctx());

  Rig second(golf640);
  second.pc().SetVideoMode(golf640.graphicsMode);
  // If the sessions shared one save area, this blank screen would replace the first picture, and
  // both comparisons below would fail.
  display::SaveScreen(second.ctx());  // of its blank screen

  first.pc().SetVideoMode(3);
  display::RestoreScreen(first.ctx());
  EXPECT_TRUE(Snapshot(first.pc()) == upper);
  EXPECT_TRUE(first.pc().Screen().Memory().Window(platform::VideoSegment::A800) == lower);
}

}  // namespace display_screen_save_test
