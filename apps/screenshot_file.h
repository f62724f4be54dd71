// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files of Print Screen: named for the program and the moment, never
// written over an existing file.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "host/scan_out.h"

namespace apps {

// A second holds at most this many screenshots: the name's counter stops here.
constexpr int kMaxScreenshotsPerName = 999;

// `program-YYYY-MM-DD-hh-mm-ss.png` for the local time `when`; from the second
// picture of the same second on, `-N` before the `.png`.
std::string ScreenshotName(const std::string& program, const std::tm& when, int number);

// Writes `frame` as a PNG into `folder` (made when missing) under the first name of
// ScreenshotName that is free, through the one write-whole routine; a name taken
// meanwhile by another run is passed over too. True with the path in `written`;
// false with the reason in `error`.
bool WriteScreenshot(const host::Frame& frame, const std::filesystem::path& folder,
                     const std::string& program, const std::tm& when,
                     std::filesystem::path& written, std::string& error);

}  // namespace apps
