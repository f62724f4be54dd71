// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/scan_out.h"

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/video_bios.h"

namespace host_scan_out_test {

using host::Frame;
using host::ScanOut;
using platform::Font8x16;
using platform::Font8x8;
using platform::kFrameTurns;
using platform::VideoBios;
using platform::VideoMemory;
using platform::VideoSegment;

// Drops the top byte, so callers compare red, green and blue alone. The coordinates are not
// checked against the frame.
std::uint32_t At(const Frame& f, int x, int y) {
  return f.pixels[std::size_t(y) * f.width + x] & 0xFFFFFFu;
}

TEST(ScanOut, FourColourPalettesAndBackground) {
  struct Case {
    std::uint8_t palette;
    std::uint8_t background;
    std::uint32_t colours[4];
  };
  const Case cases[] = {
      {0, 1, {0x0000AA, 0x00AA00, 0xAA0000, 0xAA5500}},  // the game: green, red, brown
      {1, 1, {0x0000AA, 0x00AAAA, 0xAA00AA, 0xAAAAAA}},  // the title: cyan, magenta, grey
      {0, 0, {0x000000, 0x00AA00, 0xAA0000, 0xAA5500}},
      {1, 0x11, {0x0000AA, 0x55FFFF, 0xFF55FF, 0xFFFFFF}},  // bit 4: bright colours 1-3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "palette " << int(c.palette) << " background " << int(c.background));
    VideoMemory memory;
    VideoBios bios(memory, Font8x8());
    bios.SetMode(4);
    bios.SetBackground(c.background);
    bios.SelectPalette(c.palette);
    // Two bits a pixel, the leftmost in the high bits: 0x1B is 00 01 10 11.
    memory.Write(VideoSegment::B800, 0, 0x1B);                // line 0: colours 0, 1, 2, 3
    memory.Write(VideoSegment::B800, 0x2000 + 80 + 1, 0xE4);  // line 3, pixels 4-7: 3, 2, 1, 0
    Frame frame;
    ScanOut(bios, 0, frame);
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 200);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(At(frame, i, 0), c.colours[i]) << "colour " << i;
      EXPECT_EQ(At(frame, 4 + i, 3), c.colours[3 - i]) << "line 3, colour " << 3 - i;
    }
    EXPECT_EQ(At(frame, 4, 2), c.colours[0]);
    EXPECT_EQ(frame.pixels[0] >> 24, 0xFFu);
  }
}

TEST(ScanOut, FrameSizeFollowsTheModeAndTheTextFont) {
  struct Case {
    std::uint8_t mode;
    const platform::Font& (*font)();
    int width;
    int height;
  };
  // Graphics modes keep their size whatever the font, as the two mode 4 cases show. Text is 25
  // rows of the font's height: 25 x 8 = 200, 25 x 16 = 400; its width is 40 or 80 columns of 8
  // pixels.
  const Case cases[] = {
      {4, &Font8x8, 320, 200},  {4, &Font8x16, 320, 200}, {3, &Font8x8, 640, 200},
      {3, &Font8x16, 640, 400}, {2, &Font8x16, 640, 400}, {1, &Font8x8, 320, 200},
      {9, &Font8x16, 640, 400},
  };
  for (const Case& c : cases) {
    VideoMemory memory;
    VideoBios bios(memory, c.font());
    bios.SetMode(c.mode);
    Frame frame;
    ScanOut(bios, 0, frame);
    EXPECT_EQ(frame.width, c.width) << int(c.mode);
    EXPECT_EQ(frame.height, c.height) << int(c.mode);
    EXPECT_EQ(frame.pixels.size(), std::size_t(c.width) * c.height);
  }
}

TEST(ScanOut, TextCellShowsForegroundOnBackgroundWithoutBlinking) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x16());
  bios.SetMode(3);
  bios.SetCursor(2, 3);
  // 0x9E is 1001 1110: bit 7 is the blink bit, bits 4-6 give background 1, the low four bits
  // foreground 14. If bit 7 were taken as brightness, the background would be 9 and not 1.
  bios.WriteCharAttr('A', 0x9E, 1);  // yellow on blue, blink bit set
  // Moves the cursor off the cell, as its lines would otherwise be drawn over the glyph.
  bios.SetCursor(0, 0);
  const auto glyph = Font8x16().Glyph('A');
  // Turn 0 and frame 8 fall in opposite phases of the cursor's blink, so text that blinked along
  // with it would differ between the two.
  for (const std::uint64_t turns : {std::uint64_t{0}, 8 * kFrameTurns}) {
    Frame frame;
    ScanOut(bios, turns, frame);
    for (int line = 0; line < 16; ++line) {
      for (int px = 0; px < 8; ++px) {
        const bool ink = (glyph[line] & (0x80 >> px)) != 0;
        ASSERT_EQ(At(frame, 3 * 8 + px, 2 * 16 + line), ink ? 0xFFFF55u : 0x0000AAu)
            << turns << ": " << line << "," << px;
      }
    }
  }
}

