// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/terrain_codes.h"

#include <array>
#include <cstdio>

namespace golfcourse {
namespace {

// Translates between the ground names of course sources and one-byte map codes through a single
// table. A byte without a name is written as 0x and two hex digits, a form CodeByName also reads.
// Whatever CodeName returns therefore leads back to the same code.
struct Named {
  std::string_view name;
  std::uint8_t value;
};

constexpr std::array<Named, 18> kNames{{
    {"trap", code::kTrap},
    {"tee", code::kTee},
    {"fairway", code::kFairway},
    {"green", code::kGreen},
    {"oob", code::kOutOfBounds},
    {"pin", code::kPin},
    {"rough", code::kRough},
    {"tree", code::kTree},
    {"water", code::kWater},
    {"flat", code::kFlat},
    {"slope-n", code::kSlopeNorth},
    {"slope-s", code::kSlopeSouth},
    {"slope-e", code::kSlopeEast},
    {"slope-w", code::kSlopeWest},
    {"slope-ne", code::kSlopeNorthEast},
    {"slope-nw", code::kSlopeNorthWest},
    {"slope-se", code::kSlopeSouthEast},
    {"slope-sw", code::kSlopeSouthWest},
}};

}  // namespace

std::optional<std::uint8_t> CodeByName(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.value;
  // Exactly two digits are required, so the value fits a byte; "0x5" is refused.
  if (name.size() == 4 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    unsigned value = 0;
    for (char ch : name.substr(2)) {
      // Makes room for the next digit: "0x2F" goes from 2 to 2 x 16 + 15 = 47.
      value <<= 4;
      if (ch >= '0' && ch <= '9')
        value |= unsigned(ch - '0');
      else if (ch >= 'a' && ch <= 'f')
        value |= unsigned(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F')
        value |= unsigned(ch - 'A' + 10);
      else
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
  }
  return std::nullopt;
}

std::string CodeName(std::uint8_t c) {
  for (const Named& n : kNames)
    if (n.value == c) return std::string(n.name);
  char buf[8];
  // Pads to two digits, as CodeByName requires: 5 becomes "0x05".
  std::snprintf(buf, sizeof buf, "0x%02X", c);
  return buf;
}

}  // namespace golfcourse
