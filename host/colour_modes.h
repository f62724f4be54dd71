// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the player sees: the PC's own, or one of the display's colour modes
// (colour-blind-safe tables and the monochrome monitors of the time). A mode
// changes only the picture shown; the game's colour numbers, video memory and its
// own screenshots are untouched.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// The sixteen colours, as 0xRRGGBB, for the colour numbers 0-15.
using ColourTable = std::array<std::uint32_t, 16>;

enum class ColourMode : std::uint8_t {
  Pc,      // the RGBI monitor's colours
  Deutan,  // told apart with deuteranopia (no green cones)
  Protan,  // told apart with protanopia (no red cones)
  Tritan,  // told apart with tritanopia (no blue cones)
  Green,   // a monochrome monitor with the green phosphor
  Amber,   // one with the amber phosphor
  White,   // one with the white phosphor
};

// In the order the window's key steps through them.
inline constexpr std::array kColourModes{ColourMode::Pc,     ColourMode::Deutan, ColourMode::Protan,
                                         ColourMode::Tritan, ColourMode::Green,  ColourMode::Amber,
                                         ColourMode::White};

// "pc", "deutan", .. "white": the option's values.
std::string_view ColourModeName(ColourMode mode);
std::optional<ColourMode> ColourModeNamed(std::string_view name);
// The mode after `mode`, the first again after the last.
ColourMode NextColourMode(ColourMode mode);

const ColourTable& ColoursOf(ColourMode mode);

}  // namespace host
