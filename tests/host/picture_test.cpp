// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/picture_layout.h"
#include "host/picture_scaler.h"

namespace host_picture_test {

using host::FitPicture;
using host::PictureLayout;
using host::PictureScaler;

TEST(FitPicture, KeepsFourByThreeWithWholeNumberSteps) {
  struct Case {
    int outW, outH, frameW, frameH;
    PictureLayout expected;
  };
  const Case cases[] = {
      // Mode 4 in its own window at scale 3: 3 across, 3 down, then 1.2 down.
      {960, 720, 320, 200, {0, 0, 960, 720, 3, 3}},
      // Text mode 640 x 200 in the same window: 1 across, 3 down.
      {960, 720, 640, 200, {0, 0, 960, 720, 1, 3}},
      // A wide window: pillarboxed.
      {1920, 1080, 320, 200, {240, 0, 1440, 1080, 4, 5}},
      // A tall window: letterboxed.
      {800, 1000, 320, 200, {0, 200, 800, 600, 2, 3}},
      // Smaller than the frame: never below one step.
      {200, 150, 320, 200, {0, 0, 200, 150, 1, 1}},
  };
  for (const Case& c : cases) {
    const PictureLayout got = FitPicture(c.outW, c.outH, c.frameW, c.frameH);
    EXPECT_EQ(got.x, c.expected.x) << c.outW << "x" << c.outH;
    EXPECT_EQ(got.y, c.expected.y) << c.outW << "x" << c.outH;
    EXPECT_EQ(got.width, c.expected.width) << c.outW << "x" << c.outH;
    EXPECT_EQ(got.height, c.expected.height) << c.outW << "x" << c.outH;
    EXPECT_EQ(got.scaleX, c.expected.scaleX) << c.outW << "x" << c.outH;
    EXPECT_EQ(got.scaleY, c.expected.scaleY) << c.outW << "x" << c.outH;
  }
}

TEST(DefaultScale, LargestThatFitsNinetyPercentOfTheDesktop) {
  struct Case {
    int w, h, scale;
  };
  for (const Case c : {Case{1920, 1040, 3}, Case{2560, 1400, 5}, Case{3840, 2100, 7},
                       Case{1024, 740, 2}, Case{640, 480, 1}, Case{300, 200, 1}}) {
    EXPECT_EQ(host::DefaultScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
  }
}

TEST(PictureScaler, WholeStepsAreSharpAndOnlyTheRemainderIsSmoothed) {
  // Three source pixels to 9 (whole, 3 each) and to 11 (3 each, then 9 -> 11).
  const auto whole = PictureScaler::Taps(3, 3, 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(whole[i].a, i / 3) << i;
    EXPECT_EQ(whole[i].weight, 0u) << i;
  }
  const auto rest = PictureScaler::Taps(3, 3, 11);
  int blended = 0;
  for (int i = 0; i < 11; ++i) {
    if (rest[i].weight != 0) {
      ++blended;
      EXPECT_EQ(rest[i].b, rest[i].a + 1) << "a blend only across an edge: " << i;
    }
  }
  EXPECT_GE(blended, 1);
  EXPECT_LE(blended, 2) << "at most one blended pixel per edge";
}

// A frame of distinct colours, scaled: every picture pixel at the centre of a
// frame pixel's area shows exactly that pixel's colour.
TEST(PictureScaler, PixelCentresShowTheirOwnColour) {
  host::Frame frame;
  frame.width = 320;
  frame.height = 200;
  frame.pixels.resize(320 * 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      frame.pixels[y * 320 + x] =
          0xFF000000u | ((x * 37 + y * 91) % 4 == 0 ? 0x55FF55u : 0x0000AAu);
    }
  }
  for (const auto& [w, h] : {std::pair{960, 720}, std::pair{1440, 1080}, std::pair{1000, 750}}) {
    PictureScaler scaler;
    const PictureLayout layout = FitPicture(w, h, 320, 200);
    scaler.Configure(320, 200, layout);
    const auto& spans = scaler.Scale(frame);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].count, layout.height);
    int wrong = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const int px = static_cast<int>((x + 0.5) * layout.width / 320);
        const int py = static_cast<int>((y + 0.5) * layout.height / 200);
        if (scaler.Row(py)[px] != frame.pixels[y * 320 + x]) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << w << "x" << h;
  }
}

TEST(PictureScaler, OnlyRowsUnderAChangeAreRedone) {
  host::Frame frame;
  frame.width = 320;
  frame.height = 200;
  frame.pixels.assign(320 * 200, 0xFF0000AAu);
  PictureScaler scaler;
  scaler.Configure(320, 200, FitPicture(960, 720, 320, 200));
  scaler.Scale(frame);
  EXPECT_TRUE(scaler.Scale(frame).empty()) << "an unchanged frame redoes nothing";

  // The blinking marker: one 8 x 8 cell on text row 18 (pixel rows 144-151).
  for (int y = 144; y < 152; ++y) frame.pixels[y * 320 + 280] = 0xFFAAAAAAu;
  const auto& spans = scaler.Scale(frame);
  ASSERT_EQ(spans.size(), 1u);
  // 3.6 picture rows per frame row: rows 518-547, give or take the blended edges.
  EXPECT_GE(spans[0].first, 517);
  EXPECT_LE(spans[0].first + spans[0].count, 548);
  EXPECT_GE(spans[0].count, 28);
  EXPECT_EQ(scaler.Row(530)[280 * 3 + 1], 0xFFAAAAAAu);
}

