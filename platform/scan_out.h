// Turning the adapter's memory and state into the picture a monitor shows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/turns.h"
#include "platform/video_bios.h"

namespace platform {

// The sixteen colours of an RGBI monitor, as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> kCgaColours;

struct Frame {
  int width = 0;   // pixels of the current mode: 320 x 200 in mode 4, 640 x 25 x font height in text modes
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row
};

// The picture of the current mode at its native resolution. `nowTurns` decides the
// phase of the blinking text cursor.
void ScanOut(const VideoBios& bios, Turns nowTurns, Frame& out);

}  // namespace platform
