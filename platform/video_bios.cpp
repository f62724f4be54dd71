#include "platform/video_bios.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kTextRows = 25;
constexpr std::uint16_t kTextPageBytes = 4000;

bool IsTextModeNumber(std::uint8_t mode) { return mode <= 3 || mode == 7; }

}  // namespace

VideoBios::VideoBios(VideoMemory& memory, const Font& textFont)
    : memory_(memory), textFont_(textFont) {}

int VideoBios::Columns() const {
  switch (mode_) {
    case 0:
    case 1:
    case 4:
    case 5:
      return 40;
    default:
      return 80;
  }
}

const Font& VideoBios::CellFont() const {
  if (mode_ == 4 || mode_ == 5 || mode_ == 6) return Font8x8();
  return textFont_;
}

void VideoBios::SetMode(std::uint8_t mode) {
  mode_ = mode;
  if (IsTextModeNumber(mode)) {
    for (std::uint16_t i = 0; i < kTextPageBytes; i += 2) {
      memory_.Window(VideoSegment::B800)[i] = ' ';
      memory_.Window(VideoSegment::B800)[i + 1] = 0x07;
    }
  } else {
    memory_.Window(VideoSegment::B800).fill(0);
    memory_.Window(VideoSegment::A800).fill(0);
  }
  memory_.Touch();
  switch (mode) {
    case 2: modeControl_ = 0x2D; break;
    case 3: modeControl_ = 0x29; break;
    case 4: modeControl_ = 0x2A; break;
    default: modeControl_ = 0x0A; break;
  }
  background_ = 0;
  palette_ = 1;
  cursor_ = {};
  ++stateGeneration_;
}

void VideoBios::SetBackground(std::uint8_t colour) {
  background_ = colour & 0x1F;
  ++stateGeneration_;
}

void VideoBios::SelectPalette(std::uint8_t palette) {
  palette_ = palette & 1;
  ++stateGeneration_;
}

void VideoBios::SetCursor(std::uint8_t row, std::uint8_t col) {
  cursor_ = {row, col};
  ++stateGeneration_;
}

void VideoBios::SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
  cursorStart_ = startLine;
  cursorEnd_ = endLine;
  ++stateGeneration_;
}

void VideoBios::DrawGlyph(int row, int col, std::uint8_t ch, std::uint8_t colour, bool xorMode) {
  if (row < 0 || row >= kTextRows || col < 0 || col >= Columns()) return;
  const Font& font = CellFont();
  const std::span<const std::uint8_t> glyph = font.Glyph(ch);
  const int height = font.Height();
  const std::uint8_t c = colour & 3;
  for (int line = 0; line < height; ++line) {
    const std::uint8_t bits = glyph[line];
    std::uint16_t word = 0;
    for (int px = 0; px < 8; ++px) {
      if (bits & (0x80 >> px)) word = std::uint16_t(word | (c << (14 - 2 * px)));
    }
    const int y = row * height + line;
    VideoSegment seg = VideoSegment::B800;
    int offset = 0;
    if (mode_ == 9) {
      seg = (y % 4) >= 2 ? VideoSegment::A800 : VideoSegment::B800;
      offset = ((y % 4) % 2) * 0x4000 + (y / 4) * 160 + col * 2;
    } else {
      offset = (y % 2) * 0x2000 + (y / 2) * 80 + col * 2;
    }
    auto& w = memory_.Window(seg);
    const std::uint8_t hi = std::uint8_t(word >> 8);
    const std::uint8_t lo = std::uint8_t(word & 0xFF);
    if (xorMode) {
      w[offset] ^= hi;
      w[offset + 1] ^= lo;
    } else {
      w[offset] = hi;
      w[offset + 1] = lo;
    }
  }
  memory_.Touch();
}

void VideoBios::AdvanceCursor() {
  ++cursor_.col;
  if (cursor_.col >= Columns()) {
    cursor_.col = 0;
    LineFeed();
  }
}

void VideoBios::LineFeed() {
  if (cursor_.row + 1 < kTextRows) {
    ++cursor_.row;
    return;
  }
  const std::uint8_t right = std::uint8_t(Columns() - 1);
  if (IsTextMode()) {
    const std::uint8_t attr = ReadAttrAtCursor();
    ScrollUp(1, 0, 0, kTextRows - 1, right, attr);
  } else {
    ScrollUp(1, 0, 0, kTextRows - 1, right, 0);
  }
}

void VideoBios::Teletype(std::uint8_t ch, std::uint8_t colour) {
  switch (ch) {
    case 7:
      return;
    case 8:
      if (cursor_.col > 0) --cursor_.col;
      break;
    case 10:
      LineFeed();
      break;
    case 13:
      cursor_.col = 0;
      break;
    default:
      if (IsTextMode()) {
        const std::uint16_t at = std::uint16_t((cursor_.row * Columns() + cursor_.col) * 2);
        memory_.Write(VideoSegment::B800, at, ch);
      } else {
        DrawGlyph(cursor_.row, cursor_.col, ch, colour, false);
      }
      AdvanceCursor();
      break;
  }
  ++stateGeneration_;
}

