// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/colour_modes.h"

namespace host {

namespace {

// Maps each colour mode to its option name and its table of sixteen colours, and steps from one
// mode to the next. The mode's numeric value is the index into the names, the tables and
// kColourModes alike, so all three must keep the order of the enum. The data is constant, so the
// lookups share no changing state.
constexpr std::array<std::string_view, kColourModes.size()> kNames{
    "pc", "deutan", "protan", "tritan", "green", "amber", "white"};

// Made by `golfcolours tables` (tools/colours/, docs/colour-modes.md says how they
// are chosen); `golfcolours check` fails when they differ from what it makes.
constexpr std::array<ColourTable, kColourModes.size()> kTables{
    // pc
    ColourTable{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF},
    // deutan
    ColourTable{0x000000, 0x110099, 0x55CC33, 0x00AAAA, 0x661100, 0xAA00AA, 0xAA5500, 0xAAAA99,
                0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF},
    // protan
    ColourTable{0x000000, 0x000099, 0x00AA00, 0x00AAAA, 0x770000, 0xAA44CC, 0xAA5500, 0xCCBB99,
                0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF},
    // tritan
    ColourTable{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xBB7733, 0xAAAAAA,
                0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF},
    // green
    ColourTable{0x000000, 0x001303, 0x006424, 0x00772C, 0x00330E, 0x004617, 0x00973A, 0x00AA43,
                0x00551D, 0x006826, 0x00B949, 0x00CC52, 0x008834, 0x009B3C, 0x00EC5F, 0x00FF68},
    // amber
    ColourTable{0x000000, 0x130A00, 0x644500, 0x775400, 0x332100, 0x463000, 0x976B00, 0xAA7900,
                0x553A00, 0x684900, 0xB98400, 0xCC9200, 0x886000, 0x9B6E00, 0xECA900, 0xFFB700},
    // white
    ColourTable{0x000000, 0x0E0F13, 0x515664, 0x616677, 0x282B33, 0x383C46, 0x7C8297, 0x8C93AA,
                0x454955, 0x555A68, 0x98A0B9, 0xA8B1CC, 0x6F7588, 0x7F869B, 0xC3CCEC, 0xD3DDFF},
};

}  // namespace

// The index is not checked: `mode` must be one of the declared values.
std::string_view ColourModeName(ColourMode mode) { return kNames[static_cast<std::size_t>(mode)]; }

// The match is exact and case-sensitive, so "PC" or an empty name gives nullopt.
std::optional<ColourMode> ColourModeNamed(std::string_view name) {
  for (ColourMode mode : kColourModes) {
    if (ColourModeName(mode) == name) return mode;
  }
  return std::nullopt;
}

ColourMode NextColourMode(ColourMode mode) {
  // With seven modes, White is 6 and (6 + 1) % 7 = 0 leads back to Pc.
  return kColourModes[(static_cast<std::size_t>(mode) + 1) % kColourModes.size()];
}

// The reference is to a constant table that lives as long as the program, so callers may keep it.
const ColourTable& ColoursOf(ColourMode mode) { return kTables[static_cast<std::size_t>(mode)]; }

}  // namespace host
