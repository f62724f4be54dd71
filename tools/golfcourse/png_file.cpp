#include "tools/golfcourse/png_file.h"

#include <png.h>

#include <cstring>

#include "host/png_writer.h"
#include "tools/golfcourse/input_error.h"

namespace golfcourse {

RgbImage ReadPng(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    Fail(path, std::string("cannot be read as a PNG picture (") + image.message + ")");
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
