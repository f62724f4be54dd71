// The stored pictures of this folder: read back, compared pixel for pixel with a
// screen drawn now, or rewritten on purpose with GOLF_UPDATE_GOLDEN=1.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/scan_out.h"

namespace golden {

inline bool Updating() {
  const char* update = std::getenv("GOLF_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

inline bool ReadPng(const std::string& path, host::Frame& frame) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
  frame.width = static_cast<int>(image.width);
  frame.height = static_cast<int>(image.height);
  frame.pixels.resize(bytes.size() / 3);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    frame.pixels[i] = 0xFF000000u | (std::uint32_t{bytes[3 * i]} << 16) |
                      (std::uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
  }
  return true;
}

// Fails, naming the first few pixels that differ, unless `frame` is the picture
// stored at `path`.
inline void ExpectStoredPicture(const host::Frame& frame, const std::string& path) {
  host::Frame stored;
  ASSERT_TRUE(ReadPng(path, stored))
      << "cannot read " << path << "; run with GOLF_UPDATE_GOLDEN=1 to make it";
  ASSERT_EQ(stored.width, frame.width);
  ASSERT_EQ(stored.height, frame.height);
  int differing = 0;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    if (frame.pixels[i] == stored.pixels[i]) continue;
    if (++differing <= 5) {
      const auto width = static_cast<std::size_t>(frame.width);
      ADD_FAILURE() << "pixel (" << i % width << ", " << i / width << "): " << std::hex
                    << frame.pixels[i] << " against " << stored.pixels[i];
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace golden
