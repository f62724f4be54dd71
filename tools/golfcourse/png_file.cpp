#include "tools/golfcourse/png_file.h"

#include <png.h>

#include <cstring>

#include "core/hole_map.h"
#include "host/png_writer.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/input_error.h"

namespace golfcourse {

RgbImage ReadPng(const std::string& path) {
  // Read as the other inputs are (a regular file of a bounded size), then decoded
  // from memory.
  const std::vector<std::uint8_t> file = ReadInputFile(path);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
    Fail(path, std::string("cannot be read as a PNG picture (") + image.message + ")");
  // The size the header declares is checked before any room is made for the
  // pixels: a few bytes may declare 30000 x 30000 of them.
  if (image.width != unsigned(core::kMapColumns) || image.height != unsigned(core::kMapRows)) {
    const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
    png_image_free(&image);
    Fail(path, "is " + size + " pixels; a map is 320 x 200");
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
