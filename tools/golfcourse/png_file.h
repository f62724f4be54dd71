// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the tool's pictures as PNG files, one pixel per map cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace golfcourse {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

// Any picture of at most 4096 pixels a side, from a regular file of at most 64
// MiB. Fails (InputError) when the file cannot be read, is not a PNG, or declares
// a larger size.
RgbImage ReadPng(const std::string& path);
// A map's picture, 320 x 200 pixels, from a file of at most the game's file limit.
// Fails as ReadPng does, and when the header declares another size (checked
// before any room is made for the pixels).
RgbImage ReadMapPng(const std::string& path);
// Fails (InputError) when the file cannot be written; never leaves a partial file.
void WritePng(const RgbImage& image, const std::string& path);

}  // namespace golfcourse
