// SPDX-License-Identifier: GPL-3.0-or-later
// Character shapes of the emulated adapter's ROM font.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// A fixed-width font 8 pixels wide. Glyph(c) gives `height` rows, the leftmost
// pixel in bit 7. Codes 20h-7Eh and the 16h marker bar have their own shapes;
// every other code draws as a plain box.
class Font {
 public:
  virtual ~Font() = default;
  virtual int Height() const = 0;
  virtual std::span<const std::uint8_t> Glyph(std::uint8_t code) const = 0;
};

const Font& Font8x8();
const Font& Font8x16();

}  // namespace platform
