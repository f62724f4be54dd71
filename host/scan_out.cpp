// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/scan_out.h"

#include <algorithm>
#include <cstring>

namespace host {

const ColourTable kCgaColours = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kBlack = kOpaque;

std::uint32_t Rgb(const ColourTable& colours, int colourIndex) {
  return kOpaque | colours[colourIndex & 15];
}

// Colours 0-3 of the four-colour graphics modes. Colour 0 is the background;
// colours 1-3 come from the selected palette: 0 green, red, brown (CGA colours
// 2, 4, 6), 1 cyan, magenta, light grey (3, 5, 7). With the black-and-white bit
// of the mode control register set (mode 5) an RGBI monitor shows cyan, red and
// light grey (3, 4, 7) instead. Bit 4 of the background value brightens 1-3.
std::array<std::uint32_t, 4> GraphicsColours(const platform::VideoBios& bios,
                                             const ColourTable& colours) {
  const int bright = (bios.Background() & 0x10) != 0 ? 8 : 0;
  std::array<int, 3> inks{2, 4, 6};
  if ((bios.ModeControl() & 0x04) != 0) {
    inks = {3, 4, 7};
  } else if (bios.Palette() == 1) {
    inks = {3, 5, 7};
  }
  return {Rgb(colours, bios.Background()), Rgb(colours, inks[0] + bright),
          Rgb(colours, inks[1] + bright), Rgb(colours, inks[2] + bright)};
}

// The start of pixel line y in the frame buffer: modes 4 and 5 interleave even and
// odd lines at B800h:0000h and 2000h (80 bytes a line); mode 9 keeps every fourth
// line in one of four banks, B800h:0000h, B800h:4000h, A800h:0000h, A800h:4000h
// (160 bytes a line).
const std::uint8_t* GraphicsLine(const platform::VideoMemory& memory, bool mode9, int y) {
  if (mode9) {
    const int bank = y % 4;
    return memory.Window(bank < 2 ? platform::VideoSegment::B800 : platform::VideoSegment::A800)
               .data() +
           (bank % 2) * 0x4000 + (y / 4) * 160;
  }
  return memory.Window(platform::VideoSegment::B800).data() + (y % 2) * 0x2000 + (y / 2) * 80;
}

// The lines of the picture to scan: every one, or those the record marks, each
// from column `left` to `right`.
struct Lines {
  const platform::ChangedLines* changed = nullptr;  // none: all of them, whole
  platform::ChangedLines::Span Of(int y, int width) const {
    if (changed == nullptr) return {0, static_cast<std::int16_t>(width)};
    return changed->Line(y);
  }
};

void ScanGraphics(const platform::VideoBios& bios, const ColourTable& table, const Lines& lines,
                  Frame& out) {
  const std::array<std::uint32_t, 4> colours = GraphicsColours(bios, table);
  // Each frame-buffer byte is four pixels: one table look-up and one 16-byte copy.
  std::array<std::array<std::uint32_t, 4>, 256> fourPixels;
  for (int byte = 0; byte < 256; ++byte) {
    for (int px = 0; px < 4; ++px) fourPixels[byte][px] = colours[(byte >> (6 - 2 * px)) & 3];
  }
  const bool mode9 = bios.GetMode() == 9;
  for (int y = 0; y < out.height; ++y) {
    const platform::ChangedLines::Span span = lines.Of(y, out.width);
    if (span.Empty()) continue;
    const std::uint8_t* src = GraphicsLine(bios.Memory(), mode9, y) + span.left / 4;
    const std::uint8_t* const end = src + ((span.right + 3) / 4 - span.left / 4);
    std::uint32_t* dst = out.pixels.data() + std::size_t(y) * out.width + span.left / 4 * 4;
    for (; src < end; ++src, dst += 4) {
      std::memcpy(dst, fourPixels[*src].data(), sizeof(fourPixels[0]));
    }
  }
}

// Whether the blinking text cursor is lit: the adapter blinks it on for 8 frames
// and off for 8.
bool CursorLit(const platform::VideoBios& bios, platform::Turns nowTurns) {
  return (nowTurns / bios.Timing().frameTurns / 8) % 2 == 0;
}

// Four pixels of a text cell's line, for each of the 16 patterns of a half of its
// glyph's byte, in the colours of one attribute.
using HalfLines = std::array<std::array<std::uint32_t, 4>, 16>;

// The text tables of every attribute, made when first used and kept for the
// next scan-out while the colours stay the same: a screen keeps its attributes
// from frame to frame, and remaking them each time cost 15 % of the scan-out of a
// screen of 128 attributes.
struct TextTables {
  ColourTable colours{};
  std::array<bool, 256> made{};
  std::array<HalfLines, 256> byAttribute;

