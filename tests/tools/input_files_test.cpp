// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's inputs that cannot be used, as the game's own reader refuses them: a
// FIFO (which would wait for a writer for ever), a device (a link to /dev/zero
// reads without end), a file larger than the game opens, and a picture whose
// declared size is not a map's. Each command gives up at once with a message
// naming the file, exit status 2, and writes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_run.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/png_file.h"

namespace tools_input_files_test {

namespace fs = std::filesystem;
using testing_support::WriteText;

std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& png, const char* type,
              const std::vector<std::uint8_t>& data) {
  PutBig32(png, std::uint32_t(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  PutBig32(png, Crc32(body, 0));
}

// A valid PNG header declaring `width` x `height` RGB pixels, with a few bytes of
// image data: small on disk, huge once decoded.
std::vector<std::uint8_t> DeclaredPng(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBig32(header, width);
  PutBig32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, no interlace
  PutChunk(png, "IHDR", header);
  // A zlib stream of one stored block of a few zero bytes.
  PutChunk(png, "IDAT",
           {0x78, 0x01, 0x01, 0x04, 0x00, 0xFB, 0xFF, 0, 0, 0, 0, 0x00, 0x04, 0x00, 0x01});
  PutChunk(png, "IEND", {});
  return png;
}

using tools_test::RunTool;
using tools_test::ToolRun;

struct InputCase {
  const char* name;
  std::string args;  // {dir} stands for the test's folder
  int status;
  const char* says;
  const char* mustNotExist;  // an output that must not be written
};

class UnusableInputs : public ::testing::TestWithParam<InputCase> {};

TEST_P(UnusableInputs, AreRefusedAtOnceNamingTheFile) {
  testing_support::TempDir temp;
  const fs::path& dir = temp.path();
  // Sources: hole00.txt a FIFO, a link to /dev/zero, larger than 1 MiB.
  for (const char* folder : {"fifo", "zero", "big"}) fs::create_directory(dir / folder);
  ASSERT_EQ(::mkfifo((dir / "fifo/hole00.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero/hole00.txt");
  WriteText(dir / "big/hole00.txt", "# " + std::string(1024 * 1024, 'x') + "\nhole 0\n");
  // Course files: a FIFO and a link to /dev/zero as holes and greens (one with no
  // hole beside it), and a green whose hole beside it is a FIFO.
  ASSERT_EQ(::mkfifo((dir / "fifo/HOLE01.DAT").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "fifo/GREEN01.DAT").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero/HOLE01.DAT");
  fs::create_directory(dir / "zerogreen");
  fs::create_symlink("/dev/zero", dir / "zerogreen/GREEN01.DAT");
  WriteText(dir / "fifo/GREEN02.DAT", std::string(500, '\xFF'));
  fs::create_directory(dir / "fifogreen");
  fs::copy_file(fs::path(BUNDLED_COURSE_DIR) / "HOLE01.DAT", dir / "fifogreen/HOLE01.DAT");
  ASSERT_EQ(::mkfifo((dir / "fifogreen/GREEN01.DAT").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "fifo/HOLE02.DAT").c_str(), 0600), 0);
  // An output folder where one of the course's files is a FIFO.
  fs::create_directory(dir / "fifo_out");
  ASSERT_EQ(::mkfifo((dir / "fifo_out/HOLE05.DAT").c_str(), 0600), 0);
  // Pictures: a FIFO, and 72 bytes declaring 30000 x 30000 pixels.
  ASSERT_EQ(::mkfifo((dir / "fifo/in.png").c_str(), 0600), 0);
  const std::vector<std::uint8_t> huge = DeclaredPng(30000, 30000);
  WriteText(dir / "huge.png", std::string(huge.begin(), huge.end()));
  WriteText(
      dir / "trailer.txt",
      "hole 1\npar 3\nyards 150\nhandicap 1\ntee 10 10\ncup 1 1\ncup 1 1\ncup 1 1\ncup 1 1\n");

  std::string args = GetParam().args;
  for (std::size_t at; (at = args.find("{dir}")) != std::string::npos;)
    args.replace(at, 5, dir.string());
  const ToolRun r = RunTool(args);
  EXPECT_EQ(r.status, GetParam().status) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
  EXPECT_LT(r.output.size(), 2000u) << "one short message a file";
  if (GetParam().mustNotExist[0] != 0) {
    EXPECT_FALSE(fs::exists(dir / GetParam().mustNotExist));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableInputs,
    ::testing::Values(
        InputCase{"BuildFromAFifo", "build {dir}/fifo {dir}/out", 2,
                  "hole00.txt: cannot be read (it is a FIFO, not a regular file)",
                  "out/HOLE00.DAT"},
        InputCase{"BuildFromDevZero", "build {dir}/zero {dir}/out", 2,
                  "hole00.txt: cannot be read (it is a character device, not a regular file)",
                  "out/HOLE00.DAT"},
        InputCase{"BuildFromAnOversizedSource", "build {dir}/big {dir}/out", 2,
                  "hole00.txt: cannot be read (it is larger than 1 MiB)", "out/HOLE00.DAT"},
        // The course's files are only ever regular files: a FIFO at one of their
        // names would take the write (or wait for a reader for ever).
        InputCase{"BuildIntoAFolderHoldingAFifo",
                  std::string("build ") + COURSE_SOURCE_DIR + " {dir}/fifo_out", 2,
                  "HOLE05.DAT: is a FIFO, not a regular file", "fifo_out/HOLE00.DAT"},
        InputCase{"CheckAFifoHole", "check {dir}/fifo", 1,
                  "HOLE01.DAT: cannot be read (it is a FIFO, not a regular file)", ""},
        InputCase{"CheckAFifoGreen", "check {dir}/fifogreen", 1,
                  "GREEN01.DAT: cannot be read (it is a FIFO, not a regular file)", ""},
        InputCase{"CheckADevZeroCourse", "check {dir}/zero", 1,
                  "HOLE01.DAT: cannot be read (it is a character device, not a regular file)", ""},
        InputCase{"RenderAFifo", "render {dir}/fifo/HOLE01.DAT {dir}/out.png", 2,
                  "HOLE01.DAT: cannot be read (it is a FIFO, not a regular file)", "out.png"},
        InputCase{"RenderDevZero", "render {dir}/zero/HOLE01.DAT {dir}/out.png", 2,
                  "HOLE01.DAT: cannot be read (it is a character device, not a regular file)",
                  "out.png"},
        InputCase{"RenderDevZeroAsAGreen", "render {dir}/zerogreen/GREEN01.DAT {dir}/out.png", 2,
                  "GREEN01.DAT: cannot be read (it is a character device, not a regular file)",
                  "out.png"},
        InputCase{"RenderAGreenBesideAFifoHole", "render {dir}/fifo/GREEN02.DAT {dir}/out.png", 2,
                  "HOLE02.DAT: cannot be read (it is a FIFO, not a regular file)", "out.png"},
        InputCase{"ImportAFifo", "import {dir}/fifo/in.png {dir}/GREEN01.DAT", 2,
                  "in.png: cannot be read (it is a FIFO, not a regular file)", "GREEN01.DAT"},
        InputCase{"ImportATrailerFromAFifo",
                  "import {dir}/huge.png {dir}/HOLE01.DAT --trailer {dir}/fifo/hole00.txt", 2,
                  "hole00.txt: cannot be read (it is a FIFO, not a regular file)", "HOLE01.DAT"},
        // Refused from its header, before 3.6 GB are set aside for its pixels.
        InputCase{"ImportAPictureDeclaringThirtyThousandSquare",
                  "import {dir}/huge.png {dir}/HOLE01.DAT --trailer {dir}/trailer.txt", 2,
                  "huge.png: is 30000 x 30000 pixels; a map is 320 x 200", "HOLE01.DAT"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The pictures other tools read (screens, screenshots) may have other sizes, but
// not one past 4096 pixels a side: that too is refused from the header.
TEST(UnusableInputs, APictureOfAnySizeIsHeldToItsSides) {
  testing_support::TempDir temp;
  const std::vector<std::uint8_t> huge = DeclaredPng(30000, 200);
  WriteText(temp.path() / "wide.png", std::string(huge.begin(), huge.end()));
  try {
    golfcourse::ReadPng((temp.path() / "wide.png").string());
    FAIL() << "read";
  } catch (const golfcourse::InputError& e) {
    EXPECT_NE(
        std::string(e.what()).find("wide.png: is 30000 x 200 pixels, more than 4096 on a side"),
        std::string::npos)
        << e.what();
  }
}

// A limit on the size of the files it may write (ulimit -f) fails the tool's write
// with a message and leaves nothing behind, instead of killing it at the first
// byte past the limit with a temporary left over.
TEST(ToolOutputs, AFileSizeLimitFailsTheWriteWithAMessage) {
  testing_support::TempDir temp;
  const fs::path out = temp.path() / "out";
  const ToolRun run =
      RunTool(std::string("build ") + COURSE_SOURCE_DIR + " " + out.string(), "ulimit -f 0; ");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("HOLE00.DAT: cannot be written (File too large)"), std::string::npos)
      << run.output;
  EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out)) << "a temporary was left in " << out;
}

// A file's name in a message has its control bytes escaped and is shortened, so a
// name made of a terminal's control sequences is never echoed onto the terminal.
TEST(ToolOutputs, AFilesNameIsShownEscapedAndShort) {
  std::string hostile = "esc\x1b]0;owned\a\x1b[2Jdir";
  for (int i = 0; i < 2000; ++i) hostile += "\x1b[2J";
  const ToolRun run = RunTool("render '" + hostile + "' /dev/null");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "a raw escape byte was echoed";
  EXPECT_NE(run.output.find("esc\\x1b]0;owned"), std::string::npos) << run.output;
  EXPECT_LT(run.output.size(), 400u) << run.output.size() << " bytes of message";
}

}  // namespace tools_input_files_test
