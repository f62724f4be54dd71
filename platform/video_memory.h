// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated display adapter's memory: two 32 KiB windows of bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/changed_lines.h"

namespace platform {

// The two memory windows the game addresses. B800h holds text cells (character,
// attribute) and the four-colour frame buffer; A800h is the second half of the
// 640 x 400 mode's frame buffer.
enum class VideoSegment : std::uint8_t { B800, A800 };

constexpr std::size_t kVideoWindowBytes = 0x8000;

class VideoMemory {
 public:
  std::uint8_t Read(VideoSegment seg, std::uint16_t offset) const {
    return Window(seg)[offset % kVideoWindowBytes];
  }
  void Write(VideoSegment seg, std::uint16_t offset, std::uint8_t value) {
    std::uint8_t& byte = Window(seg)[offset % kVideoWindowBytes];
    if (byte != value) changes_.MarkByte(seg, offset);
    byte = value;
    ++generation_;
  }
  void Clear() {
    b800_.fill(0);
    a800_.fill(0);
    ++generation_;
    changes_.MarkAll();
  }

  const std::array<std::uint8_t, kVideoWindowBytes>& Window(VideoSegment seg) const {
    return seg == VideoSegment::B800 ? b800_ : a800_;
  }
  std::array<std::uint8_t, kVideoWindowBytes>& Window(VideoSegment seg) {
    return seg == VideoSegment::B800 ? b800_ : a800_;
  }

  // Changes whenever memory is written; the window back end presents a new frame
  // only when this (or the display state) changed since the last one.
  std::uint64_t Generation() const { return generation_; }
  // Bytes were changed through Window(); whoever changed them marks them in
  // Changes().
  void Touch() { ++generation_; }

  // What changed on the picture since the back end that shows it last cleared the
  // record. Write marks the bytes it changes; the BIOS marks what it draws.
  ChangedLines& Changes() { return changes_; }
  const ChangedLines& Changes() const { return changes_; }

 private:
  std::array<std::uint8_t, kVideoWindowBytes> b800_{};
  std::array<std::uint8_t, kVideoWindowBytes> a800_{};
  std::uint64_t generation_ = 0;
  ChangedLines changes_;
};

}  // namespace platform
