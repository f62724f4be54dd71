// SPDX-License-Identifier: GPL-3.0-or-later
// Both 32 KiB windows of the emulated video memory, B800h then A800h: the whole
// frame buffer of the 640 x 400 mode, for tests that compare screens.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/pc.h"

namespace testing_support {

using FrameBuffer = std::array<std::uint8_t, 2 * platform::kVideoWindowBytes>;

inline FrameBuffer WholeFrameBuffer(const platform::Pc& pc) {
  FrameBuffer bytes{};
  const platform::VideoMemory& memory = pc.Screen().Memory();
  const auto& b800 = memory.Window(platform::VideoSegment::B800);
  const auto& a800 = memory.Window(platform::VideoSegment::A800);
  std::copy(b800.begin(), b800.end(), bytes.begin());
  std::copy(a800.begin(), a800.end(), bytes.begin() + platform::kVideoWindowBytes);
  return bytes;
}

}  // namespace testing_support
