/*
 * Supplies an 8 by 16 font in which each code draws the same hollow box, through one shared
 * instance that is built on first use.
 */
#include <array>

#include "platform/font.h"

namespace platform {
namespace {

class BoxFont8x16 final : public Font {
 public:
  BoxFont8x16() { box_.fill(0x81); box_[0] = 0xFF; box_[15] = 0xFF; }
  int Height() const override { return 16; }
  std::span<const std::uint8_t> Glyph(std::uint8_t) const override { return box_; }

 private:
  std::array<std::uint8_t, 16> box_{};
};

}  // namespace

const Font& Font8x16() {
  static const BoxFont8x16 font;
  return font;
}

}  // namespace platform
