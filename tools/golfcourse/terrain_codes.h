// The ground codes of the hole map and the green picture, by the names a course
// designer writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace golfcourse {

namespace code {
constexpr std::uint8_t kTrap = 0x62;
constexpr std::uint8_t kTee = 0x65;
constexpr std::uint8_t kFairway = 0x66;
constexpr std::uint8_t kGreen = 0x67;
constexpr std::uint8_t kOutOfBounds = 0x6F;
constexpr std::uint8_t kPin = 0x70;
constexpr std::uint8_t kRough = 0x72;
constexpr std::uint8_t kTree = 0x74;
constexpr std::uint8_t kWater = 0x77;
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
inline bool IsPictureGreen(std::uint8_t c) {
  c &= 0x7F;
  return c == code::kGreen || c <= 0x10;
}

}  // namespace golfcourse
