// SPDX-License-Identifier: GPL-3.0-or-later
// The 320 x 200 four-colour build's drawing: one map cell a pixel, four pixels a
// byte, even rows in the first bank of B800h and odd rows in the second.
#include <algorithm>

#include "display/cga320_layout.h"
#include "display/info_box.h"
#include "display/screen.h"

#include "core/forbidden_host_calls.h"

namespace display {
namespace {

using platform::VideoSegment;
using namespace cga320;

constexpr std::uint8_t kBackgroundBlue = 1;

// Hole "1 ", par "4", 400 yards, handicap "1 ": what the map holds before the first
// hole file loads; the rest of the trailer is zero.
constexpr std::array<std::uint8_t, 8> kInitialTrailerText{'1', ' ', '4', '4', '0', '0', '1', ' '};

class Cga320 final : public Screen {
 public:
  void DrawMap(core::Context& ctx) const override {
    const core::MapBuffer& map = ctx.state.Map;
    // Row pairs from the top: the even row's 80 bytes, then the odd row's.
    for (int pair = 0; pair < core::kMapRows / 2; ++pair) {
      for (int bank = 0; bank < 2; ++bank) {
        const int y = 2 * pair + bank;
        const std::uint8_t* cells = map.data() + y * core::kMapColumns;
        const std::uint16_t base = ByteOffset(0, y);
        for (int b = 0; b < kBytesPerRow; ++b) {
          ctx.pc.PokeVideo(VideoSegment::B800, static_cast<std::uint16_t>(base + b),
                           GroupByte(cells + 4 * b, 4 * b, y));
        }
      }
    }
  }

  void RedrawGroup(core::Context& ctx, core::MapOffset group) const override {
    const int y = group / core::kMapColumns;
    const int x = group % core::kMapColumns;
    ctx.pc.PokeVideo(VideoSegment::B800, ByteOffset(x, y),
                     GroupByte(ctx.state.Map.data() + group, x, y));
  }

  void SaveScreen(core::Context& ctx) const override {
    const platform::CursorPos cursor = ctx.pc.GetCursor();
    ctx.state.SavedCursor = static_cast<std::uint16_t>((cursor.row << 8) | cursor.col);
    // The even-row and the odd-row byte of each place, alternately.
    auto& save = ctx.state.ScreenSave;
    for (std::uint16_t i = 0; i < kBankBytes; ++i) {
      save[2u * i] = ctx.pc.PeekVideo(VideoSegment::B800, i);
      save[2u * i + 1] =
          ctx.pc.PeekVideo(VideoSegment::B800, static_cast<std::uint16_t>(kOddBank + i));
    }
  }

  void RestoreScreen(core::Context& ctx) const override {
    const auto& save = ctx.state.ScreenSave;
    for (std::uint16_t i = 0; i < kBankBytes; ++i) {
      ctx.pc.PokeVideo(VideoSegment::B800, i, save[2u * i]);
      ctx.pc.PokeVideo(VideoSegment::B800, static_cast<std::uint16_t>(kOddBank + i),
                       save[2u * i + 1]);
    }
    ctx.pc.SetCursor(static_cast<std::uint8_t>(ctx.state.SavedCursor >> 8),
                     static_cast<std::uint8_t>(ctx.state.SavedCursor & 0xFF));
  }

  void ReturnFromTextScreen(core::Context& ctx) const override {
    // This build's restore leaves the mode alone, so it is set here first.
    ctx.pc.SetVideoMode(ctx.build.graphicsMode);
    ctx.pc.SetBackground(kBackgroundBlue);
    ctx.pc.SelectPalette(ctx.state.PaletteMemory);
    RestoreScreen(ctx);
  }

  // The card is drawn on the playing screen, in its own mode.
  void EnterCardScreen(core::Context&) const override {}
  void LeaveCardScreen(core::Context&) const override {}

