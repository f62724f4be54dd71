// SPDX-License-Identifier: GPL-3.0-or-later
// A picture painted in the false-colour palette becomes a hole or green file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/golfcourse/png_file.h"
#include "tools/golfcourse/trailer.h"

namespace golfcourse {

// The encoded file: the picture's codes, followed by `trailer` for a hole file
// (nothing for a green). Fails (InputError) on a picture that is not 320 x 200 or
// has a colour outside the palette, naming the first such pixel.
std::vector<std::uint8_t> ImportPicture(const RgbImage& image, const std::string& imageName,
                                        const std::optional<Trailer>& trailer);

}  // namespace golfcourse
