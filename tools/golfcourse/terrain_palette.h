// SPDX-License-Identifier: GPL-3.0-or-later
// The false-colour view of a map: one flat colour per ground code, so that a map
// can be painted in any image editor and read back exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace golfcourse {

// 0xRRGGBB of a code. Codes without a colour of their own are 0x0101NN (NN the
// code), which no named colour uses.
std::uint32_t TerrainColour(std::uint8_t code);
// The code painted in `rgb`, or nothing when the colour is not in the palette.
std::optional<std::uint8_t> CodeOfColour(std::uint32_t rgb);
// The palette as the tool's help lists it.
std::string DescribeTerrainPalette();

}  // namespace golfcourse
