#include "tests/support/screen_text.h"

#include <algorithm>
#include <array>

namespace testing_support {

namespace {

// The glyph rows of one cell: a bit set for every pixel not in colour 0.
std::array<std::uint8_t, 8> CellInk(const platform::Pc& pc, int row, int column) {
  const auto& memory = pc.Screen().Memory();
  std::array<std::uint8_t, 8> ink{};
  for (int line = 0; line < 8; ++line) {
    const int y = row * 8 + line;
    for (int half = 0; half < 2; ++half) {
      const auto offset =
          static_cast<std::uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + column * 2 + half);
      const std::uint8_t byte = memory.Read(platform::VideoSegment::B800, offset);
      for (int pixel = 0; pixel < 4; ++pixel) {
        if (((byte >> (6 - 2 * pixel)) & 3) != 0) {
          ink[static_cast<std::size_t>(line)] |=
              static_cast<std::uint8_t>(0x80 >> (half * 4 + pixel));
        }
      }
    }
  }
  return ink;
}

}  // namespace

std::string ScreenText(const platform::Pc& pc, int row, int column, int count) {
  const platform::Font& font = platform::Font8x8();
  std::string text;
  for (int i = 0; i < count; ++i) {
    const auto ink = CellInk(pc, row, column + i);
    char found = '?';
    for (int code = 0x16; code <= 0x7E; ++code) {
      if (code != 0x16 && code < 0x20) continue;
      const auto glyph = font.Glyph(static_cast<std::uint8_t>(code));
      if (std::equal(ink.begin(), ink.end(), glyph.begin())) {
        found = static_cast<char>(code);
        break;
      }
    }
    text += found;
  }
  return text;
}

}  // namespace testing_support
