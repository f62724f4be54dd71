// SPDX-License-Identifier: GPL-3.0-or-later
// The ground codes of the hole map and the green picture, by the names a course
// designer writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "course/green_box.h"
#include "course/terrain.h"

namespace golfcourse {

namespace code {
// The hole map's ground codes, as the game knows them.
using namespace course::terrain;
// Green picture: flat putting surface, and the slopes by the way they push a ball.
constexpr std::uint8_t kFlat = 0x00;
constexpr std::uint8_t kSlopeNorth = 0x08;
constexpr std::uint8_t kSlopeSouth = 0x04;
constexpr std::uint8_t kSlopeEast = 0x02;
constexpr std::uint8_t kSlopeWest = 0x01;
constexpr std::uint8_t kSlopeNorthEast = 0x0A;
constexpr std::uint8_t kSlopeNorthWest = 0x09;
constexpr std::uint8_t kSlopeSouthEast = 0x06;
constexpr std::uint8_t kSlopeSouthWest = 0x05;
}  // namespace code

// "rough", "fairway", "green", "tee", "trap", "water", "tree", "oob", "pin", "flat",
// "slope-n" ... "slope-sw", or a hex byte "0x61".
std::optional<std::uint8_t> CodeByName(std::string_view name);
// The name of a code, or "0xNN" when it has none.
std::string CodeName(std::uint8_t code);

// Putting surface as the green picture's green box counts it: 67h or 00h-10h.
using course::IsPictureGreen;

}  // namespace golfcourse
