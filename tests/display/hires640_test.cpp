// SPDX-License-Identifier: GPL-3.0-or-later
// The 640 x 400 build's drawing, read back from video memory through the bank
// layout written out again here: map cells as 2 x 2 blocks, the redraw of a group,
// the marker, the information box's text lines, and the screen save with its mode.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "display/display.h"
#include "tests/display/screen_reading.h"
#include "tests/support/frame_buffer.h"
#include "tests/support/rig.h"
#include "tests/support/screen_probe.h"

namespace display_hires640_test {

using testing_support::Cell;
using testing_support::FillMap;
using testing_support::Rig;

Rig Golf640Rig() { return Rig(core::Golf640Profile()); }

int Pixel(Rig& rig, int x, int y) { return video_test::Pixel640(rig.pc().Screen().Memory(), x, y); }

// The four pixels of map cell (x, y): its upper line's left and right, its lower
// line's left and right.
std::array<int, 4> Block(Rig& rig, int x, int y) {
  return {Pixel(rig, 2 * x, 2 * y), Pixel(rig, 2 * x + 1, 2 * y), Pixel(rig, 2 * x, 2 * y + 1),
          Pixel(rig, 2 * x + 1, 2 * y + 1)};
}

using testing_support::FrameBuffer;
FrameBuffer Frame(Rig& rig) { return testing_support::WholeFrameBuffer(rig.pc()); }

// Names each case of a parameterised test by its `name`.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& test) const {
    return test.param.name;
  }
};

struct BlockCase {
  const char* name;
  std::uint8_t code;
  std::array<int, 4> even;  // the block of a cell in an even column
  std::array<int, 4> odd;   // in an odd column
};

class CellBlocks : public ::testing::TestWithParam<BlockCase> {};

// A map of one code shows the same block in every cell; only rough tells even
// columns from odd ones.
TEST_P(CellBlocks, EveryCellOfAMapOfOneCodeShowsTheTablesBlock) {
  const BlockCase& c = GetParam();
  Rig rig = Golf640Rig();
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  FillMap(rig.state(), c.code);
  display::RenderHole(rig.ctx());
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      ASSERT_EQ(Block(rig, x, y), x % 2 == 0 ? c.even : c.odd) << "cell (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CellBlocks,
    ::testing::Values(BlockCase{"Trap", 0x62, {3, 3, 3, 3}, {3, 3, 3, 3}},
                      BlockCase{"Water", 0x77, {0, 0, 0, 0}, {0, 0, 0, 0}},
                      BlockCase{"WaterUnderAMarker", 0xF7, {2, 2, 2, 2}, {2, 2, 2, 2}},
                      BlockCase{"FairwayUnderAMarker", 0xE6, {0, 0, 0, 0}, {0, 0, 0, 0}},
                      BlockCase{"TrapUnderAMarker", 0xE2, {0, 0, 0, 0}, {0, 0, 0, 0}},
                      BlockCase{"Green", 0x67, {1, 1, 1, 1}, {1, 1, 1, 1}},
                      BlockCase{"Tee", 0x65, {1, 1, 1, 1}, {1, 1, 1, 1}},
                      BlockCase{"Pin", 0x70, {2, 2, 2, 2}, {2, 2, 2, 2}},
                      BlockCase{"Rough", 0x72, {2, 1, 1, 1}, {1, 1, 2, 1}},
                      BlockCase{"Fairway", 0x66, {1, 3, 3, 1}, {1, 3, 3, 1}},
                      BlockCase{"OutOfBounds", 0x6F, {2, 1, 1, 2}, {2, 1, 1, 2}},
                      BlockCase{"Tree", 0x74, {2, 1, 1, 2}, {2, 1, 1, 2}},
                      BlockCase{"Zero", 0x00, {1, 1, 1, 1}, {1, 1, 1, 1}},
                      BlockCase{"Slope", 0x08, {3, 3, 3, 3}, {3, 3, 3, 3}},
                      BlockCase{"AnyOtherCode", 0x71, {3, 3, 3, 3}, {3, 3, 3, 3}}),
    CaseName{});

// Codes whose block is one colour: water 0, green 1, pin 2, trap 3.
constexpr std::uint8_t kCodeOfColour[4] = {0x77, 0x67, 0x70, 0x62};

// Every cell's four pixels land in the right banks and halves of their bytes.
TEST(Hires640Render, EveryCellsPixelsLieInTheirBanksLinesAndHalves) {
  Rig rig = Golf640Rig();
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  FillMap(rig.state(), 0);
  std::vector<int> colours(core::kMapCells);
  std::uint32_t seed = 11;
  for (std::size_t i = 0; i < core::kMapCells; ++i) {
    seed = seed * 1664525u + 1013904223u;
    colours[i] = static_cast<int>(seed >> 30);
    rig.state().Map[i] = kCodeOfColour[colours[i]];
  }
  display::RenderHole(rig.ctx());
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int c = colours[Cell(x, y)];
      ASSERT_EQ(Block(rig, x, y), (std::array<int, 4>{c, c, c, c}))
          << "cell (" << x << ", " << y << ")";
    }
  }
}

