// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the picture's changed lines: each byte of video memory lands on the
// line and columns the mode shows it at, bytes the picture does not show mark
// nothing, and what changes the whole picture marks all of it.
#include "platform/changed_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/font.h"
#include "platform/video_bios.h"
#include "platform/video_memory.h"

namespace platform_changed_lines_test {

using platform::ChangedLines;
using platform::VideoBios;
using platform::VideoMemory;
using platform::VideoSegment;

// A run of neighbouring lines marked over the same columns, in pixels of the picture. A text cell
// thus reads as one entry, {0, 8, 0, 8}, instead of eight.
struct Marked {
  int first, count, left, right;  // lines [first, first + count), columns [left, right)
};

struct WriteCase {
  const char* name;
  std::uint8_t mode;
  bool tallFont;  // the 8 x 16 text font
  VideoSegment segment;
  std::uint16_t offset;
  std::vector<Marked> marked;  // nothing when empty
};

// Every line the record holds, as runs of lines with the same columns.
std::vector<Marked> Runs(const ChangedLines& changes, int height) {
  std::vector<Marked> runs;
  for (int y = 0; y < height; ++y) {
    const ChangedLines::Span span = changes.Line(y);
    // A skipped line also ends the run, since the next marked line no longer follows directly on
    // the last one counted.
    if (span.Empty()) continue;
    // The line joins the run only if it comes right after it and has the same left and right;
    // otherwise it starts a new one.
    if (!runs.empty() && runs.back().first + runs.back().count == y &&
        runs.back().left == span.left && runs.back().right == span.right) {
      ++runs.back().count;
    } else {
      runs.push_back({y, 1, span.left, span.right});
    }
  }
  return runs;
}

class ChangedLinesWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ChangedLinesWrites, MarkTheLineAndColumnsTheByteIsShownAt) {
  const WriteCase& c = GetParam();
  VideoMemory memory;
  VideoBios bios(memory, c.tallFont ? platform::Font8x16() : platform::Font8x8());
  bios.SetMode(c.mode);
  EXPECT_TRUE(memory.Changes().All()) << "a new mode is a new picture";
  // The mode set has marked everything, which would hide what the single write marks.
  memory.Changes().Clear();
  // The value has to differ from what the mode set left in that byte, because writing an equal
  // byte marks nothing.
  memory.Write(c.segment, c.offset, 0x5A);
  EXPECT_FALSE(memory.Changes().All());
  EXPECT_EQ(memory.Changes().Any(), !c.marked.empty());
  // Reads the record to its full height rather than the mode's, so a mark below the picture would
  // be found as well.
  const std::vector<Marked> runs = Runs(memory.Changes(), ChangedLines::kMostLines);
  // Stops the test on a wrong number of runs, before the loop indexes both lists.
  ASSERT_EQ(runs.size(), c.marked.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, c.marked[i].first);
    EXPECT_EQ(runs[i].count, c.marked[i].count);
    EXPECT_EQ(runs[i].left, c.marked[i].left);
    EXPECT_EQ(runs[i].right, c.marked[i].right);
  }

  memory.Changes().Clear();
  memory.Write(c.segment, c.offset, 0x5A);
  EXPECT_FALSE(memory.Changes().Any()) << "the same byte again changes nothing";
}

constexpr auto B800 = VideoSegment::B800;
constexpr auto A800 = VideoSegment::A800;

