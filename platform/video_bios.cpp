// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video_bios.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kTextRows = 25;
constexpr int kTextPageBytes = 4000;            // 80 x 25 cells of character and attribute
constexpr std::uint8_t kBlankAttribute = 0x07;  // light grey on black

// Mode-control register values the BIOS programs at a mode set: bit 0 80-column
// text, bit 1 graphics, bit 2 black and white, bit 3 picture on, bit 5 blink.
// Mode 9 has no register value of its own here; it is programmed as mode 4.
std::uint8_t ModeControlFor(std::uint8_t mode) {
  // Mode 2 shows how the bits add up: 0x20 blink, 0x08 picture on, 0x04 black and white and 0x01
  // 80 columns make 0x2D.
  switch (mode) {
    case 0:
      return 0x2C;
    case 1:
      return 0x28;
    case 2:
      return 0x2D;
    case 3:
      return 0x29;
    case 5:
      return 0x2E;
    default:
      return 0x2A;  // 4 and 9
  }
}

bool IsOfferedMode(std::uint8_t mode) { return mode <= 5 || mode == 9; }

// A byte of four pixels all of colour `colour`.
std::uint8_t SolidByte(std::uint8_t colour) {
  // 0x55 has a 1 in each two-bit pixel, so colour 2 gives 0xAA and colour 3 gives 0xFF.
  return static_cast<std::uint8_t>((colour & 3) * 0x55);
}

}  // namespace

// Hands over the layout of the initial mode, so that changes marked before the first SetMode are
// measured in the right cells.
VideoBios::VideoBios(VideoMemory& memory, const Font& textFont, double turnSeconds)
    : memory_(memory), textFont_(textFont), timing_(DisplayTimingFor(turnSeconds)) {
  memory_.Changes().SetLayout(Layout());
}

MemoryLayout VideoBios::Layout() const {
  if (mode_ == 9) return {MemoryLayout::Kind::FourColour640, Columns(), CellFont().Height()};
  if (!IsTextMode()) return {MemoryLayout::Kind::FourColour, Columns(), CellFont().Height()};
  return {MemoryLayout::Kind::Text, Columns(), CellFont().Height()};
}

// Rows and columns are inclusive, while Mark takes a first line, a line count and a half-open
// range of pixel columns. Row 2, columns 3 to 4 in a 16-line font become Mark(32, 16, 24, 40).
void VideoBios::MarkCells(int firstRow, int lastRow, int firstCol, int lastCol) {
  const int height = CellFont().Height();
  memory_.Changes().Mark(firstRow * height, (lastRow - firstRow + 1) * height, firstCol * 8,
                         (lastCol + 1) * 8);
}

void VideoBios::MarkCursorCell() {
  if (IsTextMode()) MarkCells(cursor_.row, cursor_.row, cursor_.col, cursor_.col);
}

int VideoBios::Columns() const { return (mode_ <= 1 || mode_ == 4 || mode_ == 5) ? 40 : 80; }

const Font& VideoBios::CellFont() const {
  if (mode_ == 4 || mode_ == 5) return Font8x8();
  // 400 lines over 25 rows need a cell of 16 lines, so the text font serves only if it has that
  // height.
  if (mode_ == 9) return textFont_.Height() == 16 ? textFont_ : Font8x16();
  return textFont_;
}

int VideoBios::PixelWidth() const {
  if (mode_ == 9) return 640;
  if (!IsTextMode()) return 320;
  return Columns() * 8;
}

int VideoBios::PixelHeight() const {
  if (mode_ == 9) return 400;
  if (!IsTextMode()) return 200;
  return kTextRows * CellFont().Height();
}

std::uint8_t* VideoBios::LineBytes(int y) {
  // as_const selects the const overload below; without it this method would call itself. Casting
  // const away is allowed because the constructor takes the memory as non-const.
  return const_cast<std::uint8_t*>(std::as_const(*this).LineBytes(y));
}

const std::uint8_t* VideoBios::LineBytes(int y) const {
  if (mode_ == 9) {
    // Line y in bank y mod 4: banks 0 and 1 at B800h:0000h and 4000h, banks 2 and 3
    // at A800h:0000h and 4000h; 160 bytes per line.
    const int bank = y % 4;
    const auto& window = memory_.Window(bank < 2 ? VideoSegment::B800 : VideoSegment::A800);
    return window.data() + (bank % 2) * 0x4000 + (y / 4) * 160;
  }
  // Even lines from B800h:0000h, odd lines from B800h:2000h; 80 bytes per line.
  return memory_.Window(VideoSegment::B800).data() + (y % 2) * 0x2000 + (y / 2) * 80;
}

