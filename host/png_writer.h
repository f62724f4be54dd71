// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a frame as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/scan_out.h"

namespace host {

enum class PngChannels : std::uint8_t { Rgb, Rgba };

// Encodes the frame as a PNG image in memory, one image pixel per frame pixel, 8 bits
// per channel. False (and `error` says why) when the frame has no picture of its
// stated size or the encoder fails.
bool EncodePng(const Frame& frame, PngChannels channels, std::vector<std::uint8_t>& encoded,
               std::string& error);

// Writes the frame, one image pixel per frame pixel, 8 bits per channel (RGB unless
// asked for RGBA, the alpha taken from the frame's top byte). The image is encoded
// in memory and written by WriteFileWhole (host/files/whole_file.h), so `path` never
// holds a partial image. Returns false (and leaves no partial file behind) when the
// file cannot be written; `error` then says why.
bool WritePng(const Frame& frame, const std::string& path, std::string& error);
bool WritePng(const Frame& frame, const std::string& path, PngChannels channels,
              std::string& error);

}  // namespace host
