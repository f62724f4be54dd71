// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated BIOS video services and the display adapter's registers.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/turns.h"
#include "platform/video_memory.h"

namespace platform {

struct CursorPos {
  std::uint8_t row = 0;
  std::uint8_t col = 0;
  bool operator==(const CursorPos&) const = default;
};

// Timing of the colour display as seen through its status register. The adapter's
// 14.31818 MHz dot clock draws a scan line of 912 dots in 63.695 us and a frame of
// 262 lines in 16.688 ms (59.92 Hz). The vertical retrace bit is set for the last 22
// lines of the frame (1.40 ms); the horizontal blanking bit for the last 272 of a
// line's 912 dots, which lie outside the picture. The 640 x 400 screen is shown
// with the same frame.
struct DisplayTiming {
  std::uint64_t frameTurns;
  std::uint64_t lineTurns;
  std::uint64_t verticalRetraceTurns;
  std::uint64_t horizontalBlankTurns;
};

// The display's times in turns of `turnSeconds`, rounded to the nearest turn.
constexpr DisplayTiming DisplayTimingFor(double turnSeconds) {
  constexpr double kFrameSeconds = 16.688e-3;
  constexpr double kLineSeconds = 63.695e-6;
  const auto turns = [turnSeconds](double seconds) {
    return static_cast<std::uint64_t>(seconds / turnSeconds + 0.5);
  };
  return {turns(kFrameSeconds), turns(kLineSeconds), turns(22 * kLineSeconds),
          turns(kLineSeconds * 272 / 912)};
}

// At golf320's 3.562 us a turn: a frame is 4685 turns, a line about 18, the
// vertical retrace 393 and the horizontal blanking 5.
constexpr DisplayTiming kPcDisplayTiming = DisplayTimingFor(kTurnSeconds);
constexpr std::uint64_t kFrameTurns = kPcDisplayTiming.frameTurns;
constexpr std::uint64_t kLineTurns = kPcDisplayTiming.lineTurns;
constexpr std::uint64_t kVerticalRetraceTurns = kPcDisplayTiming.verticalRetraceTurns;
constexpr std::uint64_t kHorizontalBlankTurns = kPcDisplayTiming.horizontalBlankTurns;
static_assert(kFrameTurns == 4685 && kLineTurns == 18 && kVerticalRetraceTurns == 393 &&
              kHorizontalBlankTurns == 5);

// Display page 0 throughout. Modes: 0 and 1 (40 x 25 text), 2 (80 x 25 text, black
// and white), 3 (80 x 25 colour text), 4 and 5 (320 x 200, four colours; a 40 x 25
// text grid of 8 x 8 cells) and 9 (640 x 400, four colours, an 80 x 25 grid of 8 x 16
// cells, in four banks at B800h and A800h). Any other mode number is ignored and the
// current mode stays, as a BIOS does with a mode it does not offer.
class VideoBios {
 public:
  // `textFont` is the font of the text modes (8 x 8 in the 320 x 200 build, 8 x 16
  // in the 640 x 400 build). Modes 4 and 5 always use the 8 x 8 font; mode 9 uses
  // `textFont` when it is 16 lines high and the 8 x 16 font otherwise.
  // `turnSeconds` times the status register and the text cursor's blink.
  VideoBios(VideoMemory& memory, const Font& textFont, double turnSeconds = kTurnSeconds);

