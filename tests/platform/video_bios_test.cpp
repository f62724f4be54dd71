// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video_bios.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/screen_probe.h"

namespace platform_video_bios_test {

using platform::CursorPos;
using platform::Font8x16;
using platform::Font8x8;
using platform::VideoBios;
using platform::VideoMemory;
using platform::VideoSegment;
using video_test::CellMismatches320;
using video_test::Pixel320;
using video_test::Pixel640;
using video_test::TextAttr;
using video_test::TextChar;

// Tests the emulated video BIOS by calling its services and then reading back video memory, so
// that a check covers what was really drawn and not just what the BIOS reports. The fixtures set a
// mode before each test, which clears the screen and homes the cursor; tests rely on that known
// start. Graphics cells are compared pixel by pixel with the font, text cells by character and
// attribute. The later tests build their own screen to cover mode changes, the change counter, the
// 640-pixel mode and the retrace timing.
class GraphicsScreen : public ::testing::Test {
 protected:
  void SetUp() override { bios.SetMode(4); }
  // Must stand before bios, which is built on it: members are initialised in the order they are
  // declared.
  VideoMemory memory;
  VideoBios bios{memory, Font8x8()};
};

TEST_F(GraphicsScreen, TeletypeDrawsTheGlyphInItsColourOnColourZero) {
  // Filling with colour 3 lets the test tell paper drawn in colour 0 from pixels that were not
  // touched; on a cleared screen both would be 0.
  bios.ScrollUp(0, 0, 0, 24, 39, 3);  // the whole screen in colour 3 first
  bios.SetCursor(3, 5);
  bios.Teletype('A', 2);
  EXPECT_EQ(CellMismatches320(memory, 3, 5, 'A', 2), 0);
  EXPECT_EQ(bios.GetCursor(), (CursorPos{3, 6}));
  EXPECT_EQ(Pixel320(memory, 6 * 8, 3 * 8), 3);  // the next cell is untouched
  // Pixel (39, 31) is the last one of the cell to the left, and (48, 24) above is the first one of
  // the cell to the right.
  EXPECT_EQ(Pixel320(memory, 5 * 8 - 1, 3 * 8 + 7), 3);

  // Bit 7 of the colour XORs the glyph on: the same character again clears its ink.
  bios.SetCursor(3, 5);
  // 0x82 is the XOR bit plus colour 2. The ink is already 2, and 2 XOR 2 is 0, so the cell ends up
  // blank.
  bios.Teletype('A', 0x82);
  EXPECT_EQ(CellMismatches320(memory, 3, 5, ' ', 0), 0);
}

TEST_F(GraphicsScreen, TeletypeWrapsAtColumnFortyAndScrollsAfterTheLastCell) {
  bios.SetCursor(2, 39);
  bios.Teletype('X', 3);
  EXPECT_EQ(CellMismatches320(memory, 2, 39, 'X', 3), 0);
  EXPECT_EQ(bios.GetCursor(), (CursorPos{3, 0}));

  bios.SetCursor(0, 0);
  bios.Teletype('M', 1);
  bios.SetCursor(1, 0);
  bios.Teletype('Q', 2);
  // Drawing in the last cell moves the cursor past the screen's end, which scrolls at once,
  // without waiting for the next character. M on row 0 is lost, and X from the first part moves
  // from row 2 to row 1.
  bios.SetCursor(24, 39);
  bios.Teletype('Z', 3);
  // Everything moved up one text row (8 pixel lines); row 24 is blank.
  EXPECT_EQ(CellMismatches320(memory, 0, 0, 'Q', 2), 0);
  EXPECT_EQ(CellMismatches320(memory, 1, 39, 'X', 3), 0);
  EXPECT_EQ(CellMismatches320(memory, 23, 39, 'Z', 3), 0);
  for (int x = 0; x < 320; ++x) {
    for (int y = 192; y < 200; ++y) ASSERT_EQ(Pixel320(memory, x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(bios.GetCursor(), (CursorPos{24, 0}));
}

TEST_F(GraphicsScreen, ControlCodesMoveTheCursorWithoutDrawing) {
  struct Case {
    std::uint8_t ch;
    CursorPos from;
    CursorPos to;
  };
  // Backspace stops at column 0 and does not climb to the row above, line feed keeps its column,
  // and a line feed from row 23 still has a row to go to, so it must not scroll.
  const Case cases[] = {
      {'\r', {5, 10}, {5, 0}}, {'\n', {5, 10}, {6, 10}}, {'\b', {5, 10}, {5, 9}},
      {'\b', {5, 0}, {5, 0}},  {0x07, {5, 10}, {5, 10}}, {'\n', {23, 39}, {24, 39}},
  };
  for (const Case& c : cases) {
    bios.SetCursor(c.from.row, c.from.col);
    bios.Teletype(c.ch, 3);
    EXPECT_EQ(bios.GetCursor(), c.to)
        << int(c.ch) << " from " << int(c.from.row) << "," << int(c.from.col);
  }
  // SetMode left the memory at zero and the codes are sent in colour 3, so a glyph drawn by
  // mistake would leave bytes that are not zero.
  const auto& window = memory.Window(VideoSegment::B800);
  EXPECT_TRUE(std::all_of(window.begin(), window.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(GraphicsScreen, LineFeedOnTheLastRowScrolls) {
  bios.SetCursor(24, 7);
  bios.Teletype('W', 1);
  bios.Teletype('\n', 3);
  EXPECT_EQ(bios.GetCursor(), (CursorPos{24, 8}));
  EXPECT_EQ(CellMismatches320(memory, 23, 7, 'W', 1), 0);
  // The new row is colour 0 although the line feed was sent with colour 3: in graphics the colour
  // argument does not choose the fill.
  EXPECT_EQ(CellMismatches320(memory, 24, 7, ' ', 0), 0);
}

TEST_F(GraphicsScreen, WriteCharAttrRepeatsWithoutMovingTheCursor) {
  bios.SetCursor(10, 38);
  bios.WriteCharAttr('7', 1, 3);  // 38, 39, then on to the next row
  EXPECT_EQ(bios.GetCursor(), (CursorPos{10, 38}));
  EXPECT_EQ(CellMismatches320(memory, 10, 38, '7', 1), 0);
  EXPECT_EQ(CellMismatches320(memory, 10, 39, '7', 1), 0);
  EXPECT_EQ(CellMismatches320(memory, 11, 0, '7', 1), 0);
  EXPECT_EQ(CellMismatches320(memory, 10, 37, ' ', 0), 0);

  // XOR of colour 1 onto colour-2 ink gives colour 3.
  bios.SetCursor(12, 0);
  bios.WriteCharAttr('H', 2, 1);
  // 0x81 is the XOR bit plus colour 1. The cursor has not moved since the H was drawn, so this
  // lands on the same cell.
  bios.WriteCharAttr('H', 0x81, 1);
  EXPECT_EQ(CellMismatches320(memory, 12, 0, 'H', 3), 0);

  bios.SetCursor(13, 0);
  // Here the count comes before the colour, the other way round from WriteCharAttr: one k in
  // colour 2.
  bios.WriteChar('k', 1, 2);
  EXPECT_EQ(CellMismatches320(memory, 13, 0, 'k', 2), 0);
  EXPECT_EQ(bios.GetCursor(), (CursorPos{13, 0}));
}

TEST_F(GraphicsScreen, ReadCharAtCursorRecognisesDrawnCharacters) {
  bios.SetCursor(4, 4);
  bios.Teletype('g', 2);
  // Teletype moved the cursor on, so it has to go back before the read. Graphics memory holds
  // pixels and no character codes, so the read must recognise the shape, here drawn in colour 2.
  bios.SetCursor(4, 4);
  EXPECT_EQ(bios.ReadCharAtCursor(), 'g');
  bios.SetCursor(4, 5);
  EXPECT_EQ(bios.ReadCharAtCursor(), ' ');
}

TEST_F(GraphicsScreen, ScrollUpMovesAWindowByEightLinesAndFillsIt) {
  bios.SetCursor(3, 5);
  bios.Teletype('B', 3);
  bios.SetCursor(3, 9);
  bios.Teletype('C', 3);  // outside the window
  // One row up within rows 2 to 3 and columns 4 to 6, filled with colour 2. B moves from row 3 to
  // row 2, and the row left free covers x 32 to 55 and y 24 to 31; the pixels at x 31 and 56 lie
  // just outside.
  bios.ScrollUp(1, 2, 4, 3, 6, 2);
  EXPECT_EQ(CellMismatches320(memory, 2, 5, 'B', 3), 0);
  EXPECT_EQ(CellMismatches320(memory, 3, 9, 'C', 3), 0);
  for (int x = 32; x < 56; ++x) {
    for (int y = 24; y < 32; ++y) ASSERT_EQ(Pixel320(memory, x, y), 2) << x << "," << y;
  }
  EXPECT_EQ(Pixel320(memory, 31, 24), 0);
  EXPECT_EQ(Pixel320(memory, 56, 24), 0);

  // Lines 0 blanks the window; a window past the screen's edge is clipped to it.
  bios.ScrollUp(0, 0, 0, 30, 79, 1);
  // A sample is enough here. Steps of 7 and 3 share no factor with the 8-pixel cell, so the
  // samples still fall on each column and line position within a cell.
  for (int x = 0; x < 320; x += 7) {
    for (int y = 0; y < 200; y += 3) ASSERT_EQ(Pixel320(memory, x, y), 1) << x << "," << y;
  }
}

TEST(VideoBiosModes, SetModeClearsAndResetsAsTheBiosDoes) {
  struct Case {
    std::uint8_t mode;
    std::uint8_t modeControl;
    bool text;
    int columns;
  };
  const Case cases[] = {
      {2, 0x2D, true, 80},  {3, 0x29, true, 80}, {4, 0x2A, false, 40},
      {9, 0x2A, false, 80}, {1, 0x28, true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    VideoMemory memory;
    // The memory and the registers are first given values that differ from those a mode set must
    // leave; otherwise a reset that did nothing could pass.
    memory.Window(VideoSegment::B800).fill(0x5A);
    memory.Window(VideoSegment::A800).fill(0x5A);
    VideoBios bios(memory, Font8x8());
    bios.SetBackground(1);
    bios.SelectPalette(0);
    bios.SetCursor(7, 7);
    bios.SetCursorShape(0, 0);
    bios.SetMode(c.mode);
    EXPECT_EQ(bios.GetMode(), c.mode);
    EXPECT_EQ(bios.ModeControl(), c.modeControl);
    EXPECT_TRUE(bios.PictureEnabled());
    EXPECT_EQ(bios.IsTextMode(), c.text);
    EXPECT_EQ(bios.Columns(), c.columns);
    EXPECT_EQ(bios.GetCursor(), (CursorPos{0, 0}));
    EXPECT_EQ(bios.Background(), 0);
    EXPECT_EQ(bios.Palette(), 1);
    EXPECT_EQ(bios.CursorStart(), 6);
    EXPECT_EQ(bios.CursorEnd(), 7);
    if (c.text) {
      // 25 rows of 80 columns are 2000 cells, and of 40 columns 1000. The column count is passed
      // to the probes because it decides where a row starts in memory.
      for (int cell = 0; cell < 25 * c.columns; ++cell) {
        ASSERT_EQ(TextChar(memory, cell / c.columns, cell % c.columns, c.columns), ' ');
        ASSERT_EQ(TextAttr(memory, cell / c.columns, cell % c.columns, c.columns), 0x07);
      }
    } else {
      const int width = c.mode == 9 ? 640 : 320;
      // Gives the height from the width: 640 * 10 / 16 = 400 lines and 320 * 10 / 16 = 200.
      for (int y = 0; y < width * 10 / 16; ++y) {
        for (int x = 0; x < width; ++x) {
          ASSERT_EQ(c.mode == 9 ? Pixel640(memory, x, y) : Pixel320(memory, x, y), 0);
        }
      }
    }
  }
}

TEST(VideoBiosModes, AModeTheAdapterLacksIsIgnored) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x8());
  bios.SetMode(4);
  bios.SetCursor(1, 2);
  bios.SetMode(0x13);
  EXPECT_EQ(bios.GetMode(), 4);
  // A mode set homes the cursor, so finding it still at (1, 2) shows that the refused call did not
  // get as far as the reset.
  EXPECT_EQ(bios.GetCursor(), (CursorPos{1, 2}));
}

TEST(VideoBiosModes, EveryVisibleChangeMovesTheGeneration) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x8());
  // The steps run in this order on one screen, and each starts from the state the last one left.
  // The mode set comes first and leaves background 0 and palette 1, so the two steps after it are
  // real changes. The poke goes straight to memory, past the BIOS, and must still be noticed.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"mode", [&] { bios.SetMode(4); }},
      {"background", [&] { bios.SetBackground(1); }},
      {"palette", [&] { bios.SelectPalette(0); }},
      {"cursor", [&] { bios.SetCursor(3, 3); }},
      {"cursor shape", [&] { bios.SetCursorShape(0, 7); }},
      {"mode control", [&] { bios.WriteModeControl(0x22); }},
      {"teletype", [&] { bios.Teletype('a', 3); }},
      {"write char", [&] { bios.WriteCharAttr('a', 3, 1); }},
      {"scroll", [&] { bios.ScrollUp(0, 0, 0, 24, 39, 0); }},
      {"poke", [&] { memory.Write(VideoSegment::B800, 5, 1); }},
  };
  for (const auto& [name, change] : changes) {
    const auto before = bios.Generation();
    change();
    EXPECT_NE(bios.Generation(), before) << name;
  }
}

// The same set-up in mode 3, 80 columns of text, where a cell is a character and an attribute and
// not pixels.
class TextScreen : public ::testing::Test {
 protected:
  void SetUp() override { bios.SetMode(3); }
  VideoMemory memory;
  VideoBios bios{memory, Font8x8()};
};

TEST_F(TextScreen, CellsHoldCharacterAndAttribute) {
  bios.SetCursor(2, 79);
  bios.WriteCharAttr('S', 0x1E, 2);
  EXPECT_EQ(TextChar(memory, 2, 79), 'S');
  EXPECT_EQ(TextAttr(memory, 2, 79), 0x1E);
  EXPECT_EQ(TextChar(memory, 3, 0), 'S');
  EXPECT_EQ(TextAttr(memory, 3, 0), 0x1E);
  EXPECT_EQ(bios.GetCursor(), (CursorPos{2, 79}));
  EXPECT_EQ(bios.ReadCharAtCursor(), 'S');
  EXPECT_EQ(bios.ReadAttrAtCursor(), 0x1E);

  // Teletype and WriteChar keep the attribute already in the cell.
  bios.Teletype('t', 0x03);
  EXPECT_EQ(TextChar(memory, 2, 79), 't');
  EXPECT_EQ(TextAttr(memory, 2, 79), 0x1E);
  EXPECT_EQ(bios.GetCursor(), (CursorPos{3, 0}));
  bios.WriteChar('w', 1);
  EXPECT_EQ(TextChar(memory, 3, 0), 'w');
  EXPECT_EQ(TextAttr(memory, 3, 0), 0x1E);
}

TEST_F(TextScreen, ScrollingAtTheBottomFillsWithTheCursorCellsAttribute) {
  bios.SetCursor(0, 0);
  bios.WriteCharAttr('T', 0x0F, 1);
  bios.SetCursor(24, 0);
  bios.WriteCharAttr('b', 0x70, 1);
  bios.SetCursor(24, 5);
  // Gives the cursor's cell an attribute unlike the row's first cell, 0x70, so the fill shows
  // which one was used. WriteCharAttr leaves the cursor here for the line feed.
  bios.WriteCharAttr(' ', 0x4F, 1);
  bios.Teletype('\n', 0);
  EXPECT_EQ(TextChar(memory, 23, 0), 'b');
  EXPECT_EQ(TextAttr(memory, 23, 0), 0x70);
  for (int col = 0; col < 80; ++col) {
    EXPECT_EQ(TextChar(memory, 24, col), ' ');
    EXPECT_EQ(TextAttr(memory, 24, col), 0x4F);
  }
  EXPECT_EQ(TextChar(memory, 0, 0), ' ');  // row 0 scrolled off
}

TEST_F(TextScreen, ScrollUpBlanksOrShiftsOnlyItsWindow) {
  bios.SetCursor(5, 10);
  bios.WriteCharAttr('x', 0x0F, 1);
  bios.SetCursor(5, 30);
  bios.WriteCharAttr('y', 0x0F, 1);
  // Two rows up within rows 3 to 6 and columns 5 to 20: x goes from row 5 to row 3, and rows 5 and
  // 6 are blanked with 0x21. Column 21 keeps the 0x07 of the mode set.
  bios.ScrollUp(2, 3, 5, 6, 20, 0x21);
  EXPECT_EQ(TextChar(memory, 3, 10), 'x');
  EXPECT_EQ(TextChar(memory, 5, 10), ' ');
  EXPECT_EQ(TextAttr(memory, 5, 10), 0x21);
  EXPECT_EQ(TextAttr(memory, 6, 20), 0x21);
  EXPECT_EQ(TextAttr(memory, 6, 21), 0x07);
  EXPECT_EQ(TextChar(memory, 5, 30), 'y');

  bios.ScrollUp(0, 0, 0, 24, 79, 0x1B);
  for (int cell = 0; cell < 2000; ++cell) {
    ASSERT_EQ(TextChar(memory, cell / 80, cell % 80), ' ');
    ASSERT_EQ(TextAttr(memory, cell / 80, cell % 80), 0x1B);
  }
}

TEST(HighResolutionScreen, CellsAreSixteenLinesSpreadOverFourBanks) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x16());
  bios.SetMode(9);
  EXPECT_EQ(&bios.CellFont(), &Font8x16());
  bios.SetCursor(1, 79);
  bios.Teletype('R', 2);
  EXPECT_EQ(bios.GetCursor(), (CursorPos{2, 0}));
  const auto glyph = Font8x16().Glyph('R');
  int ink = 0;
  for (int line = 0; line < 16; ++line) {
    for (int px = 0; px < 8; ++px) {
      // Bit 7 of a glyph row is its leftmost pixel, so px 0 tests 0x80. The cell's corner is at x
      // 79 * 8 = 632, y 16.
      const int expected = (glyph[line] & (0x80 >> px)) != 0 ? 2 : 0;
      ASSERT_EQ(Pixel640(memory, 79 * 8 + px, 16 + line), expected) << line << "," << px;
      ink += expected != 0;
    }
  }
  // Guards the loop above: with an empty glyph, a blank screen would match it too.
  EXPECT_GT(ink, 20);

  // Scrolling moves whole 16-line rows.
  bios.ScrollUp(1, 0, 0, 24, 79, 0);
  for (int line = 0; line < 16; ++line) {
    for (int px = 0; px < 8; ++px) {
      const int expected = (glyph[line] & (0x80 >> px)) != 0 ? 2 : 0;
      ASSERT_EQ(Pixel640(memory, 79 * 8 + px, line), expected) << line << "," << px;
    }
  }
}

TEST(DisplayStatus, RetraceComesOncePerFrameForAboutOnePointFourMilliseconds) {
  VideoMemory memory;
  VideoBios bios(memory, Font8x8());
  // One turn is 3.562 us: a 59.92 Hz frame is 4685 turns, 1.4 ms about 393.
  std::vector<std::uint64_t> rises;
  std::uint64_t retraceTurns = 0;
  bool horizontalToggles = false;
  // A retrace already under way at turn 0 must not count as a rise, so the state before the loop
  // is noted first.
  bool wasRetrace = (bios.ReadStatus(0) & 0x08) != 0;
  // Four frames' worth of turns, 18740, so four rises are expected wherever in the frame turn 0
  // falls.
  for (std::uint64_t t = 1; t < 4 * 4685; ++t) {
    const std::uint8_t status = bios.ReadStatus(t);
    const bool retrace = (status & 0x08) != 0;
    if (retrace && !wasRetrace) rises.push_back(t);
    if (retrace) ++retraceTurns;
    if (!retrace && (status & 0x01) != (bios.ReadStatus(t - 1) & 0x01)) horizontalToggles = true;
    wasRetrace = retrace;
  }
  // The count has to hold before the gaps between neighbouring rises are measured.
  ASSERT_EQ(rises.size(), 4u);
  for (std::size_t i = 1; i < rises.size(); ++i) {
    EXPECT_NEAR(double(rises[i] - rises[i - 1]), 4685.0, 5.0);
  }
  // The turns are averaged over the four frames, so a retrace cut by the start of the loop is made
  // up by its other part at the end.
  EXPECT_NEAR(double(retraceTurns) / 4.0, 393.0, 30.0);
  EXPECT_TRUE(horizontalToggles);
}

}  // namespace platform_video_bios_test
