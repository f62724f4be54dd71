// SPDX-License-Identifier: GPL-3.0-or-later
// Which pixel lines of the picture changed, and which columns of each, since the
// back end that shows the screen last looked: it then scans out, scales and sends
// only those, instead of the whole picture to find what differs.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

enum class VideoSegment : std::uint8_t;

// How video memory lies on the picture, as the current mode reads it.
struct MemoryLayout {
  enum class Kind : std::uint8_t {
    Text,           // cells of character and attribute at B800h, `columns` to a row
    FourColour,     // modes 4 and 5: two banks of 80 bytes a line at B800h
    FourColour640,  // mode 9: four banks of 160 bytes a line at B800h and A800h
  };
  Kind kind = Kind::Text;
  int columns = 80;    // text cells to a row
  int cellHeight = 8;  // pixel lines of a text cell
  bool operator==(const MemoryLayout&) const = default;
};

class ChangedLines {
 public:
  // The most pixel lines a picture has (640 x 400, or 25 rows of 16-line cells).
  static constexpr int kMostLines = 400;

  // The columns [left, right) of a line that changed; none when left >= right.
  struct Span {
    std::int16_t left = 0;
    std::int16_t right = 0;
    bool Empty() const { return left >= right; }
  };

  ChangedLines() { MarkAll(); }

  // The mode changed: memory now lies on the picture as `layout` says, and the
  // whole picture is new.
  void SetLayout(const MemoryLayout& layout);
  const MemoryLayout& Layout() const { return layout_; }
  // The picture's size in the current layout.
  int Width() const;
  int Height() const;

  // The byte at `offset` of `segment` changed; bytes the picture does not show
  // (past a bank's lines, the other segment of a text or four-colour mode) mark
  // nothing.
  void MarkByte(VideoSegment segment, std::uint16_t offset);
  // Pixel lines [first, first + count), columns [left, right), clipped to the picture.
  void Mark(int first, int count, int left, int right);
  // Everything: a new mode, palette or background, the picture switched on or off.
  void MarkAll();

  bool Any() const { return any_; }
  bool All() const { return all_; }
  Span Line(int y) const { return lines_[static_cast<std::size_t>(y)]; }

  // The back end has shown what changed.
  void Clear();

 private:
  void MarkLine(int y, int left, int right);

  MemoryLayout layout_;
  std::array<Span, kMostLines> lines_{};
  bool any_ = false;
  bool all_ = false;
};

}  // namespace platform
