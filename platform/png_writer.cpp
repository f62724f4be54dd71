/*
 * Saves a frame as a PNG so that the target path is replaced only by a finished picture. WritePng
 * checks the frame, unpacks its pixels into byte rows and creates a temporary file beside the
 * target; Encode then runs libpng over those rows. The temporary file is renamed over the target
 * once encoding and closing have both succeeded, and is removed on the failure paths. A libpng
 * error travels through OnPngError into a string that WritePng puts in its message.
 */
#include "platform/png_writer.h"

#include <png.h>
#include <stdlib.h>    // mkstemp
#include <sys/stat.h>  // fchmod
#include <unistd.h>    // close

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// libpng reports errors through this and then jumps back to the setjmp point.
void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  // libpng requires that an error handler does not return; the jump lands in Encode's setjmp
  // branch, with the message already stored.
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

std::string SystemError() { return std::strerror(errno); }

// Encodes the frame into an open file. Kept apart from the file handling so that
// nothing with a destructor lives across libpng's longjmp.
bool Encode(std::FILE* file, const Frame& frame, PngChannels channels,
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
  // Set only once both structs exist, so an error in the calls below can destroy the two of them
  // here.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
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

bool WritePng(const Frame& frame, const std::string& path, PngChannels channels,
              std::string& error) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() != std::size_t(frame.width) * std::size_t(frame.height)) {
    error = "cannot write " + path + ": the frame has no picture of its stated size";
    return false;
  }

  // The frame's pixels as rows of bytes, R G B (A) per pixel.
  const std::size_t bytesPerPixel = channels == PngChannels::Rgba ? 4 : 3;
  std::vector<png_byte> bytes(frame.pixels.size() * bytesPerPixel);
  std::vector<png_bytep> rows(std::size_t(frame.height));
  for (std::size_t i = 0, o = 0; i < frame.pixels.size(); ++i) {
    const std::uint32_t p = frame.pixels[i];
    // 0xFFAA5500 becomes the bytes AA 55 00, followed by FF for Rgba.
    bytes[o++] = static_cast<png_byte>(p >> 16);
    bytes[o++] = static_cast<png_byte>(p >> 8);
    bytes[o++] = static_cast<png_byte>(p);
    if (bytesPerPixel == 4) bytes[o++] = static_cast<png_byte>(p >> 24);
  }
  for (std::size_t y = 0; y < rows.size(); ++y) {
    // These pointers lead into `bytes`, which must not be resized before Encode is done.
    rows[y] = bytes.data() + y * std::size_t(frame.width) * bytesPerPixel;
  }

  // Being in the target's directory keeps the final rename within one file system.
  std::string tempPath = path + ".tmp-XXXXXX";
  const int fd = mkstemp(tempPath.data());
  if (fd < 0) {
    error = "cannot create a file beside " + path + ": " + SystemError();
    return false;
  }
  fchmod(fd, 0644);  // an ordinary picture file, not the private mode of a temporary
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    // The message is built before close and remove, which could change errno.
    error = "cannot write " + tempPath + ": " + SystemError();
    close(fd);
    std::remove(tempPath.c_str());
    return false;
  }

  std::string pngError;
  const bool encoded = Encode(file, frame, channels, rows, pngError);
  const bool flushed = std::ferror(file) == 0;
  // fclose writes out what is still buffered, so a full disk may show up only here; it also closes
  // `fd`.
  const bool closed = std::fclose(file) == 0;
  if (!encoded || !flushed || !closed) {
    error = "cannot write " + path + ": " + (pngError.empty() ? SystemError() : pngError);
    std::remove(tempPath.c_str());
    return false;
  }
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + SystemError();
    std::remove(tempPath.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
