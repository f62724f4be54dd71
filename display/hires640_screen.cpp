// SPDX-License-Identifier: GPL-3.0-or-later
// The 640 x 400 four-colour build's drawing: each map cell a block of 2 x 2 pixels,
// a map row two pixel lines in two of the four banks, the information box as five
// lines of BIOS text, and a screen save of the whole 64 KiB frame buffer with the
// video mode (the session's core::ScreenSave640, reached through the context).
#include <algorithm>
#include <array>

#include "display/hires640_layout.h"
#include "display/info_lines.h"
#include "display/screen.h"

#include "core/forbidden_host_calls.h"

namespace display {
namespace {

using platform::VideoSegment;
using namespace hires640;

constexpr std::uint8_t kBackgroundBlue = 1;
constexpr std::uint8_t kTextColour = 3;
// The scorecard and the top-ten table are shown in the 320 x 200 mode, palette 0.
constexpr std::uint8_t kCardMode = 4;
constexpr std::uint8_t kCardPalette = 0;
constexpr std::uint16_t kWindowBytes = 0x8000;  // of each segment
static_assert(core::kScreenSaveBytes640 == 2 * kWindowBytes, "the screen save holds both windows");

// Map row y's two pixel lines: map row 2k is lines 4k and 4k + 1 (banks 0 and 1),
// row 2k + 1 lines 4k + 2 and 4k + 3 (banks 2 and 3), all at offset 160k.
struct RowLines {
  VideoSegment segment;
  std::uint16_t upper;  // offset of the upper line's first byte
};
constexpr RowLines LinesOfRow(int y) {
  return {y % 2 == 0 ? VideoSegment::B800 : VideoSegment::A800,
          static_cast<std::uint16_t>((y / 2) * kBytesPerLine)};
}

// Writes the four bytes (two on each line) of the cell group at column x of map
// row y, its upper line from `upper` in `segment`.
void WriteGroup(core::Context& ctx, const std::uint8_t* cells, int x, VideoSegment segment,
                std::uint16_t upper) {
  const LineBytes first = PairBytes(cells[0], cells[1], x);
  const LineBytes second = PairBytes(cells[2], cells[3], x + 2);
  const auto lower = static_cast<std::uint16_t>(upper + kSecondBank);
  ctx.pc.PokeVideo(segment, upper, first.upper);
  ctx.pc.PokeVideo(segment, static_cast<std::uint16_t>(upper + 1), second.upper);
  ctx.pc.PokeVideo(segment, lower, first.lower);
  ctx.pc.PokeVideo(segment, static_cast<std::uint16_t>(lower + 1), second.lower);
}

void SetGraphicsMode(core::Context& ctx, std::uint8_t mode, std::uint8_t palette) {
  ctx.pc.SetVideoMode(mode);
  ctx.pc.SetBackground(kBackgroundBlue);
  ctx.pc.SelectPalette(palette);
}

class Hires640 final : public Screen {
 public:
  void DrawMap(core::Context& ctx) const override {
    const core::MapBuffer& map = ctx.state.Map;
    // Row by row from the top, each row's upper line then its lower line.
    for (int y = 0; y < core::kMapRows; ++y) {
      const std::uint8_t* cells = map.data() + y * core::kMapColumns;
      const RowLines lines = LinesOfRow(y);
      for (int line = 0; line < 2; ++line) {
        const auto at = static_cast<std::uint16_t>(lines.upper + line * kSecondBank);
        for (int x = 0; x < core::kMapColumns; x += 2) {
          const LineBytes bytes = PairBytes(cells[x], cells[x + 1], x);
          ctx.pc.PokeVideo(lines.segment, static_cast<std::uint16_t>(at + x / 2),
                           line == 0 ? bytes.upper : bytes.lower);
        }
      }
    }
  }

  void RedrawGroup(core::Context& ctx, core::MapOffset group) const override {
    const int y = group / core::kMapColumns;
    const int x = group % core::kMapColumns;
    // The 320 x 200 picture's byte of the group, moved to this screen: its odd-row
    // bank becomes segment A800h, and every offset doubles.
    std::uint16_t offset = static_cast<std::uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + x / 4);
    VideoSegment segment = VideoSegment::B800;
    if (offset >= 0x2000) {
      segment = VideoSegment::A800;
      offset = static_cast<std::uint16_t>(offset - 0x2000);
    }
    WriteGroup(ctx, ctx.state.Map.data() + group, x, segment,
               static_cast<std::uint16_t>(offset * 2));
  }

  void SaveScreen(core::Context& ctx) const override {
    ctx.state.SavedVideoMode = ctx.pc.GetVideoMode();
    const platform::CursorPos cursor = ctx.pc.GetCursor();
    ctx.state.SavedCursor = static_cast<std::uint16_t>((cursor.row << 8) | cursor.col);
    core::ScreenSave640& screenSave = ctx.screenSave640;
    for (std::uint16_t i = 0; i < kWindowBytes; ++i) {
      screenSave[i] = ctx.pc.PeekVideo(VideoSegment::B800, i);
      screenSave[kWindowBytes + i] = ctx.pc.PeekVideo(VideoSegment::A800, i);
    }
  }