struct GroupCase {
  const char* name;
  int x, y;
};

class Hires640Redraw : public ::testing::TestWithParam<GroupCase> {};

// A redraw rewrites the group's four cells (four bytes) and nothing else.
TEST_P(Hires640Redraw, ChangesOnlyTheGroupsFourCells) {
  const GroupCase& c = GetParam();
  Rig rig = Golf640Rig();
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  FillMap(rig.state(), 0x66);
  display::RenderHole(rig.ctx());
  const FrameBuffer before = Frame(rig);
  rig.state().Map[Cell(c.x, c.y)] = 0x70;
  display::RedrawCellGroup(rig.ctx(), static_cast<core::MapOffset>(Cell(c.x, c.y)));

  EXPECT_EQ(Block(rig, c.x, c.y), (std::array<int, 4>{2, 2, 2, 2}));
  int changedBytes = 0;
  const FrameBuffer after = Frame(rig);
  for (std::size_t i = 0; i < after.size(); ++i) changedBytes += after[i] != before[i];
  EXPECT_EQ(changedBytes, 2);  // the cell's half of a byte on each of its two lines
  // The group's other cells are redrawn as they were.
  for (int x = c.x & ~3; x < (c.x & ~3) + 4; ++x) {
    if (x != c.x) {
      EXPECT_EQ(Block(rig, x, c.y), (std::array<int, 4>{1, 3, 3, 1})) << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, Hires640Redraw,
    ::testing::Values(GroupCase{"FirstCell", 0, 0}, GroupCase{"OddCellOfRow0", 13, 0},
                      GroupCase{"LastCellOfRow1", 319, 1}, GroupCase{"Middle", 160, 100},
                      GroupCase{"OddRowInTheMiddle", 161, 101}, GroupCase{"BottomRow", 2, 199},
                      GroupCase{"LastCell", 319, 199}),
    CaseName{});

TEST(Hires640Marker, ShowsFiveBackgroundBlocksAndClearingRestoresTheScreen) {
  Rig rig = Golf640Rig();
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  FillMap(rig.state(), 0x66);
  display::RenderHole(rig.ctx());
  const FrameBuffer before = Frame(rig);
  const core::MapOffset ball = 77 * 320 + 201;
  display::SetBallMarker(rig.ctx(), ball);
  for (const auto& [x, y] : {std::pair{200, 77}, {201, 77}, {202, 77}, {201, 76}, {201, 78}}) {
    EXPECT_EQ(Block(rig, x, y), (std::array<int, 4>{0, 0, 0, 0})) << x << ", " << y;
  }
  EXPECT_EQ(Block(rig, 203, 77), (std::array<int, 4>{1, 3, 3, 1}));
  display::ClearBallMarker(rig.ctx(), ball);
  EXPECT_TRUE(Frame(rig) == before);
}

void SetTrailerText(core::GameState& state, const char (&text)[9]) {
  for (std::size_t i = 0; i < 8; ++i) {
    state.Map[core::trailer::kHoleNumber + i] = static_cast<std::uint8_t>(text[i]);
  }
}

// The text a row shows from `column` on, read cell by cell against the 8 x 16 font
// in colour 3 on colour 0 ('?' for a cell that shows no character so).
std::string TextAt(Rig& rig, int row, int column, int count) {
  std::string text;
  for (int col = column; col < column + count; ++col) {
    char shown = '?';
    for (int ch = 0x20; ch < 0x7F && shown == '?'; ++ch) {
      const auto glyph = platform::Font8x16().Glyph(static_cast<std::uint8_t>(ch));
      bool same = true;
      for (int line = 0; line < 16 && same; ++line) {
        for (int px = 0; px < 8 && same; ++px) {
          const int ink = (glyph[line] & (0x80 >> px)) != 0 ? 3 : 0;
          same = Pixel(rig, col * 8 + px, row * 16 + line) == ink;
        }
      }
      if (same) shown = static_cast<char>(ch);
    }
    text += shown;
  }
  return text;
}

TEST(Hires640InfoBox, FiveTextLinesAtColumn60WithTheFieldsAsTheyStand) {
  Rig rig = Golf640Rig();
  display::InitialState(rig.ctx());
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  FillMap(rig.state(), 0x62);  // trap: colour 3, which no text cell shows
  SetTrailerText(rig.state(), "12441211");
  rig.state().StrokeDigits = {' ', '3'};
  display::RenderHole(rig.ctx());
  display::DrawShotCount(rig.ctx());

  EXPECT_EQ(TextAt(rig, 20, 60, 20), " Hole 12            ");
  EXPECT_EQ(TextAt(rig, 21, 60, 20), " Par 4    412 Yards ");
  EXPECT_EQ(TextAt(rig, 22, 60, 20), " Handicap 11        ");
  EXPECT_EQ(TextAt(rig, 23, 60, 20), " Shot  3            ");
  EXPECT_EQ(TextAt(rig, 24, 60, 20), std::string(20, ' '));
  // The last cell is written without moving the cursor: nothing scrolled.
  EXPECT_EQ(rig.pc().Screen().GetCursor(), (platform::CursorPos{24, 79}));
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(Pixel(rig, x, y), 3) << x << ", " << y;
  }
  for (int y = 320; y < 400; ++y) {
    for (int x = 0; x < 480; ++x) ASSERT_EQ(Pixel(rig, x, y), 3) << x << ", " << y;
  }
}

struct BoxCase {
  const char* name;
  char tens, units;
  bool box;
};

class Hires640BoxWithTheHole : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Hires640BoxWithTheHole, IsLeftOutOnTheTitleAndTheRange) {
  const BoxCase& c = GetParam();
  Rig rig = Golf640Rig();
  display::InitialState(rig.ctx());
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  FillMap(rig.state(), 0x62);
  rig.state().Map[core::trailer::kHoleNumber] = static_cast<std::uint8_t>(c.tens);
  rig.state().Map[core::trailer::kHoleNumber + 1] = static_cast<std::uint8_t>(c.units);
  display::RenderHole(rig.ctx());
  EXPECT_EQ(TextAt(rig, 20, 60, 5) == " Hole", c.box);
}