TEST(ScanOut, TextCursorBlinksInTheCellsForegroundColour) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x8());
  bios.SetMode(3);
  bios.SetCursor(4, 10);
  // A space has no ink of its own, so any light red found in the cell comes from the cursor.
  bios.WriteCharAttr(' ', 0x1C, 1);  // light red on blue
  auto cursorLines = [&](std::uint64_t turns) {
    Frame frame;
    ScanOut(bios, turns, frame);
    int lit = 0;
    // Samples one pixel column inside the cell: column 10 starts at x = 80, row 4 at y = 32. The
    // sum is the number of cursor lines lit.
    for (int line = 0; line < 8; ++line) lit += At(frame, 80 + 3, 32 + line) == 0xFF5555u;
    return lit;
  };
  EXPECT_EQ(cursorLines(0), 2);  // lines 6 and 7, the shape the mode set gave
  EXPECT_EQ(cursorLines(7 * kFrameTurns), 2);
  // The cursor is still lit in frame 7, gone in frame 8 and back in frame 16.
  EXPECT_EQ(cursorLines(8 * kFrameTurns), 0);
  EXPECT_EQ(cursorLines(16 * kFrameTurns), 2);
  bios.SetCursorShape(0, 7);
  EXPECT_EQ(cursorLines(0), 8);
  bios.SetCursorShape(5, 2);  // start after end: no cursor
  EXPECT_EQ(cursorLines(0), 0);
}

TEST(ScanOut, HighResolutionLinesComeFromTheirBanks) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x16());
  bios.SetMode(9);
  bios.SetBackground(1);
  bios.SelectPalette(0);
  // Pixel 4 of lines 396, 397, 398, 399 (line group 99): colours 1, 2, 3, 1.
  const std::uint16_t group = 99 * 160 + 1;
  // Only the top two bits are set in these bytes, so pixel 4 gets the colour and pixel 5 stays
  // background: 0x40 is 01, 0x80 is 10, 0xC0 is 11.
  memory.Write(VideoSegment::B800, group, 0x40);
  memory.Write(VideoSegment::B800, 0x4000 + group, 0x80);
  memory.Write(VideoSegment::A800, group, 0xC0);
  memory.Write(VideoSegment::A800, 0x4000 + group, 0x40);
  Frame frame;
  ScanOut(bios, 0, frame);
  EXPECT_EQ(At(frame, 4, 396), 0x00AA00u);
  EXPECT_EQ(At(frame, 4, 397), 0xAA0000u);
  EXPECT_EQ(At(frame, 4, 398), 0xAA5500u);
  EXPECT_EQ(At(frame, 4, 399), 0x00AA00u);
  EXPECT_EQ(At(frame, 5, 396), 0x0000AAu);
  EXPECT_EQ(At(frame, 4, 395), 0x0000AAu);
}

TEST(ScanOut, PictureSwitchedOffShowsBlack) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x8());
  bios.SetMode(3);
  // Scrolling by 0 lines clears the whole window, here to blanks on blue, so black in the frame
  // can't come from an empty screen.
  bios.ScrollUp(0, 0, 0, 24, 79, 0x1B);
  // 0x25 and 0x2D differ only in bit 3, which switches the picture on. The frame keeps its size
  // while it is off, and the text memory is kept, so the blue returns without being written again.
  bios.WriteModeControl(0x25);
  Frame frame;
  ScanOut(bios, 0, frame);
  ASSERT_EQ(frame.width, 640);
  for (const std::uint32_t p : frame.pixels) ASSERT_EQ(p, 0xFF000000u);
  bios.WriteModeControl(0x2D);
  ScanOut(bios, 0, frame);
  EXPECT_EQ(At(frame, 0, 0), 0x0000AAu);
}

// A colour mode changes only what each colour number is shown as: the four-colour
// modes (golf320's and golf640's) and text, cursor included, take the mode's
// table; without one the picture is the monitor's own.
TEST(ScanOut, ColourModeShowsEachColourNumberFromItsTable) {
  for (const host::ColourMode mode : host::kColourModes) {
    const host::ColourTable& table = host::ColoursOf(mode);
    SCOPED_TRACE(std::string(host::ColourModeName(mode)));
    for (const std::uint8_t graphicsMode : {std::uint8_t{4}, std::uint8_t{9}}) {
      VideoMemory memory;
      VideoBios bios(memory, Font8x16());
      bios.SetMode(graphicsMode);
      bios.SetBackground(1);
      bios.SelectPalette(0);
      memory.Write(VideoSegment::B800, 0, 0x1B);  // line 0: colours 0, 1, 2, 3
      Frame frame;
      ScanOut(bios, 0, frame, table);
      // Background 1, then palette 0's green, red and brown, which are colour numbers 2, 4 and 6.
      // The pixel values 0-3 are not themselves indexes into the table.
      const std::uint32_t expected[4] = {table[1], table[2], table[4], table[6]};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(At(frame, i, 0), expected[i]) << "colour " << i;
    }
    VideoMemory memory;
    VideoBios bios(memory, Font8x8());
    bios.SetMode(3);
    memory.Write(VideoSegment::B800, 0, 0xDB);  // a full block
    memory.Write(VideoSegment::B800, 1, 0x1E);  // yellow on blue
    memory.Write(VideoSegment::B800, 3, 0x4B);  // light cyan on red, a blank
    bios.SetCursor(0, 1);
    Frame frame;
    ScanOut(bios, 0, frame, table);
    EXPECT_EQ(At(frame, 0, 0), table[14]);
    EXPECT_EQ(At(frame, 8, 0), table[4]);
    EXPECT_EQ(At(frame, 8, 7), table[11]) << "the cursor in the cell's foreground";
  }
  VideoMemory memory;
  VideoBios bios(memory, Font8x8());
  bios.SetMode(4);
  bios.SetBackground(1);
  Frame own, pc;
  // Drawn without a table, to be compared with the Pc table's picture; whole pixels are compared
  // here, top byte included.
  ScanOut(bios, 0, own);
  ScanOut(bios, 0, pc, host::ColoursOf(host::ColourMode::Pc));
  EXPECT_EQ(own.pixels, pc.pixels);
  EXPECT_EQ(host::ColoursOf(host::ColourMode::Pc), host::kCgaColours);
}

}  // namespace host_scan_out_test