  // Sets the saved mode again itself, so the screen comes back in the mode it was
  // saved in: the card's mode 4 or the game's mode 9.
  void RestoreScreen(core::Context& ctx) const override {
    SetGraphicsMode(ctx, ctx.state.SavedVideoMode, ctx.state.PaletteMemory);
    const core::ScreenSave640& screenSave = ctx.screenSave640;
    for (std::uint16_t i = 0; i < kWindowBytes; ++i) {
      ctx.pc.PokeVideo(VideoSegment::B800, i, screenSave[i]);
      ctx.pc.PokeVideo(VideoSegment::A800, i, screenSave[kWindowBytes + i]);
    }
    ctx.pc.SetCursor(static_cast<std::uint8_t>(ctx.state.SavedCursor >> 8),
                     static_cast<std::uint8_t>(ctx.state.SavedCursor & 0xFF));
  }

  void ReturnFromTextScreen(core::Context& ctx) const override { RestoreScreen(ctx); }

  void EnterCardScreen(core::Context& ctx) const override {
    SetGraphicsMode(ctx, kCardMode, kCardPalette);
    ctx.state.PaletteMemory = kCardPalette;
  }

  void LeaveCardScreen(core::Context& ctx) const override {
    SetGraphicsMode(ctx, ctx.build.graphicsMode, kCardPalette);
  }

  void DrawInfoBox(core::Context& ctx) const override {
    InfoLines& lines = ctx.state.InfoLines;
    WriteTrailerFields(lines, ctx.state.Map);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      ctx.pc.SetCursor(static_cast<std::uint8_t>(kInfoFirstRow + i), kInfoColumn);
      for (const std::uint8_t ch : lines[i]) ctx.pc.Teletype(ch, kTextColour);
    }
    // The last line's last blank is written without moving the cursor, which would
    // scroll the screen from the last cell; the cursor stays at row 24, column 79.
    const auto& last = lines.back();
    ctx.pc.SetCursor(static_cast<std::uint8_t>(kInfoFirstRow + lines.size() - 1), kInfoColumn);
    for (std::size_t i = 0; i + 1 < last.size(); ++i) ctx.pc.Teletype(last[i], kTextColour);
    ctx.pc.WriteChar(last.back(), 1, kTextColour);
  }

  void DrawShotCount(core::Context& ctx) const override {
    auto& shot = ctx.state.InfoLines[field::kShotLine];
    shot[field::kShotPlace] = ctx.state.StrokeDigits[0];
    shot[field::kShotPlace + 1] = ctx.state.StrokeDigits[1];
    DrawInfoBox(ctx);
  }

  // Zero bytes, picture and trailer alike.
  void InitialMap(core::MapBuffer& map) const override { map.fill(0); }

  void InitialState(core::GameState& state) const override {
    InitialMap(state.Map);
    state.InfoLines = InfoLineTexts();
  }

  const ScreenLayout& Layout() const override { return kLayout; }

 private:
  static constexpr std::array<BankBase, 4> kBanks{{{VideoSegment::B800, 0},
                                                   {VideoSegment::B800, kSecondBank},
                                                   {VideoSegment::A800, 0},
                                                   {VideoSegment::A800, kSecondBank}}};
  static constexpr ScreenLayout kLayout{
      // Pixel lines 224-399 (44 line groups from group 56, offset 2300h, in each of
      // the four banks), pixels 0-143: 36 bytes of each of 176 lines, 6,336 bytes.
      .panelArea = {.banks = kBanks,
                    .bankCount = 4,
                    .firstByte = 56 * kBytesPerLine,
                    .lineStride = kBytesPerLine,
                    .lineCount = 44,
                    .bytesPerLine = 36},
      // Pixel lines 396-399, pixels 480-639: bytes 120-159 of line group 99 in every
      // bank. Colour 2 grows over colour 0 from the left of each byte.
      .powerBar = {.bytes = {.banks = kBanks,
                             .bankCount = 4,
                             .firstByte = 99 * kBytesPerLine + 120,
                             .lineStride = kBytesPerLine,
                             .lineCount = 1,
                             .bytesPerLine = 40},
                   .positions = 640,
                   .growing = {0x80, 0xA0, 0xA8, 0xAA},
                   .cleared = 0x00},
  };
  static_assert(kLayout.panelArea.firstByte == 0x2300);
  static_assert(kLayout.panelArea.Bytes() == 6336);
  static_assert(kLayout.panelArea.Bytes() <= core::kPanelSaveBytes);
};

}  // namespace

const Screen& Hires640Screen() {
  static const Hires640 screen;
  return screen;
}

}  // namespace display
