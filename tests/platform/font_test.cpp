// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace platform_font_test {

using platform::Font;

// Checks two bitmap fonts, one with 8-line cells and one with 16-line cells, glyph by glyph. The
// tests walk one table, fetch a font through its stored function and copy glyphs into vectors, so
// that whole shapes compare with ==. The table holds functions and not fonts, so no font is
// fetched while the table is set up.
struct FontCase {
  const char* name;
  const Font& (*font)();
  int height;
};

const FontCase kFonts[] = {
    {"8x8", &platform::Font8x8, 8},
    {"8x16", &platform::Font8x16, 16},
};

// The code is an int so that loops can count and compare codes without wrapping; the cast narrows
// it for the lookup.
std::vector<std::uint8_t> Rows(const Font& font, int code) {
  const auto glyph = font.Glyph(static_cast<std::uint8_t>(code));
  return {glyph.begin(), glyph.end()};
}

bool HasInk(const std::vector<std::uint8_t>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r != 0; });
}

TEST(Font, EveryPrintableCharacterHasItsOwnShape) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    const Font& font = c.font();
    ASSERT_EQ(font.Height(), c.height);
    const auto box = Rows(font, 0x01);
    EXPECT_FALSE(HasInk(Rows(font, ' ')));
    for (int code = 0x20; code <= 0x7E; ++code) {
      const auto rows = Rows(font, code);
      ASSERT_EQ(rows.size(), std::size_t(c.height)) << code;
      EXPECT_NE(rows, box) << "code " << code << " draws as the box";
      if (code != ' ') {
        EXPECT_TRUE(HasInk(rows)) << code;
      }
      // Looking back at lower codes tries a pair once: 95 codes give 95 * 94 / 2 = 4465 pairs a
      // font.
      for (int other = 0x20; other < code; ++other) {
        EXPECT_NE(rows, Rows(font, other)) << "codes " << other << " and " << code;
      }
    }
  }
}

// Column 7 is the gap between neighbouring characters: letters and digits never
// touch their right-hand neighbour.
TEST(Font, LettersAndDigitsLeaveTheLastColumnBlank) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    for (int code = 0x20; code <= 0x7E; ++code) {
      const bool alnum = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                         (code >= 'a' && code <= 'z');
      if (!alnum) continue;
      for (const std::uint8_t row : Rows(c.font(), code)) EXPECT_EQ(row & 0x01, 0) << code;
    }
  }
}

TEST(Font, MarkerIsAThickBarAtTheFootOfTheCell) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    const auto rows = Rows(c.font(), 0x16);
    // The product comes first because 3 / 8 alone is 0 in integers. A 16-line cell gives 48 / 8 =
    // 6, rows 10 to 15.
    const int barRows = c.height * 3 / 8;  // rows 5-7 of an 8-line cell
    for (int r = 0; r < c.height; ++r) {
      EXPECT_EQ(rows[r], r >= c.height - barRows ? 0xFF : 0x00) << "row " << r;
    }
  }
}

TEST(Font, OtherCodesDrawAsOneBoxOutline) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    const Font& font = c.font();
    const auto box = Rows(font, 0x00);
    // An outline: some row of ink with paper inside it, between full-width edges.
    EXPECT_TRUE(std::count(box.begin(), box.end(), 0xFE) >= 2);
    // 0x82 is 10000010, ink in columns 0 and 6 with column 7 left blank, as in the 0xFE edges.
    EXPECT_TRUE(std::count(box.begin(), box.end(), 0x82) >= 4);
    // 0x15 and 0x17 lie on either side of the marker 0x16, 0x1F and 0x7F on either side of the
    // printable range.
    for (const int code : {0x01, 0x07, 0x15, 0x17, 0x1F, 0x7F, 0x80, 0xB0, 0xDB, 0xFF}) {
      EXPECT_EQ(Rows(font, code), box) << code;
    }
  }
}

}  // namespace platform_font_test
