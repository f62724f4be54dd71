// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/info_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/display.h"
#include "tests/display/screen_reading.h"
#include "tests/support/rig.h"

namespace display_info_box_test {

using namespace testing_support;
namespace box = display::cga320;

// Checks the information box in the lower right corner: its pixels on screen, the digits stamped
// into the picture kept in the game state, and what InitialState leaves behind. Hole, par, yards
// and handicap come from the map's trailer, the shot count from StrokeDigits. Where a test needs a
// map and a text, it calls InitialState, then FillMap, then SetTrailerText, since the first two
// both overwrite the trailer.
void SetTrailerText(core::GameState& s, const char (&text)[9]) {
  // The parameter type takes only literals of eight characters, and their closing zero is not
  // copied. "124412 7" reads as hole 12, par 4, 412 yards, handicap " 7".
  for (std::size_t i = 0; i < 8; ++i) {
    s.Map[core::trailer::kHoleNumber + i] = static_cast<std::uint8_t>(text[i]);
  }
}

// The box for hole 12, par 4, 412 yards, handicap " 7" and shot " 3", pixel by
// pixel: X colour 0, . colour 1. Rows 32-49 are plain background.
const char* const kExpectedBox[32] = {
    "................................................................................",
    "................................................................................",
    "...X...X...XXX...X.....XXXXX............X......XXX..............................",
    "...X...X..X...X..X.....X...............XX.....X...X.............................",
    "...XXXXX..X...X..X.....XXXXX............X.........X.............................",
    "...X...X..X...X..X.....X................X.......XX..............................",
    "...X...X..X...X..X.....X................X......X................................",
    "...X...X...XXX...XXXX..XXXXX...........XXX....XXXXX.............................",
    "................................................................................",
    "................................................................................",
    "...XXXX....XXX...XXXX.........X..X........X..X......X......XXX....X...X...XXX...",
    "...X...X..X...X..X...X........X..X........X..X.....XX.....X...X....X.X....X..X..",
    "...XXXXX..X...X..XXXX.........XXXXX.......XXXXX.....X.........X.....X.....X...X.",
    "...X......XXXXX..X..X............X...........X......X.......XX......X.....X...X.",
    "...X......X...X..X...X...........X...........X......X......X........X.....X..X..",
    "...X......X...X..X...X...........X...........X.....XXX....XXXXX.....X.....XXX...",
    "................................................................................",
    "................................................................................",
    "...X...X...XXX....XXX...XXXX..................XXXXX.............................",
    "...X...X..X...X..X...X..X...X....................X..............................",
    "...XXXXX..X......X...X..X...X...................X...............................",
    "...X...X..X......XXXXX..XXXX....................X...............................",
    "...X...X..X...X..X...X..X.......................X...............................",
    "...X...X...XXX...X...X..X.......................X...............................",
    "................................................................................",
    "................................................................................",
    "....XXXX..X...X...XXX...XXXXX.................XXXX..............................",
    "...X......X...X..X...X....X.......................X.............................",
    "....XXX...XXXXX..X...X....X....................XXX..............................",
    ".......X..X...X..X...X....X.......................X.............................",
    ".......X..X...X..X...X....X.......................X.............................",
    "...XXXX...X...X...XXX.....X...................XXXX..............................",
};

// Reads one row of the box, counted from its own top, into 80 characters that compare directly
// with kExpectedBox. Colours 2 and 3 become '?', which no expected row contains, so a stray colour
// fails the comparison.
std::string ScreenRow(platform::Pc& pc, int boxRow) {
  std::string row;
  for (int x = 0; x < box::kBoxWidth; ++x) {
    const int colour = PixelAt(pc, box::kBoxScreenX + x, box::kBoxScreenY + boxRow);
    row += colour == 0 ? 'X' : colour == 1 ? '.' : '?';
  }
  return row;
}

// The map is trap, colour 3, and the box uses only colours 0 and 1, so a pixel the box misses or
// one drawn outside it shows up.
TEST(InfoBox, DrawnPixelForPixelAtTheLowerRightCorner) {
  Rig rig;
  display::InitialState(rig.ctx());
  FillMap(rig.state(), 0x62);  // trap: colour 3 everywhere the box does not cover
  SetTrailerText(rig.state(), "124412 7");
  rig.state().StrokeDigits = {' ', '3'};
  display::RenderHole(rig.ctx());
  display::DrawShotCount(rig.ctx());

  for (int r = 0; r < box::kBoxHeight; ++r) {
    // The table has 32 rows, so the test on r also keeps the index inside it; the other 18 rows
    // are 80 pixels of colour 1.
    const std::string expected = r < 32 ? kExpectedBox[r] : std::string(80, '.');
    EXPECT_EQ(ScreenRow(rig.pc(), r), expected) << "box row " << r;
  }
  // Nothing beside or above the box was touched.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Skips the box itself, 80 x 50 pixels from (240, 150) to the screen's last pixel.
      if (x >= 240 && y >= 150) continue;
      ASSERT_EQ(PixelAt(rig.pc(), x, y), 3) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(InfoBox, AnyCharacterButADigitStampsTheBlankGlyph) {
  const box::Glyph& blank = box::DigitGlyph(' ');
  // 0x55 is 01 01 01 01 in bit pairs: four pixels of colour 1, the box's background.
  EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](std::uint8_t b) { return b == 0x55; }));
  // '/' and ':' are the neighbours of '0' and '9' in ASCII, so a digit range one too wide at
  // either end fails here.
  const std::uint8_t others[] = {'A', 'x', '/', ':', 0x00, 0xB1};
  for (const std::uint8_t c : others) {
    box::InfoBoxPicture picture = box::InfoBoxDrawing();
    // The 8 goes in first so that a stamp that ignored the character, leaving the old digit
    // standing, would be noticed.
    box::StampDigit(picture, '8', box::place::kHoleTens);
    box::StampDigit(picture, c, box::place::kHoleTens);
    EXPECT_TRUE(picture == box::InfoBoxDrawing()) << "character " << int{c};
  }
}

