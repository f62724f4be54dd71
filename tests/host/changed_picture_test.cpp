// SPDX-License-Identifier: GPL-3.0-or-later
// A back end that scans out and scales only what the record of changed lines marks
// shows, frame after frame, the same picture as one that redoes everything; and it
// sends no picture rows or columns that did not change.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "host/picture_layout.h"
#include "host/picture_scaler.h"
#include "host/scan_out.h"
#include "platform/font.h"
#include "platform/video_bios.h"
#include "platform/video_memory.h"

namespace host_changed_picture_test {

using host::FitPicture;
using host::Frame;
using host::PictureScaler;
using platform::VideoBios;
using platform::VideoMemory;
using platform::VideoSegment;

struct ModeCase {
  const char* name;
  std::uint8_t mode;
  bool tallFont;
  int outWidth, outHeight;  // the window: a whole and a fractional scale
};

class ChangedPicture : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ChangedPicture, MatchesThePictureRedoneWhole) {
  const ModeCase& c = GetParam();
  VideoMemory memory;
  VideoBios bios(memory, c.tallFont ? platform::Font8x16() : platform::Font8x8());
  bios.SetMode(c.mode);
  bios.SelectPalette(0);
  std::mt19937 random(7);
  const auto writeSome = [&](int bytes) {
    for (int i = 0; i < bytes; ++i) {
      const auto segment = random() % 2 == 0 ? VideoSegment::B800 : VideoSegment::A800;
      memory.Write(segment, static_cast<std::uint16_t>(random() % 0x8000),
                   static_cast<std::uint8_t>(random()));
    }
  };
  writeSome(20000);

  Frame kept;
  PictureScaler keptScaler;
  int layoutWidth = 0;
  for (int frame = 0; frame < 6; ++frame) {
    // The text cursor lit and dark in turn.
    const platform::Turns turns =
        static_cast<platform::Turns>(frame) * 8 * bios.Timing().frameTurns;
    host::ScanOutChanges(bios, turns, bios.Changes(), kept);
    const host::PictureLayout layout = FitPicture(c.outWidth, c.outHeight, kept.width, kept.height);
    layoutWidth = layout.width;
    if (!keptScaler.ConfiguredFor(kept.width, kept.height, layout)) {
      keptScaler.Configure(kept.width, kept.height, layout);
    }
    const std::vector<PictureScaler::RowSpan> spans = keptScaler.Scale(kept, bios.Changes());
    bios.Changes().Clear();

    Frame whole;
    host::ScanOut(bios, turns, whole);
    ASSERT_EQ(kept.pixels, whole.pixels) << "frame " << frame;
    PictureScaler fresh;
    fresh.Configure(whole.width, whole.height, layout);
    fresh.Scale(whole, true);
    for (int y = 0; y < layout.height; ++y) {
      for (int x = 0; x < layout.width; ++x) {
        ASSERT_EQ(keptScaler.Row(y)[x], fresh.Row(y)[x])
            << "frame " << frame << " " << x << "," << y;
      }
    }
    if (frame > 0) {
      int sent = 0;
      for (const auto& span : spans) sent += span.count * span.width;
      EXPECT_LT(sent, layout.width * layout.height / 4) << "frame " << frame << " sends little";
    }
    // A few bytes, some at the lines' edges.
    memory.Write(VideoSegment::B800, static_cast<std::uint16_t>(random() % 0x8000), 0xFF);
    memory.Write(VideoSegment::A800, 0x7E7F, static_cast<std::uint8_t>(frame * 37));
    memory.Write(VideoSegment::B800, 0x004F, static_cast<std::uint8_t>(frame * 11));
    // The cursor moves at every other frame; in between it only blinks.
    if (frame % 2 == 1) {
      bios.SetCursor(static_cast<std::uint8_t>(frame * 3), static_cast<std::uint8_t>(frame * 5));
      bios.WriteCharAttr(static_cast<std::uint8_t>('A' + frame), 0x1E, 2);
    }
  }
  EXPECT_GT(layoutWidth, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ChangedPicture,
                         ::testing::Values(ModeCase{"FourColour", 4, false, 1000, 700},
                                           ModeCase{"FourColour640", 9, true, 1280, 960},
                                           ModeCase{"Text80", 3, false, 960, 720},
                                           ModeCase{"Text80TallFont", 3, true, 1100, 800},
                                           ModeCase{"Text40", 1, false, 960, 720}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace host_changed_picture_test
