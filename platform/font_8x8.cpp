/*
 * Supplies an 8 by 8 font in which each code draws the same hollow box, through one shared
 * instance that is built on first use.
 */
#include <array>

#include "platform/font.h"

namespace platform {
namespace {

class BoxFont8x8 final : public Font {
 public:
  BoxFont8x8() { box_ = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF}; }
  int Height() const override { return 8; }
  std::span<const std::uint8_t> Glyph(std::uint8_t) const override { return box_; }

 private:
  std::array<std::uint8_t, 8> box_{};
};

}  // namespace

const Font& Font8x8() {
  static const BoxFont8x8 font;
  return font;
}

}  // namespace platform