  void DrawInfoBox(core::Context& ctx) const override {
    const core::MapBuffer& map = ctx.state.Map;
    InfoBoxPicture& box = ctx.state.InfoBoxPicture;
    namespace t = core::trailer;
    StampDigit(box, map[t::kHoleNumber], place::kHoleTens);
    StampDigit(box, map[t::kHoleNumber + 1], place::kHoleUnits);
    StampDigit(box, map[t::kPar], place::kPar);
    StampDigit(box, map[t::kYards], place::kYards0);
    StampDigit(box, map[t::kYards + 1], place::kYards1);
    StampDigit(box, map[t::kYards + 2], place::kYards2);
    StampDigit(box, map[t::kHandicap], place::kHandicapTens);
    StampDigit(box, map[t::kHandicap + 1], place::kHandicapUnits);

    for (int r = 0; r < kBoxHeight; ++r) {
      const std::uint16_t at = ByteOffset(kBoxScreenX, kBoxScreenY + r);
      for (int b = 0; b < kBoxBytesPerRow; ++b) {
        ctx.pc.PokeVideo(VideoSegment::B800, static_cast<std::uint16_t>(at + b),
                         box[static_cast<std::size_t>(r * kBoxBytesPerRow + b)]);
      }
    }
  }

  void DrawShotCount(core::Context& ctx) const override {
    StampDigit(ctx.state.InfoBoxPicture, ctx.state.StrokeDigits[0], place::kShotTens);
    StampDigit(ctx.state.InfoBoxPicture, ctx.state.StrokeDigits[1], place::kShotUnits);
    DrawInfoBox(ctx);
  }

  void InitialMap(core::MapBuffer& map) const override {
    std::fill(map.begin(), map.begin() + core::kMapCells, std::uint8_t{0x77});  // water
    std::fill(map.begin() + core::kMapCells, map.end(), std::uint8_t{0});
    std::copy(kInitialTrailerText.begin(), kInitialTrailerText.end(),
              map.begin() + core::trailer::kHoleNumber);
  }

  void InitialState(core::GameState& state) const override {
    InitialMap(state.Map);
    state.InfoBoxPicture = InfoBoxDrawing();
  }

  const ScreenLayout& Layout() const override { return kLayout; }

 private:
  static constexpr std::array<BankBase, 4> kBanks{{{VideoSegment::B800, 0},
                                                   {VideoSegment::B800, kOddBank},
                                                   {VideoSegment::B800, 0},
                                                   {VideoSegment::B800, 0}}};
  static constexpr ScreenLayout kLayout{
      // Pixel rows 112-199 (44 rows in each bank from row pair 56), pixel columns
      // 0-143: 36 bytes of each of 88 rows, 3,168 bytes.
      .panelArea = {.banks = kBanks,
                    .bankCount = 2,
                    .firstByte = 56 * kBytesPerRow,
                    .lineStride = kBytesPerRow,
                    .lineCount = 44,
                    .bytesPerLine = 36},
      // Pixel rows 198 and 199, pixel columns 240-319: the last 20 bytes of the last
      // row of each bank. Colour 2 grows over colour 1 from the left of each byte.
      .powerBar = {.bytes = {.banks = kBanks,
                             .bankCount = 2,
                             .firstByte = 99 * kBytesPerRow + 60,
                             .lineStride = kBytesPerRow,
                             .lineCount = 1,
                             .bytesPerLine = 20},
                   .positions = 320,
                   .growing = {0x95, 0xA5, 0xA9, 0xAA},
                   .cleared = 0x55},
  };
  static_assert(kLayout.panelArea.Bytes() == 3168);
  static_assert(kLayout.panelArea.Bytes() <= core::kPanelSaveBytes);
};

}  // namespace

const Screen& Cga320Screen() {
  static const Cga320 screen;
  return screen;
}

const Screen& ScreenOf(const core::BuildProfile& build) {
  switch (build.display) {
    case core::DisplayBuild::Cga320:
      return Cga320Screen();
    case core::DisplayBuild::Hires640:
      return Hires640Screen();
  }
  return Cga320Screen();  // not reached: every DisplayBuild has its case
}

}  // namespace display