  const HalfLines& For(std::uint8_t attr) {
    HalfLines& halves = byAttribute[attr];
    if (!made[attr]) {
      made[attr] = true;
      const std::uint32_t fg = Rgb(colours, attr & 0x0F);
      const std::uint32_t bg = Rgb(colours, (attr >> 4) & 0x07);
      for (unsigned bits = 0; bits < 16; ++bits) {
        for (unsigned px = 0; px < 4; ++px) halves[bits][px] = (bits & (8u >> px)) != 0 ? fg : bg;
      }
    }
    return halves;
  }
};

TextTables& TablesFor(const ColourTable& colours) {
  // 64 KiB: kept off the stack, which is small on the web page.
  thread_local TextTables tables;
  if (tables.colours != colours) {
    tables.colours = colours;
    tables.made.fill(false);
  }
  return tables;
}

// Text cells: foreground colour from bits 0-3 of the attribute, background from bits
// 4-6. Bit 7 (blink) is shown steady: the characters never blink. Each line of a
// cell is two table look-ups and two 16-byte copies, as in the graphics modes.
void ScanText(const platform::VideoBios& bios, const ColourTable& colours, platform::Turns nowTurns,
              const Lines& lines, Frame& out) {
  const platform::Font& font = bios.CellFont();
  const int height = font.Height();
  const int columns = bios.Columns();
  const auto& b800 = bios.Memory().Window(platform::VideoSegment::B800);
  TextTables& tables = TablesFor(colours);
  std::array<const std::uint8_t*, 256> glyphs{};
  for (int code = 0; code < 256; ++code) glyphs[code] = font.Glyph(std::uint8_t(code)).data();
  // Held in locals: a byte copy may alias anything, so fields would be read again
  // after every copy.
  const std::size_t width = std::size_t(out.width);
  std::uint32_t* const pixels = out.pixels.data();
  for (int row = 0; row < bios.Rows(); ++row) {
    // The cells under the row's changed columns, on any of its lines.
    int firstCol = columns, endCol = 0;
    for (int line = row * height; line < (row + 1) * height; ++line) {
      const platform::ChangedLines::Span span = lines.Of(line, out.width);
      if (span.Empty()) continue;
      firstCol = std::min(firstCol, span.left / 8);
      endCol = std::max(endCol, (span.right + 7) / 8);
    }
    for (int col = firstCol; col < endCol; ++col) {
      const int at = (row * columns + col) * 2;
      const HalfLines& halves = tables.For(b800[at + 1]);
      const std::uint8_t* glyph = glyphs[b800[at]];
      std::uint32_t* dst = pixels + std::size_t(row * height) * width + col * 8;
      for (int line = 0; line < height; ++line, dst += width) {
        const unsigned bits = glyph[line];
        std::memcpy(dst, halves[bits >> 4].data(), sizeof(HalfLines::value_type));
        std::memcpy(dst + 4, halves[bits & 15].data(), sizeof(HalfLines::value_type));
      }
    }
  }

  // The cursor: lines CursorStart..CursorEnd of its cell in the cell's foreground
  // colour. The shape is given in lines of an 8-line cell, as on the colour adapter;
  // a 16-line cell shows each of those lines twice as thick.
  const platform::CursorPos cursor = bios.GetCursor();
  const int scale = height / 8;
  const int start = bios.CursorStart() * scale;
  const int end = std::min(bios.CursorEnd() * scale + scale - 1, height - 1);
  if (!CursorLit(bios, nowTurns) || bios.CursorStart() > bios.CursorEnd() || start >= height ||
      cursor.row >= bios.Rows() || cursor.col >= columns) {
    return;
  }
  const std::uint32_t fg = Rgb(colours, b800[(cursor.row * columns + cursor.col) * 2 + 1] & 0x0F);
  for (int line = start; line <= end; ++line) {
    std::uint32_t* dst =
        out.pixels.data() + std::size_t(cursor.row * height + line) * out.width + cursor.col * 8;
    std::fill(dst, dst + 8, fg);
  }
}

}  // namespace

namespace {

void Scan(const platform::VideoBios& bios, const ColourTable& colours, platform::Turns nowTurns,
          const Lines& lines, Frame& out) {
  if (!bios.PictureEnabled()) {
    std::fill(out.pixels.begin(), out.pixels.end(), kBlack);
  } else if (bios.IsTextMode()) {
    ScanText(bios, colours, nowTurns, lines, out);
  } else {
    ScanGraphics(bios, colours, lines, out);
  }
}

}  // namespace

void ScanOut(const platform::VideoBios& bios, platform::Turns nowTurns, Frame& out,
             const ColourTable& colours) {
  out.width = bios.PixelWidth();
  out.height = bios.PixelHeight();
  out.pixels.resize(std::size_t(out.width) * out.height);
  Scan(bios, colours, nowTurns, Lines{}, out);
}

void ScanOutChanges(const platform::VideoBios& bios, platform::Turns nowTurns,
                    platform::ChangedLines& changes, Frame& out, const ColourTable& colours) {
  const int width = bios.PixelWidth();
  const int height = bios.PixelHeight();
  if (out.width != width || out.height != height ||
      out.pixels.size() != std::size_t(width) * height || changes.Layout() != bios.Layout()) {
    changes.SetLayout(bios.Layout());
  }
  if (changes.All() || !bios.PictureEnabled()) {
    changes.MarkAll();
    ScanOut(bios, nowTurns, out, colours);
    return;
  }
  if (bios.IsTextMode()) {
    // The cursor blinks without a change to memory: its cell is scanned every time.
    const platform::CursorPos cursor = bios.GetCursor();
    const int cell = bios.CellFont().Height();
    changes.Mark(cursor.row * cell, cell, cursor.col * 8, cursor.col * 8 + 8);
  }
  Scan(bios, colours, nowTurns, Lines{&changes}, out);
}

void ScanOutChanges(const platform::VideoBios& bios, platform::Turns nowTurns,
                    platform::ChangedLines& changes, Frame& out, ColourMode mode,
                    ColourMode& shownMode) {
  if (mode != shownMode) {
    shownMode = mode;
    changes.MarkAll();
  }
  ScanOutChanges(bios, nowTurns, changes, out, ColoursOf(mode));
}

}  // namespace host
