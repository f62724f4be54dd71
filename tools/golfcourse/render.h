// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of course files: as golf320 draws them, or in the false-colour view.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/hole_map.h"
#include "tools/golfcourse/png_file.h"

namespace golfcourse {

// One course file loaded for drawing: a hole (map and trailer) or a green picture
// over the trailer of its hole.
struct LoadedPicture {
  core::MapBuffer map{};
  bool green = false;
  bool title = false;         // HOLE00.DAT: drawn in the title screen's palette
  bool haveHoleMap = false;   // a green whose hole file was found beside it
  core::MapBuffer holeMap{};  // that hole file
};

// Loads `path`; a green picture takes its trailer from HOLEnn.DAT in the same
// folder when there is one. Fails (InputError) when the file does not decode.
LoadedPicture LoadPicture(const std::string& path);

// The picture exactly as golf320 draws it: mode 4, background blue, palette 1 for
// the title and 0 otherwise, the map through the game's own drawing code. `pin`
// 1-4 plants that cup candidate's flag (calm) on a hole, or marks its cup on a
// green, as the game does before drawing; 0 draws the file as it is.
RgbImage RenderGolf320(const LoadedPicture& picture, int pin);

// One flat colour per code.
RgbImage RenderTerrain(std::span<const std::uint8_t> cells);

}  // namespace golfcourse
