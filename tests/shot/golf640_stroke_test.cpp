// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke on golf640's screen: the picture under the shot panel put back in all
// four banks, the power bar's bytes on the bottom four lines with its 640
// positions, the shot length from half the position, and the swing's pauses.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/build_profile.h"
#include "shot/choose_club.h"
#include "shot/club_face.h"
#include "shot/panel_area.h"
#include "shot/power_bar.h"
#include "tests/shot/stroke_hole.h"
#include "tests/support/frame_buffer.h"
#include "tests/support/rig.h"
#include "tests/support/screen_probe.h"

namespace shot_golf640_stroke_test {

using testing_support::PrintTo;
using testing_support::Rig;

using testing_support::FrameBuffer;
FrameBuffer Frame(Rig& rig) { return testing_support::WholeFrameBuffer(rig.pc()); }

// The picture under the panel (text rows 14-24, columns 0-17) comes back in every
// bank, and the save area is exactly pixels 0-143 of lines 224-399.
TEST(Golf640ShotPanel, PutsThePictureUnderThePanelBackInAllFourBanks) {
  Rig rig(core::Golf640Profile(), "1 down\n0 right\n2 enter\n");
  stroke_test::SetUpHole(rig);
  ASSERT_EQ(rig.pc().Screen().GetMode(), 9);
  const FrameBuffer before = Frame(rig);
  shot::ChooseClub(rig.ctx());
  EXPECT_EQ(rig.state().CurrentClub, 8);
  EXPECT_TRUE(Frame(rig) == before);
}

TEST(Golf640ShotPanel, SaveAreaIsTheRectangleOfThePanelsTextCells) {
  Rig rig(core::Golf640Profile());
  stroke_test::SetUpHole(rig);
  const platform::VideoMemory picture = rig.pc().Screen().Memory();
  shot::SavePanelArea(rig.ctx());
  for (const auto segment : {platform::VideoSegment::B800, platform::VideoSegment::A800}) {
    for (std::uint32_t i = 0; i < platform::kVideoWindowBytes; ++i) {
      rig.pc().PokeVideo(segment, static_cast<std::uint16_t>(i), 0xFF);  // colour 3
    }
  }
  shot::RestorePanelArea(rig.ctx());
  const platform::VideoMemory& screen = rig.pc().Screen().Memory();
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool underThePanel = x < 144 && y >= 224;
      ASSERT_EQ(video_test::Pixel640(screen, x, y),
                underThePanel ? video_test::Pixel640(picture, x, y) : 3)
          << "(" << x << ", " << y << ")";
    }
  }
}

// The bar: bytes 120-159 of line group 99 in each bank, lines 396-399.
using BarLine = std::array<std::uint8_t, 40>;
std::array<BarLine, 4> BarLines(Rig& rig) {
  std::array<BarLine, 4> lines{};
  const platform::VideoMemory& memory = rig.pc().Screen().Memory();
  for (int bank = 0; bank < 4; ++bank) {
    const auto segment = bank < 2 ? platform::VideoSegment::B800 : platform::VideoSegment::A800;
    for (int i = 0; i < 40; ++i) {
      const auto at = static_cast<std::uint16_t>((bank % 2) * 0x4000 + 99 * 160 + 120 + i);
      lines[static_cast<std::size_t>(bank)][static_cast<std::size_t>(i)] = memory.Read(segment, at);
    }
  }
  return lines;
}

// A golf640 rig whose bar is stopped by a key at `position` (the first check ends
// the emptying), the bar's bytes holding 55h beforehand so that both its growing
// bytes and its clearing show.
struct PowerRig640 {
  explicit PowerRig640(int position, const std::string& key = "space")
      : rig(core::Golf640Profile(), std::to_string(position) + " " + key + "\n") {
    stroke_test::SetUpHole(rig);
    for (int bank = 0; bank < 4; ++bank) {
      const auto segment = bank < 2 ? platform::VideoSegment::B800 : platform::VideoSegment::A800;
      for (int i = 0; i < 40; ++i) {
        rig.pc().PokeVideo(
            segment, static_cast<std::uint16_t>((bank % 2) * 0x4000 + 99 * 160 + 120 + i), 0x55);
      }
    }
    rig.state().CurrentReach = {10, 250, 70};
  }
  Rig rig;
};

struct BarCase {
  const char* name;
  int position;
  int fullBytes;          // bytes of four red pixels from the left
  std::uint8_t endByte;   // the byte after them
  std::uint8_t restByte;  // every byte after that
};

class Golf640PowerBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(Golf640PowerBar, GrowsOverTheFourBottomLinesAndClearsToTheBackground) {
  const BarCase& c = GetParam();
  PowerRig640 power(c.position);
  shot::RunPowerBar(power.rig.ctx());
  BarLine expected{};
  for (int i = 0; i < 40; ++i) {
    expected[static_cast<std::size_t>(i)] = i < c.fullBytes    ? 0xAA
                                            : i == c.fullBytes ? c.endByte
                                                               : c.restByte;
  }
  for (const BarLine& line : BarLines(power.rig)) EXPECT_EQ(line, expected);
}

