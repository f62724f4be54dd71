// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/terrain_palette.h"

#include <array>
#include <cstdio>

#include "tools/golfcourse/terrain_codes.h"

namespace golfcourse {
namespace {

// Translates between ground codes and the flat colours of the false-colour view, and lists those
// pairs for the help text. The lookups and the listing share one table, so a row added there
// reaches both directions and the help. Codes without a row use a computed colour that carries the
// code in its low byte.
struct Entry {
  std::uint8_t code;
  std::uint32_t rgb;
  const char* what;
};

// Lookups take the first match, so colours must differ and none may have the form 0x0101NN. The
// count must equal the rows: with too few, the rest become zeroed entries.
constexpr std::array<Entry, 18> kPalette{{
    {code::kRough, 0x2E7D32, "rough"},
    {code::kFairway, 0x7CCB5A, "fairway"},
    {code::kGreen, 0xC8F5B4, "green (hole map)"},
    {code::kTee, 0x00E5C0, "tee"},
    {code::kTrap, 0xF0DC9C, "trap (bunker)"},
    {code::kWater, 0x2C6BE0, "water"},
    {code::kTree, 0x0F3D14, "tree"},
    {code::kOutOfBounds, 0x8A3A3A, "out of bounds"},
    {code::kPin, 0xFF2020, "pin, flag and cup"},
    {code::kFlat, 0xEEFFE6, "flat putting surface (green picture)"},
    {code::kSlopeNorth, 0xFF8080, "slope falling north"},
    {code::kSlopeNorthEast, 0xFFB060, "slope falling north-east"},
    {code::kSlopeEast, 0xFFE040, "slope falling east"},
    {code::kSlopeSouthEast, 0xA0E040, "slope falling south-east"},
    {code::kSlopeSouth, 0x40D0D0, "slope falling south"},
    {code::kSlopeSouthWest, 0x4090FF, "slope falling south-west"},
    {code::kSlopeWest, 0x9070FF, "slope falling west"},
    {code::kSlopeNorthWest, 0xE070E0, "slope falling north-west"},
}};

}  // namespace

std::uint32_t TerrainColour(std::uint8_t c) {
  for (const Entry& e : kPalette)
    if (e.code == c) return e.rgb;
  return 0x010100u | c;
}

std::optional<std::uint8_t> CodeOfColour(std::uint32_t rgb) {
  for (const Entry& e : kPalette)
    if (e.rgb == rgb) return e.code;
  if ((rgb & 0xFFFF00u) == 0x010100u) {
    const std::uint8_t c = std::uint8_t(rgb & 0xFF);
    // Without this check a named code would have two colours: 0x010100 carries 00h, which is
    // kFlat, so it is refused, while 0xEEFFE6 reads as 00h.
    for (const Entry& e : kPalette)
      if (e.code == c) return std::nullopt;  // a named code has only its own colour
    return c;
  }
  return std::nullopt;
}

std::string DescribeTerrainPalette() {
  std::string s;
  // The longest row takes under 60 characters; text past the buffer would be cut off along with
  // its newline.
  char buf[96];
  for (const Entry& e : kPalette) {
    std::snprintf(buf, sizeof buf, "  #%06X  %02Xh  %s\n", unsigned(e.rgb), unsigned(e.code),
                  e.what);
    s += buf;
  }
  s += "  #0101NN  NNh  any other code NN (drawn as the game draws that code)\n";
  return s;
}

}  // namespace golfcourse
