// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/window_icon.h"

#include <algorithm>
#include <cstdint>

#include "course/pin.h"
#include "course/terrain.h"
#include "display/cga320_layout.h"

namespace apps {

namespace {

constexpr int kCells = 16;
// Outside the picture's shapes, and the rim drawn round them.
constexpr std::uint8_t kNothing = 0;
constexpr std::uint8_t kRim = 1;
constexpr std::uint32_t kTransparent = 0x00000000u;
// The cup, and the wind index whose flag blows to the right.
constexpr int kCupColumn = 6;
constexpr int kCupRow = 12;
constexpr std::uint8_t kWindRight = 2;

bool InEllipse(int x, int y, double centreX, double centreY, double radiusX, double radiusY) {
  const double dx = (x + 0.5 - centreX) / radiusX;
  const double dy = (y + 0.5 - centreY) / radiusY;
  return dx * dx + dy * dy <= 1.0;
}

using CellMap = std::array<std::uint8_t, kCells * kCells>;

CellMap IconCells() {
  CellMap cells{};
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) {
      std::uint8_t& cell = cells[static_cast<std::size_t>(y * kCells + x)];
      if (InEllipse(x, y, 7.5, 12.0, 7.0, 2.8)) cell = course::terrain::kGreen;
      if (InEllipse(x, y, 12.6, 8.8, 2.3, 1.2)) cell = course::terrain::kTrap;
    }
  }
  for (const course::FlagCell& flag : course::FlagCells(kWindRight)) {
    const int x = kCupColumn + flag.cols;
    const int y = kCupRow + flag.rows;
    if (x >= 0 && x < kCells && y >= 0 && y < kCells) {
      cells[static_cast<std::size_t>(y * kCells + x)] = course::terrain::kPin;
    }
  }
  // A dark rim round every shape keeps the icon readable on light and dark panels.
  CellMap rimmed = cells;
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) {
      if (cells[static_cast<std::size_t>(y * kCells + x)] != kNothing) continue;
      for (const auto& [dx, dy] :
           {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && nx < kCells && ny >= 0 && ny < kCells &&
            cells[static_cast<std::size_t>(ny * kCells + nx)] > kRim) {
          rimmed[static_cast<std::size_t>(y * kCells + x)] = kRim;
        }
      }
    }
  }
  return rimmed;
}

// A cell's colour as the hole picture shows it: palette 0 in its bright form
// (light green, light red, yellow), the rim in the palette's dark green.
std::uint32_t CellPixel(std::uint8_t cell, int x, int y) {
  if (cell == kNothing) return kTransparent;
  constexpr std::uint32_t kOpaque = 0xFF000000u;
  if (cell == kRim) return kOpaque | host::kCgaColours[2];
  constexpr int kBrightPalette0[] = {0, 10, 12, 14};
  return kOpaque | host::kCgaColours[kBrightPalette0[display::cga320::CellColour(cell, x, y)]];
}

}  // namespace

host::Frame DrawIcon(int size) {
  host::Frame icon;
  icon.width = size;
  icon.height = size;
  icon.pixels.assign(static_cast<std::size_t>(size) * size, kTransparent);
  const int block = std::max(1, size / kCells);
  const int border = (size - block * kCells) / 2;
  const CellMap cells = IconCells();
  for (int y = 0; y < kCells * block && border + y < size; ++y) {
    for (int x = 0; x < kCells * block && border + x < size; ++x) {
      const int cx = x / block, cy = y / block;
      icon.pixels[static_cast<std::size_t>((border + y) * size + border + x)] =
          CellPixel(cells[static_cast<std::size_t>(cy * kCells + cx)], cx, cy);
    }
  }
  return icon;
}

}  // namespace apps