void VideoBios::SetMode(std::uint8_t mode) {
  // A mode that is not offered, such as 6, leaves memory, registers and cursor as they were.
  if (!IsOfferedMode(mode)) return;
  // Must come first: IsTextMode and Layout below have to answer for the new mode.
  mode_ = mode;
  auto& b800 = memory_.Window(VideoSegment::B800);
  if (IsTextMode()) {
    for (int i = 0; i < kTextPageBytes; i += 2) {
      b800[i] = ' ';
      b800[i + 1] = kBlankAttribute;
    }
  } else {
    b800.fill(0);
    // Only mode 9 keeps lines in the A800h window as well.
    if (mode == 9) memory_.Window(VideoSegment::A800).fill(0);
  }
  memory_.Touch();
  memory_.Changes().SetLayout(Layout());
  modeControl_ = ModeControlFor(mode);
  background_ = 0;
  palette_ = 1;
  cursorStart_ = 6;  // the underline cursor the BIOS sets with every mode
  cursorEnd_ = 7;
  cursor_ = {};
  ++stateGeneration_;
}

void VideoBios::SetBackground(std::uint8_t colour) {
  // Bits 0-3 the background colour, bit 4 the intensity of colours 1-3.
  background_ = colour & 0x1F;
  ++stateGeneration_;
  // A colour change alters pixels without a byte of video memory being written, so the whole
  // picture has to be marked.
  memory_.Changes().MarkAll();
}

void VideoBios::SelectPalette(std::uint8_t palette) {
  palette_ = palette & 1;
  ++stateGeneration_;
  memory_.Changes().MarkAll();
}

void VideoBios::SetCursor(std::uint8_t row, std::uint8_t col) {
  // Marked before and after the move, since the old cell loses the cursor and the new one gains
  // it.
  MarkCursorCell();
  cursor_ = {row, col};
  MarkCursorCell();
  ++stateGeneration_;
}

void VideoBios::SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
  cursorStart_ = startLine;
  cursorEnd_ = endLine;
  MarkCursorCell();
  ++stateGeneration_;
}

void VideoBios::DrawGlyph(int row, int col, std::uint8_t ch, std::uint8_t colour, bool xorMode) {
  // The cursor can be set outside the screen, so a cell there is ignored instead of reaching
  // memory beyond the picture.
  if (row < 0 || row >= kTextRows || col < 0 || col >= Columns()) return;
  const Font& font = CellFont();
  const std::span<const std::uint8_t> glyph = font.Glyph(ch);
  const int height = font.Height();
  const unsigned c = colour & 3u;
  for (int line = 0; line < height; ++line) {
    // Spread the glyph row's 8 pixels over 16 bits, 2 per pixel, in the colour.
    unsigned pixels = 0;
    for (int px = 0; px < 8; ++px) {
      // Glyph row 0x81 in colour 2 sets 0x8000 for the left pixel and 0x0002 for the right one,
      // giving the bytes 0x80 and 0x02.
      if ((glyph[line] & (0x80u >> px)) != 0) pixels |= c << (14 - 2 * px);
    }
    std::uint8_t* dst = LineBytes(row * height + line) + col * 2;
    auto hi = static_cast<std::uint8_t>(pixels >> 8);
    auto lo = static_cast<std::uint8_t>(pixels);
    // With XOR, drawing the same glyph twice restores what was there; without it, the glyph's
    // empty pixels overwrite the cell with colour 0.
    if (xorMode) {
      hi ^= dst[0];
      lo ^= dst[1];
    }
    // Only the lines whose pixels change are marked: a blank drawn over a blank
    // shows nothing new.
    if (dst[0] != hi || dst[1] != lo) {
      dst[0] = hi;
      dst[1] = lo;
      memory_.Changes().Mark(row * height + line, 1, col * 8, col * 8 + 8);
    }
  }
  memory_.Touch();
}

// As the BIOS does in graphics modes: the cell's pixels, any colour counting as
// ink, compared with the font's shapes. 0 when nothing matches.
std::uint8_t VideoBios::MatchGlyph(int row, int col) const {
  if (row < 0 || row >= kTextRows || col < 0 || col >= Columns()) return 0;
  const Font& font = CellFont();
  const int height = font.Height();
  // One byte per font line, so a graphics font taller than 16 lines would need a larger array.
  std::uint8_t cell[16]{};
  for (int line = 0; line < height; ++line) {
    const std::uint8_t* src = LineBytes(row * height + line) + col * 2;
    const unsigned pixels = (unsigned{src[0]} << 8) | src[1];
    unsigned bits = 0;
    for (int px = 0; px < 8; ++px) {
      if (((pixels >> (14 - 2 * px)) & 3u) != 0) bits |= 0x80u >> px;
    }
    cell[line] = static_cast<std::uint8_t>(bits);
  }
  // Tries printable ASCII in ascending order; the first code whose lines are all equal wins.
  for (int code = 0x20; code <= 0x7E; ++code) {
    const auto glyph = font.Glyph(static_cast<std::uint8_t>(code));
    if (std::equal(glyph.begin(), glyph.end(), cell)) return static_cast<std::uint8_t>(code);
  }
  return 0;
}

