// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/info_box.h"

#include <string_view>

#include "core/forbidden_host_calls.h"

namespace display::cga320 {
namespace {

// The drawings below use X for colour 0 (blue ink) and . for colour 1 (the green
// background); they are turned into the screen's pixel format when compiled.
constexpr std::uint8_t kInk = 0;
constexpr std::uint8_t kBackground = 1;
// The byte 01 01 01 01 in binary: colour 1 in each of its four two-bit pixels.
constexpr std::uint8_t kAllBackground = 0x55;  // four background pixels

// Since the drawings are evaluated while compiling, a mistyped character reaches the throw and
// stops the build instead of giving a wrong pixel.
constexpr std::uint8_t PixelOf(char c) {
  if (c == 'X') return kInk;
  if (c == '.') return kBackground;
  throw "drawings hold only X and .";
}

// Changes one two-bit pixel and keeps the other three of its byte. The leftmost pixel sits in the
// top two bits: x = 5 is byte 1 with shift 4, so ink turns 55h into 45h. The colour must be 0-3,
// or it would spill into neighbouring pixels.
constexpr void SetPixel(std::uint8_t* rowBytes, int x, std::uint8_t colour) {
  const int shift = 6 - 2 * (x % 4);
  std::uint8_t& byte = rowBytes[x / 4];
  byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | (colour << shift));
}

// One label of the box: six rows of pixels with their top-left place in the box.
struct Label {
  int top;
  int left;
  std::array<std::string_view, 6> rows;
};

// Each row must end within the box's 80 columns, as a longer one would run on into the next pixel
// row. PAR's drawing reaches column 31, but its last columns are background, so the par digit
// stamped at column 28 covers no ink.
constexpr std::array<Label, 5> kLabels{{
    // HOLE, rows 2-7
    {2,
     0,
     {
         "...X...X...XXX...X.....XXXXX....",
         "...X...X..X...X..X.....X........",
         "...XXXXX..X...X..X.....XXXXX....",
         "...X...X..X...X..X.....X........",
         "...X...X..X...X..X.....X........",
         "...X...X...XXX...XXXX..XXXXX....",
     }},
    // PAR, rows 10-15
    {10,
     0,
     {
         "...XXXX....XXX...XXXX...........",
         "...X...X..X...X..X...X..........",
         "...XXXXX..X...X..XXXX...........",
         "...X......XXXXX..X..X...........",
         "...X......X...X..X...X..........",
         "...X......X...X..X...X..........",
     }},
    // YD, rows 10-15, columns 64-79
    {10,
     64,
     {
         "..X...X...XXX...",
         "...X.X....X..X..",
         "....X.....X...X.",
         "....X.....X...X.",
         "....X.....X..X..",
         "....X.....XXX...",
     }},
    // HCAP, rows 18-23
    {18,
     0,
     {
         "...X...X...XXX....XXX...XXXX....",
         "...X...X..X...X..X...X..X...X...",
         "...XXXXX..X......X...X..X...X...",
         "...X...X..X......XXXXX..XXXX....",
         "...X...X..X...X..X...X..X.......",
         "...X...X...XXX...X...X..X.......",
     }},
    // SHOT, rows 26-31
    {26,
     0,
     {
         "....XXXX..X...X...XXX...XXXXX...",
         "...X......X...X..X...X....X.....",
         "....XXX...XXXXX..X...X....X.....",
         ".......X..X...X..X...X....X.....",
         ".......X..X...X..X...X....X.....",
         "...XXXX...X...X...XXX.....X.....",
     }},
}};

// The digits 0-9 side by side as drawn, each 8 pixels wide with two blanks between.
constexpr std::array<std::string_view, kGlyphRows> kDigitDrawing{
    "...XXX..  ....X...  ...XXX..  ..XXXX..  ..X..X..  ..XXXXX.  ...XXX..  ..XXXXX.  ...XXX..  "
    "...XXX..",
    "..X...X.  ...XX...  ..X...X.  ......X.  ..X..X..  ..X.....  ..X...X.  .....X..  ..X...X.  "
    "..X...X.",
    "..X...X.  ....X...  ......X.  ...XXX..  ..XXXXX.  ..XXXX..  ..X.....  ....X...  ...XXX..  "
    "...XXXX.",
    "..X...X.  ....X...  ....XX..  ......X.  .....X..  ......X.  ..XXXX..  ....X...  ..X...X.  "
    "......X.",
    "..X...X.  ....X...  ...X....  ......X.  .....X..  ..X...X.  ..X...X.  ....X...  ..X...X.  "
    ".....X..",
    "...XXX..  ...XXX..  ..XXXXX.  ..XXXX..  .....X..  ...XXX..  ...XXX..  ....X...  ...XXX..  "
    "...XX...",
};
// Eight drawn pixels plus the two blanks: digit 3 starts at character 30. The blanks must never be
// read as pixels, because PixelOf rejects them.
constexpr std::size_t kDigitStride = 10;

// Fills the whole box with background first, since the labels cover only part of it, then draws
// each label pixel by pixel.
constexpr InfoBoxPicture BuildBox() {
  InfoBoxPicture box{};
  for (std::uint8_t& b : box) b = kAllBackground;
  for (const Label& label : kLabels) {
    for (int r = 0; r < 6; ++r) {
      const std::string_view row = label.rows[static_cast<std::size_t>(r)];
      // For example, PAR's third row (top 10, r = 2) starts at byte 12 x 20 = 240.
      std::uint8_t* rowBytes = box.data() + (label.top + r) * kBoxBytesPerRow;
      for (std::size_t c = 0; c < row.size(); ++c) {
        SetPixel(rowBytes, label.left + static_cast<int>(c), PixelOf(row[c]));
      }
    }
  }
  return box;
}

using Font = std::array<Glyph, kGlyphCount>;

constexpr Font BuildFont() {
  Font font{};
  for (std::size_t digit = 0; digit < kGlyphCount; ++digit) {
    Glyph& glyph = font[digit];
    for (std::uint8_t& b : glyph) b = kAllBackground;
    // The blank has no drawing: index 10 would read from character 100, past the end of the
    // 98-character rows. It stays plain background.
    if (digit == kBlankGlyph) continue;
    for (int r = 0; r < kGlyphRows; ++r) {
      const std::string_view row = kDigitDrawing[static_cast<std::size_t>(r)];
      for (int c = 0; c < kGlyphWidth; ++c) {
        const char pixel = row[digit * kDigitStride + static_cast<std::size_t>(c)];
        SetPixel(glyph.data() + r * kGlyphBytesPerRow, c, PixelOf(pixel));
      }
    }
  }
  return font;
}

// Both tables are constants, so digits are stamped into a caller's own InfoBoxPicture, never into
// this one.
constexpr InfoBoxPicture kBox = BuildBox();
constexpr Font kFont = BuildFont();

}  // namespace

const InfoBoxPicture& InfoBoxDrawing() { return kBox; }

// The blank glyph makes a space in a field wipe out whatever digit stood there before.
const Glyph& DigitGlyph(std::uint8_t character) {
  if (character >= '0' && character <= '9') return kFont[character - '0'];
  return kFont[kBlankGlyph];
}

// Whole bytes are copied without masking, background included, so a new digit fully replaces the
// old one and no clearing is needed. This is why x must be a multiple of 4; nothing here checks
// it, nor that the glyph fits in the box.
void StampDigit(InfoBoxPicture& box, std::uint8_t character, BoxPlace place) {
  const Glyph& glyph = DigitGlyph(character);
  for (int r = 0; r < kGlyphRows; ++r) {
    // For kYards1 (48, 10) the first row goes to bytes 10 x 20 + 12 = 212 and 213, the last to 312
    // and 313.
    const int at = (place.y + r) * kBoxBytesPerRow + place.x / 4;
    for (int b = 0; b < kGlyphBytesPerRow; ++b) {
      box[static_cast<std::size_t>(at + b)] =
          glyph[static_cast<std::size_t>(r * kGlyphBytesPerRow + b)];
    }
  }
}

}  // namespace display::cga320
