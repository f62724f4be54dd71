// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "host/files/whole_file.h"

namespace host {
namespace {

// libpng reports errors through this and then jumps back to the setjmp point.
void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// The encoded image collects in memory (a few kilobytes) and is written as a whole.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

// Encodes the frame into `out`. Kept apart from the file handling so that nothing
// with a destructor lives across libpng's longjmp.
bool Encode(std::vector<std::uint8_t>* out, const Frame& frame, PngChannels channels,
            const std::vector<png_bytep>& rows, std::string& pngError) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, OnPngError, OnPngWarning);
  if (png == nullptr) {
    pngError = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    pngError = "out of memory";
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendPngBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
               static_cast<png_uint_32>(frame.height), 8,
               channels == PngChannels::Rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const Frame& frame, const std::string& path, std::string& error) {
  return WritePng(frame, path, PngChannels::Rgb, error);
}

bool EncodePng(const Frame& frame, PngChannels channels, std::vector<std::uint8_t>& encoded,
               std::string& error) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() != std::size_t(frame.width) * std::size_t(frame.height)) {
    error = "the frame has no picture of its stated size";
    return false;
  }

  // The frame's pixels as rows of bytes, R G B (A) per pixel.
  const std::size_t bytesPerPixel = channels == PngChannels::Rgba ? 4 : 3;
  std::vector<png_byte> bytes(frame.pixels.size() * bytesPerPixel);
  std::vector<png_bytep> rows(std::size_t(frame.height));
  for (std::size_t i = 0, o = 0; i < frame.pixels.size(); ++i) {
    const std::uint32_t p = frame.pixels[i];
    bytes[o++] = static_cast<png_byte>(p >> 16);
    bytes[o++] = static_cast<png_byte>(p >> 8);
    bytes[o++] = static_cast<png_byte>(p);
    if (bytesPerPixel == 4) bytes[o++] = static_cast<png_byte>(p >> 24);
  }
  for (std::size_t y = 0; y < rows.size(); ++y) {
    rows[y] = bytes.data() + y * std::size_t(frame.width) * bytesPerPixel;
  }

  // Room for the worst case (stored blocks cost a few bytes in a thousand, and
  // each row has its filter byte), so appending never has to grow it.
  encoded.clear();
  encoded.reserve(bytes.size() + rows.size() + bytes.size() / 100 + 4096);
  return Encode(&encoded, frame, channels, rows, error);
}

bool WritePng(const Frame& frame, const std::string& path, PngChannels channels,
              std::string& error) {
  std::vector<std::uint8_t> encoded;
  std::string why;
  if (!EncodePng(frame, channels, encoded, why)) {
    error = "cannot write " + path + ": " + why;
    return false;
  }
  return WriteFileWhole(path, encoded, error);
}

}  // namespace host
