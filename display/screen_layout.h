// SPDX-License-Identifier: GPL-3.0-or-later
// Where each build keeps the screen areas that the game's widgets work on directly
// (the shot panel's save area, the power bar), as data. The widgets are written
// once over these descriptions; a build adds a table, not a copy of each widget.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/video_memory.h"

namespace display {

// The start of one bank of the frame buffer.
struct BankBase {
  platform::VideoSegment segment;
  std::uint16_t offset;
};

// A block of screen bytes: the same run of `bytesPerLine` bytes, from `firstByte`,
// in each of `lineCount` consecutive lines (`lineStride` bytes apart) of every bank.
struct ByteBlock {
  std::array<BankBase, 4> banks;
  std::uint8_t bankCount;
  std::uint16_t firstByte;
  std::uint16_t lineStride;
  std::uint16_t lineCount;
  std::uint16_t bytesPerLine;

  constexpr std::size_t Bytes() const { return std::size_t{bankCount} * lineCount * bytesPerLine; }
};

// The power line in the bottom-right corner of the map.
struct PowerBarLayout {
  ByteBlock bytes;                      // one byte of it per 16 positions, on every line
  std::uint16_t positions;              // the bar wraps here
  std::array<std::uint8_t, 4> growing;  // the byte for (position div 4) mod 4
  std::uint8_t cleared;                 // every byte after a wrap
};

struct ScreenLayout {
  ByteBlock panelArea;  // the picture under the shot panel: text rows 14-24, columns 0-17
  PowerBarLayout powerBar;
};

}  // namespace display
