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

// A map's picture, 320 x 200 pixels. Fails (InputError) when the file cannot be
// read, is not a PNG, or declares another size.
RgbImage ReadPng(const std::string& path);
// Fails (InputError) when the file cannot be written; never leaves a partial file.
void WritePng(const RgbImage& image, const std::string& path);

}  // namespace golfcourse
