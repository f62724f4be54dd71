// SPDX-License-Identifier: GPL-3.0-or-later
// golf640's escape menu: resuming sets the saved video mode again (its screen
// restore does) and brings back the identical frame buffer, both windows of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/build_profile.h"
#include "input/key_input.h"
#include "tests/support/frame_buffer.h"
#include "tests/support/rig.h"

namespace input_golf640_escape_menu_test {

using testing_support::Rig;

struct ResumeCase {
  const char* name;
  std::uint8_t mode;  // the play screen's 9, or the card's 4
};

class Golf640EscapeMenu : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(Golf640EscapeMenu, ResumeSetsTheModeAgainAndRestoresTheIdenticalScreen) {
  const ResumeCase& c = GetParam();
  Rig rig(core::Golf640Profile(), "0 esc\n2 r\n1 wait\n");
  rig.pc().SetVideoMode(c.mode);
  rig.pc().SetBackground(1);
  rig.pc().SelectPalette(0);
  rig.state().PaletteMemory = 0;
  std::uint32_t seed = 13;
  for (const auto segment : {platform::VideoSegment::B800, platform::VideoSegment::A800}) {
    for (std::uint32_t i = 0; i < platform::kVideoWindowBytes; ++i) {
      seed = seed * 1664525u + 1013904223u;
      rig.pc().PokeVideo(segment, static_cast<std::uint16_t>(i),
                         static_cast<std::uint8_t>(seed >> 24));
    }
  }
  rig.pc().SetCursor(20, 5);
  rig.pc().SetCursorShape(0, 0);  // as the shot panel leaves it
  const testing_support::FrameBuffer before = testing_support::WholeFrameBuffer(rig.pc());

  EXPECT_EQ(input::PollKey(rig.ctx()), std::nullopt);

  EXPECT_EQ(rig.state().EscMenuActive, 0);
  EXPECT_EQ(rig.state().SavedVideoMode, c.mode);
  EXPECT_TRUE(testing_support::WholeFrameBuffer(rig.pc()) == before);
  EXPECT_EQ(rig.pc().Screen().GetMode(), c.mode);
  EXPECT_EQ(rig.pc().Screen().Background(), 1);
  EXPECT_EQ(rig.pc().Screen().Palette(), 0);
  EXPECT_EQ(rig.pc().Screen().GetCursor(), (platform::CursorPos{20, 5}));
  // The mode was set again: a mode set gives the cursor its shape of lines 6-7.
  EXPECT_EQ(rig.pc().Screen().CursorStart(), 6);
}

INSTANTIATE_TEST_SUITE_P(Screens, Golf640EscapeMenu,
                         ::testing::Values(ResumeCase{"DuringPlay", 9},
                                           ResumeCase{"DuringTheCard", 4}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace input_golf640_escape_menu_test
