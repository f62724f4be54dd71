// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/changed_lines.h"

#include <algorithm>

#include "platform/video_memory.h"

namespace platform {

namespace {

// Four-colour modes: four pixels a byte. Text cells: eight pixels wide.
constexpr int kPixelsPerByte = 4;
constexpr int kCellWidth = 8;
constexpr int kTextRows = 25;

}  // namespace

// Spans recorded under the old layout no longer fit the picture, so everything is marked. The
// layout is stored first because MarkAll takes its width from it.
void ChangedLines::SetLayout(const MemoryLayout& layout) {
  layout_ = layout;
  MarkAll();
}

int ChangedLines::Width() const {
  switch (layout_.kind) {
    case MemoryLayout::Kind::FourColour:
      return 320;
    case MemoryLayout::Kind::FourColour640:
      return 640;
    case MemoryLayout::Kind::Text:
      break;
  }
  return layout_.columns * kCellWidth;
}

int ChangedLines::Height() const {
  switch (layout_.kind) {
    case MemoryLayout::Kind::FourColour:
      return 200;
    case MemoryLayout::Kind::FourColour640:
      return 400;
    case MemoryLayout::Kind::Text:
      break;
  }
  return kTextRows * layout_.cellHeight;
}

// Widens the line's one span to cover both ranges, `right` exclusive: 0 to 4 joined with 316 to
// 320 marks the whole 320. `y` is not checked here, so callers must keep it in range.
void ChangedLines::MarkLine(int y, int left, int right) {
  Span& span = lines_[static_cast<std::size_t>(y)];
  if (span.Empty()) {
    span = Span{static_cast<std::int16_t>(left), static_cast<std::int16_t>(right)};
  } else {
    span.left = std::min(span.left, static_cast<std::int16_t>(left));
    span.right = std::max(span.right, static_cast<std::int16_t>(right));
  }
  any_ = true;
}

void ChangedLines::MarkByte(VideoSegment segment, std::uint16_t offset) {
  if (all_) return;
  const int at = offset % static_cast<int>(kVideoWindowBytes);
  switch (layout_.kind) {
    case MemoryLayout::Kind::FourColour: {
      // Even lines from B800h:0000h, odd ones from 2000h, 80 bytes a line.
      if (segment != VideoSegment::B800) return;
      const int inBank = at % 0x2000;
      // A bank's 100 lines fill 8000 of its 8192 bytes; the rest are not on the screen.
      if (inBank >= 200 / 2 * 80) return;
      const int x = inBank % 80 * kPixelsPerByte;
      MarkLine(inBank / 80 * 2 + at / 0x2000 % 2, x, x + kPixelsPerByte);
      return;
    }
    case MemoryLayout::Kind::FourColour640: {
      // Line y in bank y mod 4: B800h:0000h and 4000h, A800h:0000h and 4000h; 160
      // bytes a line.
      const int inBank = at % 0x4000;
      if (inBank >= 400 / 4 * 160) return;
      const int bank = (segment == VideoSegment::B800 ? 0 : 2) + at / 0x4000;
      const int x = inBank % 160 * kPixelsPerByte;
      MarkLine(inBank / 160 * 4 + bank, x, x + kPixelsPerByte);
      return;
    }
    case MemoryLayout::Kind::Text: {
      if (segment != VideoSegment::B800) return;
      // Two bytes make a cell, and a change to either marks the cell's full width on all its
      // lines.
      const int cell = at / 2;
      if (cell >= layout_.columns * kTextRows) return;
      const int x = cell % layout_.columns * kCellWidth;
      const int first = cell / layout_.columns * layout_.cellHeight;
      for (int y = first; y < first + layout_.cellHeight; ++y) MarkLine(y, x, x + kCellWidth);
      return;
    }
  }
}

void ChangedLines::Mark(int first, int count, int left, int right) {
  if (all_) return;
  left = std::max(left, 0);
  right = std::min(right, Width());
  if (left >= right) return;
  const int last = std::min(first + count, Height());
  for (int y = std::max(first, 0); y < last; ++y) MarkLine(y, left, right);
}

// Once `all_` is set, MarkByte and Mark return at once, as no span could grow further.
void ChangedLines::MarkAll() {
  const auto width = static_cast<std::int16_t>(Width());
  lines_.fill(Span{0, width});
  any_ = true;
  all_ = true;
}

// Dropping `all_` as well lets single marks be recorded again.
void ChangedLines::Clear() {
  lines_.fill(Span{});
  any_ = false;
  all_ = false;
}

}  // namespace platform
