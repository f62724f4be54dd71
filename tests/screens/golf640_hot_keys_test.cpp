// SPDX-License-Identifier: GPL-3.0-or-later
// golf640's hot-key screens come back to the mode they were called from (the
// screen restore sets it), with the remembered palette and the whole frame buffer.
#include <gtest/gtest.h>

#include <string>

#include "core/build_profile.h"
#include "display/display.h"
#include "screens/decoy_screen.h"
#include "screens/help_screen.h"
#include "tests/support/case_names.h"
#include "tests/support/frame_buffer.h"
#include "tests/support/rig.h"

namespace screens_golf640_hot_keys_test {

using testing_support::PrintTo;

using testing_support::Rig;

// Each case gives the screen to call, the key script that ends it, and the mode and palette that
// the test sets before the call and expects again after it.
struct HotKeyCase {
  const char* name;
  void (*screen)(core::Context&);
  const char* keys;            // what ends the screen
  std::uint8_t mode, palette;  // of the screen it was called from
};

class Golf640HotKeys : public ::testing::TestWithParam<HotKeyCase> {};

TEST_P(Golf640HotKeys, ComeBackToTheCallersModePaletteAndPicture) {
  const HotKeyCase& c = GetParam();
  Rig rig(core::Golf640Profile(), c.keys);
  rig.pc().SetVideoMode(c.mode);
  rig.pc().SetBackground(1);
  rig.pc().SelectPalette(c.palette);
  // PaletteMemory is set to the same value as the palette on show, so the two agree when the
  // hot-key screen is called.
  rig.state().PaletteMemory = c.palette;
  // The picture comes from a linear congruential generator with a fixed seed, so a failure repeats
  // exactly. The 32-bit product wraps by design, and the top byte is used because the low bits of
  // such a generator repeat after short periods.
  std::uint32_t seed = 9;
  // Both video windows are filled, so a restore that covers only one of them fails the comparison.
  for (const auto segment : {platform::VideoSegment::B800, platform::VideoSegment::A800}) {
    for (std::uint32_t i = 0; i < platform::kVideoWindowBytes; ++i) {
      seed = seed * 1664525u + 1013904223u;
      rig.pc().PokeVideo(segment, static_cast<std::uint16_t>(i),
                         static_cast<std::uint8_t>(seed >> 24));
    }
  }
  rig.pc().SetCursor(18, 55);
  // Taken after the fill and before the call, since this copy is what the restored frame buffer is
  // compared with.
  const testing_support::FrameBuffer picture = testing_support::WholeFrameBuffer(rig.pc());

  c.screen(rig.ctx());

  EXPECT_EQ(rig.pc().Screen().GetMode(), c.mode);
  EXPECT_EQ(rig.pc().Screen().Palette(), c.palette);
  EXPECT_EQ(rig.pc().Screen().Background(), 1);
  EXPECT_TRUE(testing_support::WholeFrameBuffer(rig.pc()) == picture);
  EXPECT_EQ(rig.pc().GetCursor(), (platform::CursorPos{18, 55}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Golf640HotKeys,
    ::testing::Values(HotKeyCase{"HelpDuringPlay", screens::ShowHelpScreen, "2 q\n", 9, 0},
                      HotKeyCase{"HelpAtTheTitle", screens::ShowHelpScreen, "2 q\n", 9, 1},
                      HotKeyCase{"HelpDuringTheCard", screens::ShowHelpScreen, "2 q\n", 4, 0},
                      HotKeyCase{"DecoyDuringPlay", screens::ShowDecoyScreen, "2 esc\n", 9, 0},
                      HotKeyCase{"DecoyDuringTheCard", screens::ShowDecoyScreen, "2 esc\n", 4, 0}),
    testing_support::CaseName{});

}  // namespace screens_golf640_hot_keys_test