void VideoBios::AdvanceCursor() {
  if (cursor_.col + 1 < Columns()) {
    ++cursor_.col;
    return;
  }
  // The column is reset before LineFeed, so a scroll caused by wrapping in a text mode takes its
  // fill attribute from column 0 of the last row.
  cursor_.col = 0;
  LineFeed();
}

void VideoBios::LineFeed() {
  if (cursor_.row + 1 < kTextRows) {
    ++cursor_.row;
    return;
  }
  // Also brings back a cursor that was set below the last row, before its attribute is read.
  cursor_.row = kTextRows - 1;
  // As the BIOS does: text modes fill the new row with the attribute of the cell
  // under the cursor, graphics modes with colour 0.
  const std::uint8_t fill = IsTextMode() ? ReadAttrAtCursor() : 0;
  // Rows 1 to 24 move to 0 to 23 and row 24 is filled; the cursor stays on row 24.
  ScrollUp(1, 0, 0, kTextRows - 1, static_cast<std::uint8_t>(Columns() - 1), fill);
}

void VideoBios::Teletype(std::uint8_t ch, std::uint8_t colour) {
  MarkCursorCell();
  switch (ch) {
    case 0x07:  // bell: the emulated PC has no beep of its own here
      return;
    case 0x08:
      // Backspace only moves the cursor: it erases nothing and stops at column 0.
      if (cursor_.col > 0) --cursor_.col;
      break;
    case 0x0A:
      LineFeed();
      break;
    case 0x0D:
      cursor_.col = 0;
      break;
    default:
      if (IsTextMode()) {
        // Only the character byte is written; the cell keeps its attribute and `colour` has no
        // effect in text modes.
        if (cursor_.row < kTextRows && cursor_.col < Columns()) {
          memory_.Write(VideoSegment::B800, TextCellOffset(cursor_.row, cursor_.col), ch);
        }
      } else {
        // Bit 7 of the colour asks for XOR: 0x83 draws in colour 3, XORed onto the screen.
        DrawGlyph(cursor_.row, cursor_.col, ch, colour, (colour & 0x80) != 0);
      }
      AdvanceCursor();
      break;
  }
  MarkCursorCell();
  ++stateGeneration_;
}

void VideoBios::WriteCharAttr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
  // Works on copies, so the cursor does not move. The run continues on the next row and ends after
  // the last cell of the screen without scrolling; a count of 0 writes nothing.
  int row = cursor_.row;
  int col = cursor_.col;
  auto& b800 = memory_.Window(VideoSegment::B800);
  for (unsigned i = 0; i < count && row < kTextRows && col < Columns(); ++i) {
    if (IsTextMode()) {
      const std::uint16_t at = TextCellOffset(row, col);
      // Compared before the bytes are stored, so that only cells that really change are marked;
      // DrawGlyph does its own marking in graphics modes.
      if (b800[at] != ch || b800[at + 1u] != attr) MarkCells(row, row, col, col);
      b800[at] = ch;
      b800[at + 1u] = attr;
    } else {
      DrawGlyph(row, col, ch, attr, (attr & 0x80) != 0);
    }
    if (++col == Columns()) {
      col = 0;
      ++row;
    }
  }
  memory_.Touch();
}

void VideoBios::WriteChar(std::uint8_t ch, std::uint16_t count, std::uint8_t graphicsColour) {
  if (!IsTextMode()) {
    WriteCharAttr(ch, graphicsColour, count);
    return;
  }
  int row = cursor_.row;
  int col = cursor_.col;
  auto& b800 = memory_.Window(VideoSegment::B800);
  for (unsigned i = 0; i < count && row < kTextRows && col < Columns(); ++i) {
    // The attribute is neither compared nor written, so each cell keeps its colours.
    if (b800[TextCellOffset(row, col)] != ch) MarkCells(row, row, col, col);
    b800[TextCellOffset(row, col)] = ch;
    if (++col == Columns()) {
      col = 0;
      ++row;
    }
  }
  memory_.Touch();
}

