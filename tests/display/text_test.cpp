// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "platform/font.h"
#include "tests/display/screen_reading.h"
#include "tests/support/rig.h"

namespace display_text_test {

using namespace testing_support;

// The colours of text cell (row, col) of the 40 x 25 grid, checked against the
// glyph: ink pixels in `ink`, the rest colour 0.
void ExpectGlyph(platform::Pc& pc, int row, int col, std::uint8_t ch, int ink) {
  const auto glyph = platform::Font8x8().Glyph(ch);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a glyph byte is its leftmost pixel, so x = 0 shifts by 7 and x = 7 by 0.
      const bool set = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
      ASSERT_EQ(PixelAt(pc, col * 8 + x, row * 8 + y), set ? ink : 0)
          << "'" << ch << "' at (" << row << ", " << col << "), pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(PrintAt, BitSevenPrintsTheCharacterInColourTwo) {
  const struct {
    std::vector<std::uint8_t> text;
    std::uint8_t row, col;
    // One colour per byte of `text`: 0xC1 is 0x41 with bit 7 set, so the first two cases share a
    // glyph and differ only in ink, 2 against 3.
    std::vector<int> inks;
  } cases[] = {
      {{0xC1}, 3, 5, {2}},
      {{0x41}, 3, 5, {3}},
      {{'S', 0xC3, 0xAD, 'o'}, 24, 0, {3, 2, 2, 3}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.pc().SetVideoMode(4);
    display::PrintAt(rig.ctx(), c.text, c.row, c.col);
    for (std::size_t i = 0; i < c.text.size(); ++i) {
      // The mask drops the colour bit before the font lookup: 0xC3 is checked against glyph 0x43,
      // 'C'.
      ExpectGlyph(rig.pc(), c.row, c.col + static_cast<int>(i),
                  static_cast<std::uint8_t>(c.text[i] & 0x7F), c.inks[i]);
    }
    // The cursor rests one cell past the text: four bytes from column 0 leave it at column 4.
    EXPECT_EQ(rig.pc().GetCursor(),
              (platform::CursorPos{c.row, static_cast<std::uint8_t>(c.col + c.text.size())}));
  }
}

TEST(PrintAt, RunsOnToTheNextRowAfterTheLastColumn) {
  Rig rig;
  rig.pc().SetVideoMode(4);
  display::PrintAt(rig.ctx(), std::string_view("XY"), 2, 39);
  ExpectGlyph(rig.pc(), 2, 39, 'X', 3);
  ExpectGlyph(rig.pc(), 3, 0, 'Y', 3);
}

TEST(WriteTextPage, WritesUpToTheDollarWithTheAttributeAndSwitchesThePictureBackOn) {
  Rig rig;
  rig.pc().SetVideoMode(3);
  const auto& mem = rig.pc().Screen().Memory();
  // "Golf" fills bytes 0 to 7, two per cell, so byte 8 starts the first cell that must survive; it
  // has to be read before the write.
  const std::uint8_t cellAfter = mem.Read(platform::VideoSegment::B800, 8);
  display::WriteTextPage(rig.ctx(), "Golf$never", 0x1B);
  const std::string expected = "Golf";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(mem.Read(platform::VideoSegment::B800, static_cast<std::uint16_t>(2 * i)),
              expected[i]);
    EXPECT_EQ(mem.Read(platform::VideoSegment::B800, static_cast<std::uint16_t>(2 * i + 1)), 0x1B);
  }
  EXPECT_EQ(mem.Read(platform::VideoSegment::B800, 8), cellAfter);
  // Bit 3 (0x08) of the CGA mode control register enables the picture, and 0x2D has it set.
  EXPECT_EQ(rig.pc().Screen().ModeControl(), 0x2D);
}

TEST(WriteTextPage, NeverWritesPastThePagesLastCell) {
  Rig rig;
  rig.pc().SetVideoMode(3);
  const VideoSnapshot before = Snapshot(rig.pc());
  // 2100 characters overrun the 80 x 25 = 2000 cells by 100, and with no '$' among them only the
  // page's end can stop the writing.
  display::WriteTextPage(rig.ctx(), std::string(2100, '#'), 0x1B);
  const VideoSnapshot after = Snapshot(rig.pc());
  // Cell 1999 is the last: its character is at 2 x 1999 = 3998, its attribute at 3999.
  EXPECT_EQ(after[3998], '#');
  EXPECT_EQ(after[3999], 0x1B);
  EXPECT_TRUE(std::equal(after.begin() + 4000, after.end(), before.begin() + 4000));
}

}  // namespace display_text_test