void VideoBios::WriteCharAttr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
  int row = cursor_.row;
  int col = cursor_.col;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (row >= kTextRows) break;
    if (IsTextMode()) {
      const std::uint16_t at = std::uint16_t((row * Columns() + col) * 2);
      memory_.Write(VideoSegment::B800, at, ch);
      memory_.Write(VideoSegment::B800, std::uint16_t(at + 1), attr);
    } else {
      DrawGlyph(row, col, ch, attr, (attr & 0x80) != 0);
    }
    if (++col >= Columns()) {
      col = 0;
      ++row;
    }
  }
}

void VideoBios::WriteChar(std::uint8_t ch, std::uint16_t count, std::uint8_t graphicsColour) {
  if (!IsTextMode()) {
    WriteCharAttr(ch, graphicsColour, count);
    return;
  }
  int row = cursor_.row;
  int col = cursor_.col;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (row >= kTextRows) break;
    memory_.Write(VideoSegment::B800, std::uint16_t((row * Columns() + col) * 2), ch);
    if (++col >= Columns()) {
      col = 0;
      ++row;
    }
  }
}

std::uint8_t VideoBios::ReadCharAtCursor() const {
  if (!IsTextMode()) return 0;
  return memory_.Read(VideoSegment::B800, std::uint16_t((cursor_.row * Columns() + cursor_.col) * 2));
}

std::uint8_t VideoBios::ReadAttrAtCursor() const {
  if (!IsTextMode()) return 0;
  return memory_.Read(VideoSegment::B800,
                      std::uint16_t((cursor_.row * Columns() + cursor_.col) * 2 + 1));
}

void VideoBios::ScrollUp(std::uint8_t lines, std::uint8_t top, std::uint8_t left,
                         std::uint8_t bottom, std::uint8_t right, std::uint8_t fill) {
  if (!IsTextMode()) {
    ScrollGraphics(lines, top, left, bottom, right, fill);
    return;
  }
  const int cols = Columns();
  const int b = std::min<int>(bottom, kTextRows - 1);
  const int r = std::min<int>(right, cols - 1);
  if (top > b || left > r) return;
  const int height = b - top + 1;
  const int n = (lines == 0 || lines >= height) ? height : lines;
  auto& w = memory_.Window(VideoSegment::B800);
  for (int row = top; row <= b; ++row) {
    for (int col = left; col <= r; ++col) {
      const int dst = (row * cols + col) * 2;
      if (row + n <= b) {
        const int src = ((row + n) * cols + col) * 2;
        w[dst] = w[src];
        w[dst + 1] = w[src + 1];
      } else {
        w[dst] = ' ';
        w[dst + 1] = fill;
      }
    }
  }
  memory_.Touch();
}

void VideoBios::ScrollGraphics(std::uint8_t lines, std::uint8_t top, std::uint8_t left,
                               std::uint8_t bottom, std::uint8_t right, std::uint8_t fill) {
  const int cols = Columns();
  const int b = std::min<int>(bottom, kTextRows - 1);
  const int r = std::min<int>(right, cols - 1);
  if (top > b || left > r) return;
  const int cellHeight = CellFont().Height();
  const int height = b - top + 1;
  const int n = (lines == 0 || lines >= height) ? height : lines;
  const int bytesPerCell = 2;
  const std::uint8_t c = fill & 3;
  const std::uint8_t fillByte = std::uint8_t(c * 0x55);
  auto locate = [&](int y, int col) -> std::uint8_t* {
    if (mode_ == 9) {
      auto& w = memory_.Window((y % 4) >= 2 ? VideoSegment::A800 : VideoSegment::B800);
      return &w[((y % 4) % 2) * 0x4000 + (y / 4) * 160 + col * bytesPerCell];
    }
    auto& w = memory_.Window(VideoSegment::B800);
    return &w[(y % 2) * 0x2000 + (y / 2) * 80 + col * bytesPerCell];
  };
  const int width = (r - left + 1) * bytesPerCell;
  for (int row = top; row <= b; ++row) {
    for (int line = 0; line < cellHeight; ++line) {
      const int y = row * cellHeight + line;
      std::uint8_t* dst = locate(y, left);
      if (row + n <= b) {
        const std::uint8_t* src = locate(y + n * cellHeight, left);
        std::copy(src, src + width, dst);
      } else {
        std::fill(dst, dst + width, fillByte);
      }
    }
  }
  memory_.Touch();
}

std::uint8_t VideoBios::ReadStatus(std::uint64_t nowTurns) const {
  constexpr std::uint64_t kFrameTurns = 4685;
  constexpr std::uint64_t kRetraceTurns = 393;
  std::uint8_t status = 0;
  if (nowTurns % kFrameTurns >= kFrameTurns - kRetraceTurns) status |= 0x08 | 0x01;
  if ((nowTurns & 1) != 0) status |= 0x01;
  return status;
}

void VideoBios::WriteModeControl(std::uint8_t value) {
  modeControl_ = value;
  ++stateGeneration_;
}

}  // namespace platform
