// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/screenshot_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/png_writer.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace apps_screenshot_file_test {

namespace fs = std::filesystem;
using apps::ScreenshotName;
using apps::WriteScreenshot;

// Picture names are built from program, time and counter, and the writer creates its file under
// the first of them that nothing holds. The helpers give a fixed time and fixed frames, so exact
// names can be expected, and encoding a frame again gives the bytes its file must hold. The
// writing tests each use a temp folder of their own.
std::tm When() {
  std::tm when{};
  // tm counts years from 1900 and months from 0, so this date reads 2026-12 in the names; hour 7
  // and second 5 show the padding to two digits.
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;  // December
  when.tm_mday = 22;
  when.tm_hour = 7;
  when.tm_min = 41;
  when.tm_sec = 5;
  return when;
}

host::Frame TestFrame(std::uint32_t colour) {
  host::Frame frame;
  frame.width = 320;
  frame.height = 200;
  frame.pixels.assign(320 * 200, colour);
  frame.pixels[321] = 0xFFFFFFFF;
  return frame;
}

std::vector<std::uint8_t> Encoded(const host::Frame& frame) {
  std::vector<std::uint8_t> png;
  std::string error;
  // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
  // returning the bytes cannot do.
  EXPECT_TRUE(host::EncodePng(frame, host::PngChannels::Rgb, png, error)) << error;
  return png;
}

// Counter 1 adds no suffix; from 2 on the number follows unpadded, as -2 and -13.
TEST(ScreenshotName, ProgramDateTimeAndCounter) {
  EXPECT_EQ(ScreenshotName("golf320", When(), 1), "golf320-2026-12-22-07-41-05.png");
  EXPECT_EQ(ScreenshotName("golf640", When(), 2), "golf640-2026-12-22-07-41-05-2.png");
  EXPECT_EQ(ScreenshotName("golf320", When(), 13), "golf320-2026-12-22-07-41-05-13.png");
}

// Pictures of the same second take the next free number; whatever is at a name
// stays as it was, a planted link included.
TEST(WriteScreenshot, NeverWritesOverWhatIsThere) {
  testing_support::TempDir temp;
  // Neither level exists yet, so the first write has to make both.
  const fs::path folder = temp.path() / "made" / "Pictures";
  const host::Frame first = TestFrame(0xFF0000AA);
  const host::Frame second = TestFrame(0xFF00AA00);
  fs::path written;
  std::string error;
  ASSERT_TRUE(WriteScreenshot(first, folder, "golf320", When(), written, error)) << error;
  EXPECT_EQ(written, folder / "golf320-2026-12-22-07-41-05.png");
  EXPECT_EQ(testing_support::ReadBytes(written), Encoded(first));

  const fs::path target = temp.path() / "target";
  std::ofstream(target) << "not to be touched";
  fs::create_symlink(target, folder / "golf320-2026-12-22-07-41-05-2.png");
  // fs::exists follows links and would call this name free, while a plain open for writing would
  // create the link's target.
  fs::create_symlink(temp.path() / "dangling", folder / "golf320-2026-12-22-07-41-05-3.png");

  ASSERT_TRUE(WriteScreenshot(second, folder, "golf320", When(), written, error)) << error;
  EXPECT_EQ(written, folder / "golf320-2026-12-22-07-41-05-4.png");
  EXPECT_EQ(testing_support::ReadBytes(written), Encoded(second));
  EXPECT_EQ(testing_support::ReadBytes(folder / "golf320-2026-12-22-07-41-05.png"), Encoded(first));
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not to be touched");
  EXPECT_FALSE(fs::exists(temp.path() / "dangling"));
  // Two pictures and two links: no temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST(WriteScreenshot, FailuresSayWhy) {
  testing_support::TempDir temp;
  fs::path written;
  std::string error;
  // A file where the folder should be.
  std::ofstream(temp.path() / "file") << "x";
  EXPECT_FALSE(
      WriteScreenshot(TestFrame(0), temp.path() / "file", "golf320", When(), written, error));
  EXPECT_EQ(error.find("cannot make the pictures folder " + (temp.path() / "file").string()), 0u)
      << error;
  // Nothing shown yet.
  EXPECT_FALSE(WriteScreenshot(host::Frame{}, temp.path(), "golf320", When(), written, error));
  EXPECT_EQ(error, "cannot take a screenshot: the frame has no picture of its stated size");
  // Every name of that second taken.
  for (int number = 1; number <= apps::kMaxScreenshotsPerName; ++number) {
    // Empty files will do, since a name counts as taken whatever it holds; the loop fills numbers
    // 1 to 999.
    std::ofstream(temp.path() / ScreenshotName("golf320", When(), number)) << "";
  }
  EXPECT_FALSE(WriteScreenshot(TestFrame(0), temp.path(), "golf320", When(), written, error));
  EXPECT_NE(error.find("golf320-2026-12-22-07-41-05-999.png is taken"), std::string::npos) << error;
  EXPECT_TRUE(written.empty());
}

}  // namespace apps_screenshot_file_test