constexpr std::uint8_t kUntouched = 0x55;
INSTANTIATE_TEST_SUITE_P(Cases, Golf640PowerBar,
                         ::testing::Values(BarCase{"FirstStep", 1, 0, 0x80, kUntouched},
                                           BarCase{"SecondPixel", 4, 0, 0xA0, kUntouched},
                                           BarCase{"ThirdPixel", 8, 0, 0xA8, kUntouched},
                                           BarCase{"FourthPixel", 12, 0, 0xAA, kUntouched},
                                           BarCase{"NextByte", 16, 1, 0x80, kUntouched},
                                           BarCase{"Position100", 100, 6, 0xA0, kUntouched},
                                           BarCase{"LastPosition", 639, 40, 0, 0},
                                           BarCase{"AtTheWrap", 640, 0, 0x00, 0x00},
                                           BarCase{"AfterTheWrap", 645, 0, 0xA0, 0x00}),
                         testing_support::CaseName{});

struct LengthCase {
  const char* name;
  core::ClubReach reach;
  int position;
  std::uint16_t yards;
};

class Golf640ShotLength : public ::testing::TestWithParam<LengthCase> {};

// Twice the positions of golf320's bar give the same lengths: half the position
// takes golf320's place.
TEST_P(Golf640ShotLength, IsReckonedFromHalfThePosition) {
  const LengthCase& c = GetParam();
  PowerRig640 power(c.position, "x");
  power.rig.state().CurrentReach = c.reach;
  EXPECT_EQ(shot::RunPowerBar(power.rig.ctx()), 'x');
  EXPECT_EQ(power.rig.state().TickCounter, c.yards);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Golf640ShotLength,
    ::testing::Values(LengthCase{"FirstStepGivesMinYards", {10, 250, 70}, 1, 10},
                      LengthCase{"FourthStepGivesAYardMore", {10, 250, 70}, 4, 11},
                      LengthCase{"Half", {10, 250, 70}, 320, 130},
                      LengthCase{"LastPosition", {10, 250, 70}, 639, 249},
                      LengthCase{"RightAfterTheWrap", {10, 250, 70}, 640, 10},
                      LengthCase{"PuttingReachIsHalfThePosition", {0, 320, 25}, 575, 287}),
    testing_support::CaseName{});

platform::Turns BarTurns(int position, std::uint8_t skill, std::uint8_t club) {
  PowerRig640 power(position);
  power.rig.state().SkillLevel = skill;
  power.rig.state().CurrentClub = club;
  const platform::Turns start = power.rig.pc().Now();
  shot::RunPowerBar(power.rig.ctx());
  return power.rig.pc().Now() - start;
}

platform::Turns FaceTurns(int steps, std::uint8_t skill, std::uint8_t club) {
  Rig rig(core::Golf640Profile(), std::to_string(steps) + " x\n");
  stroke_test::SetUpHole(rig);
  rig.state().SkillLevel = skill;
  rig.state().CurrentClub = club;
  const platform::Turns start = rig.pc().Now();
  shot::RotateFace(rig.ctx());
  return rig.pc().Now() - start;
}

struct PaceCase {
  const char* name;
  std::uint8_t skill, club;
  platform::Turns pause;  // turns of the empty loop
};

class Golf640SwingPace : public ::testing::TestWithParam<PaceCase> {};

// One more step of the face: (club div 4 + skill) units of 13,952 turns of the loop
// with four no-operations, each of those turns 29 cycles against the empty loop's
// 17; and the few redraws and the keyboard check of the step.
TEST_P(Golf640SwingPace, FaceStepsPauseInUnitsOfTheFourNoOperationLoop) {
  const PaceCase& c = GetParam();
  const platform::Turns step = FaceTurns(4, c.skill, c.club) - FaceTurns(3, c.skill, c.club);
  EXPECT_GE(step, c.pause);
  EXPECT_LT(step, c.pause + 1024u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Golf640SwingPace,
                         ::testing::Values(PaceCase{"ProWithTheDriver", 1, 0, 23800},
                                           PaceCase{"Skill2WithThe5Iron", 2, 6, 3 * 23800},
                                           PaceCase{"Skill4WithThePutter", 4, 13, 166603}),
                         testing_support::CaseName{});

// Each bar step pauses (club + 2 x (skill - 1) + 1) x 256 + 129 turns.
TEST(Golf640PowerDelay, IsTheBuildsLongerPause) {
  const struct {
    std::uint8_t skill, club;
    platform::Turns delay;
  } cases[] = {{1, 0, 385}, {4, 13, 20 * 256 + 129}};
  for (const auto& c : cases) {
    const platform::Turns step = BarTurns(11, c.skill, c.club) - BarTurns(10, c.skill, c.club);
    EXPECT_GE(step, c.delay) << int{c.skill} << " " << int{c.club};
    EXPECT_LT(step, c.delay + 256u) << int{c.skill} << " " << int{c.club};
  }
}

}  // namespace shot_golf640_stroke_test
