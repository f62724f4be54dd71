/*
 * Saves a rendered picture and the cursor, overwrites both from a text screen, and checks that the
 * restore brings them back byte for byte.
 */
#include <gtest/gtest.h>

#include "display/display.h"
#include "tests/display/screen_reading.h"
#include "tests/support/rig.h"

namespace {

using namespace testing_support;

TEST(ScreenSave, RestoreAfterATextScreenGivesBackThePictureAndCursor) {
  Rig rig;
  rig.pc().SetVideoMode(4);
  FillMap(rig.state(), 0x72);
  std::uint32_t seed = 3;
  // Scattering pseudo-random codes over each seventh cell breaks up the rough's regular pattern,
  // so bytes restored to a wrong offset would show.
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

}  // namespace
