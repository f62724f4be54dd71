// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/screenshot_file.h"

#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "host/files/shown_text.h"
#include "host/files/whole_file.h"
#include "host/png_writer.h"

namespace apps {

namespace fs = std::filesystem;

std::string ScreenshotName(const std::string& program, const std::tm& when, int number) {
  char stamp[80];  // room for any int in each field
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d-%02d-%02d", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string name = program + "-" + stamp;
  if (number > 1) name += "-" + std::to_string(number);
  return name + ".png";
}

bool WriteScreenshot(const host::Frame& frame, const fs::path& folder, const std::string& program,
                     const std::tm& when, fs::path& written, std::string& error) {
  std::vector<std::uint8_t> png;
  std::string why;
  if (!host::EncodePng(frame, host::PngChannels::Rgb, png, why)) {
    error = "cannot take a screenshot: " + why;
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    error = "cannot make the pictures folder " + host::ShownPath(folder) + ": " +
            (ec ? ec.message() : std::string("not a folder"));
    return false;
  }
  for (int number = 1; number <= kMaxScreenshotsPerName; ++number) {
    const fs::path path = folder / ScreenshotName(program, when, number);
    // Anything at the name stays, a link or a device included: on to the next.
    if (fs::exists(fs::symlink_status(path, ec))) continue;
    if (host::WriteFileWhole(path, png, error, host::WhenPresent::Refuse)) {
      written = path;
      return true;
    }
    // Another run took the name between the look and the write: on to the next.
    // Any other failure leaves the name free and is the answer.
    if (!fs::exists(fs::symlink_status(path, ec))) return false;
  }
  error = "cannot write a screenshot in " + host::ShownPath(folder) + ": every name up to " +
          ScreenshotName(program, when, kMaxScreenshotsPerName) + " is taken";
  return false;
}

}  // namespace apps