// The picture in the game state outlives each drawing call, so a digit remains until something is
// stamped over it. The test compares whole pictures to catch changes at other places too.
TEST(InfoBox, StampsStayUntilTheSamePlaceIsStampedAgain) {
  Rig rig;
  display::InitialState(rig.ctx());
  FillMap(rig.state(), 0x77);
  SetTrailerText(rig.state(), "124412 7");
  rig.state().StrokeDigits = {' ', '9'};
  display::DrawShotCount(rig.ctx());
  // A copy, not a reference: later calls change the state's picture and must not change this one.
  const box::InfoBoxPicture atNine = rig.state().InfoBoxPicture;

  // DrawInfoBox alone restamps the trailer's fields but not the shot.
  display::DrawInfoBox(rig.ctx());
  EXPECT_TRUE(rig.state().InfoBoxPicture == atNine);

  // From 9 to 10 both shot places change, and only those.
  rig.state().StrokeDigits = {'1', '0'};
  display::DrawShotCount(rig.ctx());
  // Starting from the picture at 9 and stamping only the two shot places makes a change to hole,
  // par, yards or handicap fail the comparison.
  box::InfoBoxPicture expected = atNine;
  box::StampDigit(expected, '1', box::place::kShotTens);
  box::StampDigit(expected, '0', box::place::kShotUnits);
  EXPECT_TRUE(rig.state().InfoBoxPicture == expected);
  // Box row 26 is the top glyph row of the shot line. In columns 36 to 51 the 1 has its tip at
  // column 40 and the 0 its top at 47 to 49.
  EXPECT_EQ(ScreenRow(rig.pc(), 26).substr(36, 16), "....X......XXX..");  // top rows of 1, 0
}

// Holds for the build a plain Rig uses; the 640 x 400 build starts with a map of zero bytes
// instead.
TEST(InitialState, WaterMapAndTheStartingTrailer) {
  Rig rig;
  display::InitialState(rig.ctx());
  const core::MapBuffer& map = rig.state().Map;
  EXPECT_TRUE(std::all_of(map.begin(), map.begin() + core::kMapCells,
                          [](std::uint8_t b) { return b == 0x77; }));
  const std::string text(map.begin() + core::kMapCells, map.begin() + core::kMapCells + 8);
  // Hole "1 ", par 4, 400 yards, handicap "1 ": the single digits stand in the tens place with a
  // blank after them.
  EXPECT_EQ(text, "1 44001 ");
  EXPECT_TRUE(std::all_of(map.begin() + core::kMapCells + 8, map.end(),
                          [](std::uint8_t b) { return b == 0; }));
  // The picture is still the bare drawing: InitialState fills the trailer but stamps none of its
  // digits.
  EXPECT_TRUE(rig.state().InfoBoxPicture == box::InfoBoxDrawing());
}

}  // namespace display_info_box_test