  // INT 10h services.
  void SetMode(std::uint8_t mode);  // mode set and screen cleared
  std::uint8_t GetMode() const { return mode_; }
  void SetBackground(std::uint8_t colour);   // colour 0 of the graphics screen
  void SelectPalette(std::uint8_t palette);  // 0: green/red/brown, 1: cyan/magenta/grey
  void SetCursor(std::uint8_t row, std::uint8_t col);
  CursorPos GetCursor() const { return cursor_; }
  void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine);
  // Teletype: graphics modes draw the glyph in `colour` on colour 0; text modes keep
  // the cell's attribute (bit 7 of `colour` XORs the glyph on, as for WriteCharAttr).
  // CR, LF, BS (8) and bell (7) act; other codes are drawn.
  // The cursor advances, wraps at the row's end and scrolls at the screen's end.
  void Teletype(std::uint8_t ch, std::uint8_t colour);
  // Draws at the cursor `count` times (the cursor does not move). In graphics modes
  // `attr` is the colour; bit 7 set XORs the glyph onto the screen, as the BIOS does.
  void WriteCharAttr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count);
  // Text modes keep the cell's attribute; graphics modes have no attribute to keep
  // and draw in `graphicsColour` (the BL register of the BIOS call).
  void WriteChar(std::uint8_t ch, std::uint16_t count, std::uint8_t graphicsColour = 3);
  std::uint8_t ReadCharAtCursor() const;
  std::uint8_t ReadAttrAtCursor() const;
  // Scroll the window up by `lines` (0: blank it), filling with `fill` (text: an
  // attribute; graphics: a colour number).
  void ScrollUp(std::uint8_t lines, std::uint8_t top, std::uint8_t left, std::uint8_t bottom,
                std::uint8_t right, std::uint8_t fill);

  // Adapter registers: 3DAh status (bit 3 during vertical retrace, bit 0 during
  // horizontal blanking) and 3D8h mode control (bit 3 enables the picture).
  std::uint8_t ReadStatus(std::uint64_t nowTurns) const;
  void WriteModeControl(std::uint8_t value);
  std::uint8_t ModeControl() const { return modeControl_; }
  const DisplayTiming& Timing() const { return timing_; }

  // Display state for scan-out.
  std::uint8_t Background() const { return background_; }
  std::uint8_t Palette() const { return palette_; }
  bool IsTextMode() const { return mode_ <= 3; }
  int Columns() const;  // 40 or 80
  int Rows() const { return 25; }
  // Size of the picture in pixels: 320 x 200 (modes 4, 5), 640 x 400 (mode 9), and in
  // text modes 8 pixels per column by the font's height per row.
  int PixelWidth() const;
  int PixelHeight() const;
  const Font& CellFont() const;  // the font of the current mode
  std::uint8_t CursorStart() const { return cursorStart_; }
  std::uint8_t CursorEnd() const { return cursorEnd_; }
  bool PictureEnabled() const { return (modeControl_ & 0x08) != 0; }
  const VideoMemory& Memory() const { return memory_; }
  VideoMemory& Memory() { return memory_; }
  // Changes whenever anything visible changes: memory, mode, palette, cursor.
  std::uint64_t Generation() const { return memory_.Generation() + stateGeneration_; }
  // The record of the picture's lines that changed, for the one back end that
  // shows the screen: it reads and clears it at each frame. Bookkeeping of the
  // host's, not the machine's state, so it may be changed through a const screen.
  ChangedLines& Changes() const { return memory_.Changes(); }
  // How the current mode lays video memory on the picture.
  MemoryLayout Layout() const;

 private:
  std::uint16_t TextCellOffset(int row, int col) const {
    return static_cast<std::uint16_t>((row * Columns() + col) * 2);
  }
  // The first byte of pixel line `y` of a graphics mode, as the frame buffer lays
  // it out (two interleaved banks in modes 4 and 5, four in mode 9).
  std::uint8_t* LineBytes(int y);
  const std::uint8_t* LineBytes(int y) const;
  void DrawGlyph(int row, int col, std::uint8_t ch, std::uint8_t colour, bool xorMode);
  std::uint8_t MatchGlyph(int row, int col) const;
  void ScrollGraphics(std::uint8_t lines, std::uint8_t top, std::uint8_t left, std::uint8_t bottom,
                      std::uint8_t right, std::uint8_t fill);
  void AdvanceCursor();
  // Marks the picture under text cells (rows and columns inclusive) as changed.
  void MarkCells(int firstRow, int lastRow, int firstCol, int lastCol);
  // In a text mode, the cell the cursor stands on.
  void MarkCursorCell();
  void LineFeed();

  VideoMemory& memory_;
  const Font& textFont_;
  DisplayTiming timing_;
  std::uint8_t mode_ = 3;
  std::uint8_t background_ = 0;
  std::uint8_t palette_ = 1;
  std::uint8_t modeControl_ = 0x29;
  std::uint8_t cursorStart_ = 6;
  std::uint8_t cursorEnd_ = 7;
  CursorPos cursor_{};
  std::uint64_t stateGeneration_ = 0;
};

}  // namespace platform
