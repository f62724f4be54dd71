// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <filesystem>

#include "tests/support/device_nodes.h"

namespace host_png_writer_test {

namespace fs = std::filesystem;
using host::Frame;
using host::PngChannels;
using host::WritePng;

// Each test gets a new directory of its own, so a count of its entries speaks only for what that
// test left there.
class PngFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the template must be a writable string, and
    // `dir` is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "png-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::size_t FilesInDir() const {
    return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }

  fs::path dir;
};

Frame TestFrame() {
  Frame frame;
  frame.width = 5;
  frame.height = 3;
  for (std::uint32_t i = 0; i < 15; ++i) {
    // The channels step at different rates, so a swap of channels shows: pixel 1 is 0x4111FE03,
    // alpha 0x41, red 17, green 254, blue 3. At i = 14 red is 238, so no channel spills into the
    // next.
    frame.pixels.push_back(((0x40 + i) << 24) | (i * 17) << 16 | (255 - i) << 8 | (i * 3));
  }
  return frame;
}

TEST_F(PngFile, WhatIsWrittenReadsBackPixelForPixel) {
  // The second pass writes over the first one's shot.png, so replacing an existing file is covered
  // too.
  for (const PngChannels channels : {PngChannels::Rgb, PngChannels::Rgba}) {
    const bool alpha = channels == PngChannels::Rgba;
    SCOPED_TRACE(alpha ? "RGBA" : "RGB");
    const Frame frame = TestFrame();
    const fs::path path = dir / "shot.png";
    std::string error;
    ASSERT_TRUE(WritePng(frame, path.string(), channels, error)) << error;
    EXPECT_EQ(FilesInDir(), 1u);  // no temporary left beside it

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
    EXPECT_EQ(image.width, 5u);
    EXPECT_EQ(image.height, 3u);
    EXPECT_EQ((image.format & PNG_FORMAT_FLAG_ALPHA) != 0, alpha);
    // Beginning the read sets `format` to the file's own layout, so the alpha check has to come
    // before this line. Asking for RGBA gives both passes one layout, with 0xFF filled in where
    // the file has no alpha.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr), 0);
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
      const std::uint32_t p = frame.pixels[i];
      EXPECT_EQ(rgba[i * 4 + 0], (p >> 16) & 0xFF) << i;
      EXPECT_EQ(rgba[i * 4 + 1], (p >> 8) & 0xFF) << i;
      EXPECT_EQ(rgba[i * 4 + 2], p & 0xFF) << i;
      EXPECT_EQ(rgba[i * 4 + 3], alpha ? p >> 24 : 0xFF) << i;
    }
  }
}

TEST_F(PngFile, FailureSaysWhyAndLeavesNoFileBehind) {
  std::string error;
  EXPECT_FALSE(WritePng(TestFrame(), (dir / "missing" / "shot.png").string(), error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;

  // The final rename fails (a folder holds the name): the temporary is removed.
  fs::create_directory(dir / "taken.png");
  error.clear();
  EXPECT_FALSE(WritePng(TestFrame(), (dir / "taken.png").string(), error));
  EXPECT_FALSE(error.empty());
  // The one entry is the folder taken.png itself.
  EXPECT_EQ(FilesInDir(), 1u);

  Frame broken = TestFrame();
  // Leaves 14 pixels for a 5 x 3 frame, a mismatch that must be refused.
  broken.pixels.pop_back();
  error.clear();
  EXPECT_FALSE(WritePng(broken, (dir / "broken.png").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir / "broken.png"));
}

// A full disk is reported with its reason, and a device stays the device. (Run as
// root, the device is the test's own node, so a fault could never spoil the
// machine's.)
TEST_F(PngFile, AFullDiskSaysWhy) {
  const fs::path full = testing_support::OwnDevice(dir, testing_support::kFull);
  if (full.empty()) GTEST_SKIP() << "no device nodes can be made here";
  std::string error;
  EXPECT_FALSE(WritePng(TestFrame(), full.string(), error));
  EXPECT_EQ(error, "cannot write " + full.string() + ": No space left on device");
  // symlink_status does not follow links, so a link or plain file in the node's place would fail
  // here.
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(full)));
}

}  // namespace host_png_writer_test