std::uint8_t VideoBios::ReadCharAtCursor() const {
  // Graphics memory holds pixels and no character codes, so the character has to be recognised
  // from its shape.
  if (!IsTextMode()) return MatchGlyph(cursor_.row, cursor_.col);
  if (cursor_.row >= kTextRows || cursor_.col >= Columns()) return 0;
  return memory_.Read(VideoSegment::B800, TextCellOffset(cursor_.row, cursor_.col));
}

std::uint8_t VideoBios::ReadAttrAtCursor() const {
  if (!IsTextMode() || cursor_.row >= kTextRows || cursor_.col >= Columns()) return 0;
  return memory_.Read(VideoSegment::B800,
                      static_cast<std::uint16_t>(TextCellOffset(cursor_.row, cursor_.col) + 1));
}

void VideoBios::ScrollUp(std::uint8_t lines, std::uint8_t top, std::uint8_t left,
                         std::uint8_t bottom, std::uint8_t right, std::uint8_t fill) {
  if (!IsTextMode()) {
    ScrollGraphics(lines, top, left, bottom, right, fill);
    return;
  }
  const int lastRow = std::min<int>(bottom, kTextRows - 1);
  const int lastCol = std::min<int>(right, Columns() - 1);
  // A window that is empty after clipping to the screen changes nothing.
  if (top > lastRow || left > lastCol) return;
  const int height = lastRow - top + 1;
  // 0 lines, or at least the window's height, blanks the window. For rows 5 to 10 and 2 lines,
  // rows 5 to 8 take 7 to 10, and 9 and 10 are filled.
  const int shift = (lines == 0 || lines >= height) ? height : lines;
  auto& b800 = memory_.Window(VideoSegment::B800);
  // Top to bottom, because each source row lies below its destination and must be read before it
  // is overwritten.
  for (int row = top; row <= lastRow; ++row) {
    for (int col = left; col <= lastCol; ++col) {
      const std::uint16_t dst = TextCellOffset(row, col);
      if (row + shift <= lastRow) {
        const std::uint16_t src = TextCellOffset(row + shift, col);
        b800[dst] = b800[src];
        b800[dst + 1u] = b800[src + 1u];
      } else {
        b800[dst] = ' ';
        b800[dst + 1u] = fill;
      }
    }
  }
  memory_.Touch();
  MarkCells(top, lastRow, left, lastCol);
}

void VideoBios::ScrollGraphics(std::uint8_t lines, std::uint8_t top, std::uint8_t left,
                               std::uint8_t bottom, std::uint8_t right, std::uint8_t fill) {
  const int lastRow = std::min<int>(bottom, kTextRows - 1);
  const int lastCol = std::min<int>(right, Columns() - 1);
  if (top > lastRow || left > lastCol) return;
  const int cellHeight = CellFont().Height();
  const int height = lastRow - top + 1;
  const int shift = (lines == 0 || lines >= height) ? height : lines;
  const int firstByte = left * 2;  // a cell is 8 pixels, two bytes, on every line
  const int byteCount = (lastCol - left + 1) * 2;
  const std::uint8_t fillByte = SolidByte(fill);
  for (int y = top * cellHeight; y < (lastRow + 1) * cellHeight; ++y) {
    std::uint8_t* dst = LineBytes(y) + firstByte;
    const int fromY = y + shift * cellHeight;
    if (fromY < (lastRow + 1) * cellHeight) {
      const std::uint8_t* src = LineBytes(fromY) + firstByte;
      // `shift` is at least 1, so source and destination are different lines and do not overlap.
      std::copy(src, src + byteCount, dst);
    } else {
      std::fill(dst, dst + byteCount, fillByte);
    }
  }
  memory_.Touch();
  MarkCells(top, lastRow, left, lastCol);
}

std::uint8_t VideoBios::ReadStatus(std::uint64_t nowTurns) const {
  // The status follows from the virtual time alone: each frame starts with the picture and ends
  // with the vertical retrace.
  const std::uint64_t inFrame = nowTurns % timing_.frameTurns;
  std::uint8_t status = 0;
  if (inFrame >= timing_.frameTurns - timing_.verticalRetraceTurns) {
    status |= 0x09;  // vertical retrace, and no picture being drawn
  } else if (inFrame % timing_.lineTurns >= timing_.lineTurns - timing_.horizontalBlankTurns) {
    // Bit 0 alone, at the end of each line: with lines of 10 turns and a blank of 2, turns 8 and 9
    // would report it.
    status |= 0x01;
  }
  return status;
}

void VideoBios::WriteModeControl(std::uint8_t value) {
  // Stores the register only; `mode_`, the memory contents and the layout stay as SetMode left
  // them.
  modeControl_ = value;
  ++stateGeneration_;
  memory_.Changes().MarkAll();
}

}  // namespace platform
