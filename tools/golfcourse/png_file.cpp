// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/png_file.h"

#include <png.h>

#include <cstring>
#include <functional>

#include "core/hole_map.h"
#include "host/files/whole_file.h"
#include "host/png_writer.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/input_error.h"

namespace golfcourse {

namespace {

// Any picture the tools read (the game's screens and their screenshots are at most
// 640 x 400) fits these; a larger one is refused from its header.
constexpr std::uint32_t kMaxSidePixels = 4096;
constexpr std::uintmax_t kMaxPngBytes = 64 * 1024 * 1024;

// Decodes `file`, whose header `sizeFits` looks at first (failing when the size
// will not do), before any room is made for the pixels: a few bytes may declare
// 30000 x 30000 of them.
RgbImage Decode(const std::string& path, const std::vector<std::uint8_t>& file,
                const std::function<void(std::uint32_t, std::uint32_t)>& sizeFits) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
    Fail(path, std::string("cannot be read as a PNG picture (") + image.message + ")");
  try {
    sizeFits(image.width, image.height);
  } catch (...) {
    png_image_free(&image);
    throw;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    const std::string why = image.message;
    png_image_free(&image);
    Fail(path, "cannot be read as a PNG picture (" + why + ")");
  }
  RgbImage out;
  out.width = int(image.width);
  out.height = int(image.height);
  out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    const std::uint8_t* p = &rgba[i * 4];
    // A pixel that is not fully opaque is not a colour of the palette.
    out.pixels[i] =
        p[3] == 255 ? (std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]) : 0xFF000000u;
  }
  return out;
}

std::string SizeText(std::uint32_t width, std::uint32_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

RgbImage ReadPng(const std::string& path) {
  std::vector<std::uint8_t> file;
  std::string why;
  if (!host::ReadRegularFileWhy(path, kMaxPngBytes, file, why))
    Fail(path, "cannot be read (" + why + ")");
  return Decode(path, file, [&](std::uint32_t width, std::uint32_t height) {
    if (width > kMaxSidePixels || height > kMaxSidePixels)
      Fail(path, "is " + SizeText(width, height) + " pixels, more than " +
                     std::to_string(kMaxSidePixels) + " on a side");
  });
}

RgbImage ReadMapPng(const std::string& path) {
  return Decode(path, ReadInputFile(path), [&](std::uint32_t width, std::uint32_t height) {
    if (width != unsigned(core::kMapColumns) || height != unsigned(core::kMapRows))
      Fail(path, "is " + SizeText(width, height) + " pixels; a map is 320 x 200");
  });
}

void WritePng(const RgbImage& image, const std::string& path) {
  host::Frame frame;
  frame.width = image.width;
  frame.height = image.height;
  frame.pixels.resize(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    frame.pixels[i] = 0xFF000000u | image.pixels[i];
  std::string error;
  if (!host::WritePng(frame, path, error)) Fail(path, "cannot be written (" + error + ")");
}

}  // namespace golfcourse