INSTANTIATE_TEST_SUITE_P(Holes, Hires640BoxWithTheHole,
                         ::testing::Values(BoxCase{"Title", '0', '0', false},
                                           BoxCase{"Range", '9', '9', false},
                                           BoxCase{"Hole1", ' ', '1', true},
                                           BoxCase{"Hole18", '1', '8', true},
                                           BoxCase{"Hole09", '0', '9', true}),
                         CaseName{});

// Before any hole file loads the map holds zero bytes, picture and trailer.
TEST(Hires640InitialState, TheMapIsZeroAndTheBoxLinesHoldTheirLabels) {
  Rig rig = Golf640Rig();
  rig.state().Map.fill(0x5A);
  display::InitialState(rig.ctx());
  for (const std::uint8_t b : rig.state().Map) ASSERT_EQ(b, 0);
  EXPECT_EQ(std::string(rig.state().InfoLines[1].begin(), rig.state().InfoLines[1].end()),
            " Par          Yards ");
}

struct SaveCase {
  const char* name;
  std::uint8_t mode;     // where the screen is saved
  std::uint8_t palette;  // held in the palette memory
};

class Hires640ScreenSave : public ::testing::TestWithParam<SaveCase> {};

// The restore sets the mode it was saved in, background 1 and the remembered
// palette, and brings back both windows and the cursor.
TEST_P(Hires640ScreenSave, RestoreSetsTheSavedModeAndGivesBackTheWholeFrameBuffer) {
  const SaveCase& c = GetParam();
  Rig rig = Golf640Rig();
  rig.pc().SetVideoMode(c.mode);
  rig.state().PaletteMemory = c.palette;
  std::uint32_t seed = 5;
  for (const auto segment : {platform::VideoSegment::B800, platform::VideoSegment::A800}) {
    for (std::uint32_t i = 0; i < platform::kVideoWindowBytes; ++i) {
      seed = seed * 1664525u + 1013904223u;
      rig.pc().PokeVideo(segment, static_cast<std::uint16_t>(i),
                         static_cast<std::uint8_t>(seed >> 24));
    }
  }
  rig.pc().SetCursor(12, 34);
  const FrameBuffer picture = Frame(rig);

  display::SaveScreen(rig.ctx());
  rig.pc().SetVideoMode(3);
  display::WriteTextPage(rig.ctx(), std::string(1999, 'x') + "$", 0x1B);
  rig.pc().SetCursor(24, 79);
  display::RestoreGraphicsScreen(rig.ctx());

  EXPECT_EQ(rig.state().SavedVideoMode, c.mode);
  EXPECT_EQ(rig.pc().Screen().GetMode(), c.mode);
  EXPECT_EQ(rig.pc().Screen().Background(), 1);
  EXPECT_EQ(rig.pc().Screen().Palette(), c.palette);
  EXPECT_TRUE(Frame(rig) == picture);
  EXPECT_EQ(rig.pc().Screen().GetCursor(), (platform::CursorPos{12, 34}));
}

INSTANTIATE_TEST_SUITE_P(Modes, Hires640ScreenSave,
                         ::testing::Values(SaveCase{"PlayInMode9", 9, 0},
                                           SaveCase{"TitleInMode9", 9, 1},
                                           SaveCase{"CardInMode4", 4, 0}),
                         CaseName{});

}  // namespace display_hires640_test