TEST(FitPicture, IntegerScalingKeepsWholePixelsNearFourByThree) {
  struct Case {
    int outW, outH, frameW, frameH;
    PictureLayout expected;
  };
  const Case cases[] = {
      // A 1080-line screen: 4 across, 5 down (1280 x 1000, 4% tall of 4:3).
      {1920, 1080, 320, 200, {320, 40, 1280, 1000, 4, 5}},
      // 1600 x 1200 is 4:3 exactly: 5 and 6.
      {1600, 1200, 320, 200, {0, 0, 1600, 1200, 5, 6}},
      // A 4K screen: the largest near enough, not the exact but smaller 5 x 6.
      {3840, 2160, 320, 200, {640, 80, 2560, 2000, 8, 10}},
      // The scale 4 window: no pair within 5%, so the nearest shape, 3 and 4.
      {1280, 960, 320, 200, {160, 80, 960, 800, 3, 4}},
      // The scale 3 window: 3 x 3 and 2 x 2 are equally near; the larger.
      {960, 720, 320, 200, {0, 60, 960, 600, 3, 3}},
      // 80-column text, 640 x 200: each pixel 2.4 times as tall as wide at 4:3.
      {1920, 1080, 640, 200, {320, 40, 1280, 1000, 2, 5}},
      // Too small for one whole step across: filled smoothly instead.
      {320, 240, 640, 200, {0, 0, 320, 240, 1, 1}},
  };
  for (const Case& c : cases) {
    const PictureLayout got =
        FitPicture(c.outW, c.outH, c.frameW, c.frameH, host::ScalingMode::Integer);
    const std::string name =
        std::to_string(c.frameW) + " in " + std::to_string(c.outW) + "x" + std::to_string(c.outH);
    EXPECT_EQ(got.x, c.expected.x) << name;
    EXPECT_EQ(got.y, c.expected.y) << name;
    EXPECT_EQ(got.width, c.expected.width) << name;
    EXPECT_EQ(got.height, c.expected.height) << name;
    EXPECT_EQ(got.scaleX, c.expected.scaleX) << name;
    EXPECT_EQ(got.scaleY, c.expected.scaleY) << name;
  }
}

// Integer scaling blends nothing: every picture pixel is one of the frame's.
TEST(PictureScaler, IntegerScalingBlendsNoPixel) {
  const PictureLayout layout = FitPicture(1920, 1080, 320, 200, host::ScalingMode::Integer);
  for (const auto& taps : {PictureScaler::Taps(320, layout.scaleX, layout.width),
                           PictureScaler::Taps(200, layout.scaleY, layout.height)}) {
    for (std::size_t i = 0; i < taps.size(); ++i) {
      EXPECT_EQ(taps[i].weight, 0u) << i;
      EXPECT_EQ(taps[i].a, static_cast<int>(i) / (taps.size() == 1280 ? 4 : 5)) << i;
    }
  }
}

// golf320's window at scale 1 is 320 x 240, golf640's 640 x 480.
TEST(OpeningScale, NeverLargerThanTheDesktop) {
  struct Case {
    int baseW, baseH, requested, usableW, usableH;
    int scale;
    bool notice;
  };
  const Case cases[] = {
      {320, 240, 5, 1920, 1050, 4, true},   // 1600 x 1200 on a 1080-line desktop: 4 (1280 x 960)
      {320, 240, 4, 1920, 1050, 4, false},  // fits
      {320, 240, 16, 1280, 1024, 4, true},
      {320, 240, 3, 800, 600, 2, true},
      {320, 240, 2, 300, 200, 1, true},  // never below 1, even where 1 does not fit
      {320, 240, 1, 300, 200, 1, false},
      {320, 240, 0, 1920, 1050, 3, false},  // the default: 90% of the desktop
      {640, 480, 3, 1920, 1050, 2, true},   // golf640: 1920 x 1440 brought down to 1280 x 960
      {640, 480, 2, 1920, 1050, 2, false},
      {640, 480, 0, 1920, 1050, 1, false},  // 1280 x 960 is more than 90% of 1050 lines
      {640, 480, 0, 3840, 2100, 3, false},
  };
  for (const Case& c : cases) {
    std::string notice;
    EXPECT_EQ(host::OpeningScale(c.requested, c.usableW, c.usableH, notice, c.baseW, c.baseH),
              c.scale)
        << c.requested << " of " << c.baseW << "x" << c.baseH << " on " << c.usableW << "x"
        << c.usableH;
    EXPECT_EQ(!notice.empty(), c.notice) << notice;
    if (c.notice) {
      EXPECT_NE(notice.find("scale " + std::to_string(c.scale)), std::string::npos) << notice;
      EXPECT_NE(notice.find(std::to_string(c.requested * c.baseW) + " x " +
                            std::to_string(c.requested * c.baseH)),
                std::string::npos)
          << "the size asked for: " << notice;
      EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
    }
  }
}

TEST(ScaleOfWindow, TheNearestWholeScale) {
  struct Case {
    int baseW, baseH, w, h, scale;
  };
  for (const Case c :
       {Case{320, 240, 1280, 960, 4}, Case{320, 240, 1000, 700, 3}, Case{320, 240, 1250, 940, 4},
        Case{320, 240, 1920, 1050, 4}, Case{320, 240, 320, 240, 1}, Case{320, 240, 100, 100, 1},
        Case{640, 480, 1280, 960, 2}, Case{640, 480, 1920, 1050, 2},
        Case{640, 480, 2000, 1500, 3}}) {
    EXPECT_EQ(host::ScaleOfWindow(c.w, c.h, c.baseW, c.baseH), c.scale)
        << c.w << "x" << c.h << " of " << c.baseW << "x" << c.baseH;
  }
}

}  // namespace host_picture_test
