/*
 * Redraws the whole picture from video memory and the BIOS state at each call, and keeps nothing
 * between calls. Text modes look up a font glyph and two colours per cell; graphics modes unpack
 * two bits per pixel through a table of four colours.
 */
#include "platform/scan_out.h"

namespace platform {

// Bit 0 of the index is blue, bit 1 green, bit 2 red, and bit 3 adds 0x55 to each part; 6 is
// brown, 0xAA5500, instead of dark yellow.
const std::array<std::uint32_t, 16> kCgaColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void ScanOut(const VideoBios& bios, Turns, Frame& out) {
  const VideoMemory& mem = bios.Memory();
  if (bios.IsTextMode()) {
    const Font& font = bios.CellFont();
    const int cols = bios.Columns();
    out.width = cols * 8;
    out.height = 25 * font.Height();
    out.pixels.assign(std::size_t(out.width) * out.height, 0xFF000000u);
    for (int row = 0; row < 25; ++row) {
      for (int col = 0; col < cols; ++col) {
        const int at = (row * cols + col) * 2;
        const std::uint8_t ch = mem.Read(VideoSegment::B800, std::uint16_t(at));
        const std::uint8_t attr = mem.Read(VideoSegment::B800, std::uint16_t(at + 1));
        const std::uint32_t fg = 0xFF000000u | kCgaColours[attr & 15];
        // Attribute 0x1E gives yellow (14) on blue (1).
        const std::uint32_t bg = 0xFF000000u | kCgaColours[(attr >> 4) & 7];
        const auto glyph = font.Glyph(ch);
        for (int line = 0; line < font.Height(); ++line) {
          std::uint32_t* dst = &out.pixels[std::size_t(row * font.Height() + line) * out.width + col * 8];
          for (int px = 0; px < 8; ++px) dst[px] = (glyph[line] & (0x80 >> px)) ? fg : bg;
        }
      }
    }
    return;
  }
  const bool hi = bios.GetMode() == 9;
  out.width = hi ? 640 : 320;
  out.height = hi ? 400 : 200;
  out.pixels.assign(std::size_t(out.width) * out.height, 0xFF000000u);
  std::array<std::uint32_t, 4> colours{};
  colours[0] = 0xFF000000u | kCgaColours[bios.Background() & 15];
  // Palette 0 gives colours 2, 4, 6 and palette 1 gives 3, 5, 7.
  for (int i = 1; i < 4; ++i) colours[i] = 0xFF000000u | kCgaColours[i * 2 + (bios.Palette() & 1)];
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      std::uint8_t byte;
      if (hi) {
        byte = mem.Read((y % 4) >= 2 ? VideoSegment::A800 : VideoSegment::B800,
                        std::uint16_t(((y % 4) % 2) * 0x4000 + (y / 4) * 160 + x / 4));
      } else {
        byte = mem.Read(VideoSegment::B800, std::uint16_t((y % 2) * 0x2000 + (y / 2) * 80 + x / 4));
      }
      // The leftmost pixel is in the top two bits: 0x1B holds 0, 1, 2, 3.
      out.pixels[std::size_t(y) * out.width + x] = colours[(byte >> (6 - 2 * (x % 4))) & 3];
    }
  }
}

}  // namespace platform
