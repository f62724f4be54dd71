// Writing a frame as a PNG file.
#pragma once

#include <string>

#include "platform/scan_out.h"

namespace platform {

// Writes the frame, one image pixel per frame pixel. Returns false (and leaves no
// partial file behind) when the file cannot be written; `error` then says why.
bool WritePng(const Frame& frame, const std::string& path, std::string& error);

}  // namespace platform
