// The emulated display adapter's memory: two 32 KiB windows of bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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
    Window(seg)[offset % kVideoWindowBytes] = value;
    ++generation_;
  }
  void Clear() {
    b800_.fill(0);
    a800_.fill(0);
    ++generation_;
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
  void Touch() { ++generation_; }

 private:
  std::array<std::uint8_t, kVideoWindowBytes> b800_{};
  std::array<std::uint8_t, kVideoWindowBytes> a800_{};
  std::uint64_t generation_ = 0;
};

}  // namespace platform