INSTANTIATE_TEST_SUITE_P(
    Modes, ChangedLinesWrites,
    ::testing::Values(
        // Modes 4 and 5: even lines at B800h:0000h, odd ones at 2000h, 80 bytes a line.
        WriteCase{"FourColourFirstByte", 4, false, B800, 0x0000, {{0, 1, 0, 4}}},
        WriteCase{"FourColourLineEnd", 4, false, B800, 0x004F, {{0, 1, 316, 320}}},
        WriteCase{"FourColourNextEvenLine", 5, false, B800, 0x0050, {{2, 1, 0, 4}}},
        WriteCase{"FourColourOddBank", 4, false, B800, 0x2000, {{1, 1, 0, 4}}},
        WriteCase{"FourColourLastByte", 4, false, B800, 0x3F3F, {{199, 1, 316, 320}}},
        WriteCase{"FourColourPastTheEvenLines", 4, false, B800, 0x1F40, {}},
        WriteCase{"FourColourOtherSegment", 4, false, A800, 0x0000, {}},
        // Mode 9: line y in bank y mod 4, B800h:0000h and 4000h, A800h:0000h and
        // 4000h, 160 bytes a line.
        WriteCase{"Hires640Bank0", 9, true, B800, 0x0000, {{0, 1, 0, 4}}},
        WriteCase{"Hires640Bank1", 9, true, B800, 0x4000, {{1, 1, 0, 4}}},
        WriteCase{"Hires640Bank2", 9, true, A800, 0x0000, {{2, 1, 0, 4}}},
        WriteCase{"Hires640Bank3", 9, true, A800, 0x4000, {{3, 1, 0, 4}}},
        WriteCase{"Hires640LineEnd", 9, true, B800, 0x009F, {{0, 1, 636, 640}}},
        WriteCase{"Hires640NextLineOfTheBank", 9, true, B800, 0x00A0, {{4, 1, 0, 4}}},
        WriteCase{"Hires640LastByte", 9, true, A800, 0x7E7F, {{399, 1, 636, 640}}},
        WriteCase{"Hires640PastTheBanksLines", 9, true, B800, 0x3E80, {}},
        // Text: a cell's character or attribute marks its eight (or sixteen) lines.
        WriteCase{"TextCharacter", 3, false, B800, 0x0000, {{0, 8, 0, 8}}},
        WriteCase{"TextAttribute", 3, false, B800, 0x0001, {{0, 8, 0, 8}}},
        WriteCase{"TextRowEnd", 3, false, B800, 0x009F, {{0, 8, 632, 640}}},
        WriteCase{"TextNextRow", 3, false, B800, 0x00A0, {{8, 8, 0, 8}}},
        WriteCase{"TextTallFontLastCell", 3, true, B800, 0x0F9F, {{384, 16, 632, 640}}},
        WriteCase{"TextPastThePage", 3, false, B800, 0x0FA0, {}},
        WriteCase{"Text40Columns", 1, false, B800, 0x004F, {{0, 8, 312, 320}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ChangedLines, WhatChangesTheWholePictureMarksAllOfIt) {
  VideoMemory memory;
  VideoBios bios(memory, platform::Font8x8());
  bios.SetMode(4);
  // Clears the record before each change, so every one has to mark the whole picture by itself and
  // not lean on the one before.
  const auto marksAll = [&](const char* what, auto change) {
    memory.Changes().Clear();
    change();
    EXPECT_TRUE(memory.Changes().All()) << what;
    // A single run means the marked lines are joined and share the same columns.
    EXPECT_EQ(Runs(memory.Changes(), 200).size(), 1u) << what;
  };
  // Mode 4 is already set; setting it again still counts as a new picture.
  marksAll("mode", [&] { bios.SetMode(4); });
  marksAll("palette", [&] { bios.SelectPalette(0); });
  marksAll("background", [&] { bios.SetBackground(1); });
  marksAll("picture off", [&] { bios.WriteModeControl(0x22); });
  marksAll("memory cleared", [&] { memory.Clear(); });
}

TEST(ChangedLines, TheBiosMarksWhatItDraws) {
  VideoMemory memory;
  VideoBios bios(memory, platform::Font8x8());
  bios.SetMode(4);
  memory.Changes().Clear();
  bios.SetCursor(3, 39);
  EXPECT_FALSE(memory.Changes().Any()) << "no cursor is shown in a graphics mode";
  bios.WriteCharAttr('A', 2, 1);
  EXPECT_EQ(Runs(memory.Changes(), 200).size(), 1u);
  EXPECT_EQ(Runs(memory.Changes(), 200)[0].first, 24);
  EXPECT_EQ(Runs(memory.Changes(), 200)[0].count, 7) << "the glyph's blank last line is as it was";
  EXPECT_EQ(Runs(memory.Changes(), 200)[0].left, 312);
  EXPECT_EQ(Runs(memory.Changes(), 200)[0].right, 320);
  memory.Changes().Clear();
  // Drawing leaves the cursor in place, so this falls on the same cell; on any other it would mark
  // new lines.
  bios.WriteCharAttr('A', 2, 1);
  EXPECT_FALSE(memory.Changes().Any()) << "the same glyph again shows nothing new";
  // A blank still changes the picture here, because it wipes the glyph's pixels.
  bios.WriteCharAttr(' ', 2, 1);
  EXPECT_TRUE(memory.Changes().Any());

  // Text mode shows the cursor, so from here on moving it is itself a change.
  bios.SetMode(3);
  memory.Changes().Clear();
  bios.SetCursor(2, 5);
  // The mode set leaves the cursor at row 0, column 0, so the move marks that cell and the one at
  // row 2, column 5: lines from 2 x 8 = 16, columns from 5 x 8 = 40.
  const std::vector<Marked> runs = Runs(memory.Changes(), 200);
  ASSERT_EQ(runs.size(), 2u) << "the cursor's old cell and its new one";
  EXPECT_EQ(runs[0].first, 0);
  EXPECT_EQ(runs[0].left, 0);
  EXPECT_EQ(runs[1].first, 16);
  EXPECT_EQ(runs[1].left, 40);
  EXPECT_EQ(runs[1].right, 48);
  // Puts the three cells on the screen first; the record is cleared afterwards so that only the
  // repeats are judged.
  bios.WriteCharAttr('x', 0x1E, 3);
  memory.Changes().Clear();
  bios.WriteCharAttr('x', 0x1E, 3);
  // Takes no attribute and keeps the one in each cell, so after the call above neither byte of the
  // three cells changes.
  bios.WriteChar('x', 3);
  EXPECT_FALSE(memory.Changes().Any()) << "the same cells again show nothing new";
}

}  // namespace platform_changed_lines_test
