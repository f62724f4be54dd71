// SPDX-License-Identifier: GPL-3.0-or-later
// Text through the BIOS on the graphics screen, and straight into text memory.
#include "display/display.h"

#include "core/forbidden_host_calls.h"

namespace display {
namespace {

constexpr std::uint8_t kHighlightBit = 0x80;
constexpr std::uint8_t kTextColour = 3;
constexpr std::uint8_t kHighlightColour = 2;

constexpr std::uint16_t kStatusPort = 0x3DA;
constexpr std::uint8_t kVerticalRetrace = 0x08;
constexpr std::uint16_t kModeControlPort = 0x3D8;
constexpr std::uint8_t kPictureOff = 0x25;  // 80-column text, picture disabled
constexpr std::uint8_t kPictureOn = 0x2D;   // 80-column text, picture enabled
constexpr std::uint16_t kTextPageCells = 80 * 25;

}  // namespace

void PrintAt(core::Context& ctx, std::span<const std::uint8_t> text, std::uint8_t row,
             std::uint8_t column) {
  ctx.pc.SetCursor(row, column);
  for (const std::uint8_t byte : text) {
    const bool highlighted = (byte & kHighlightBit) != 0;
    ctx.pc.Teletype(static_cast<std::uint8_t>(byte & ~kHighlightBit),
                    highlighted ? kHighlightColour : kTextColour);
  }
}

void PrintAt(core::Context& ctx, std::string_view text, std::uint8_t row, std::uint8_t column) {
  PrintAt(ctx,
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                        text.size()),
          row, column);
}

void WriteTextPage(core::Context& ctx, std::string_view textWithDollar, std::uint8_t attribute) {
  platform::Pc& pc = ctx.pc;
  // Writing while the picture is shown made snow on the colour adapter: wait for
  // the retrace and switch the picture off while the page goes in.
  while ((pc.In(kStatusPort) & kVerticalRetrace) == 0) {
  }
  pc.Out(kModeControlPort, kPictureOff);
  std::uint16_t cell = 0;
  for (const char c : textWithDollar) {
    if (c == '$' || cell == kTextPageCells) break;  // never past the page's last cell
    const auto offset = static_cast<std::uint16_t>(2 * cell);
    pc.PokeVideo(platform::VideoSegment::B800, offset, static_cast<std::uint8_t>(c));
    pc.PokeVideo(platform::VideoSegment::B800, static_cast<std::uint16_t>(offset + 1), attribute);
    ++cell;
  }
  pc.Out(kModeControlPort, kPictureOn);
}

}  // namespace display
