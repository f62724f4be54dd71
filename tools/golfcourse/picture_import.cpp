// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/picture_import.h"

#include <cstdio>

#include "course/run_length.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/terrain_palette.h"

namespace golfcourse {

// Turns a picture into an encoded course file: the size check comes first because the loop reads
// one pixel for each of kMapCells cells, then every colour becomes a terrain code and the codes
// are encoded as pairs.
std::vector<std::uint8_t> ImportPicture(const RgbImage& image, const std::string& imageName,
                                        const std::optional<Trailer>& trailer) {
  if (image.width != core::kMapColumns || image.height != core::kMapRows)
    Fail(imageName, "is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                        " pixels; a map is 320 x 200");
  core::MapBuffer map{};
  for (std::size_t i = 0; i < core::kMapCells; ++i) {
    const auto c = CodeOfColour(image.pixels[i]);
    if (!c) {
      char buf[64];
      // Decode in png_file.cpp stores 0xFF000000 for such a pixel, above any 24-bit colour.
      if (image.pixels[i] > 0xFFFFFF)
        std::snprintf(buf, sizeof buf, "a pixel that is not fully opaque");
      else
        std::snprintf(buf, sizeof buf, "colour #%06X is not in the terrain palette",
                      unsigned(image.pixels[i]));
      // Index 645 is reported as column 5, row 2.
      FailAtCell(imageName, int(i % core::kMapColumns), int(i / core::kMapColumns), buf);
    }
    map[i] = *c;
  }
  // Without a trailer only the cells are encoded, not the buffer's remaining bytes.
  if (!trailer)
    return course::EncodePairs(std::span<const std::uint8_t>(map.data(), core::kMapCells));
  WriteTrailer(*trailer, map);
  return course::EncodePairs(map);
}

}  // namespace golfcourse
