// SPDX-License-Identifier: GPL-3.0-or-later
// The one map buffer: the hole's 320 x 200 picture-and-terrain map and its trailer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

using MapOffset = std::uint16_t;  // row x 320 + column, 0-63,999

constexpr int kMapColumns = 320;
constexpr int kMapRows = 200;
constexpr std::size_t kMapCells = 64000;
constexpr std::size_t kTrailerBytes = 18;
constexpr std::size_t kMapBufferBytes = kMapCells + kTrailerBytes;  // 64,018

// Offsets of the trailer's fields in the map buffer.
namespace trailer {
constexpr std::size_t kHoleNumber = 64000;     // two characters; "00" title, "99" range
constexpr std::size_t kPar = 64002;            // one digit
constexpr std::size_t kYards = 64003;          // three digits
constexpr std::size_t kHandicap = 64006;       // two characters
constexpr std::size_t kCupCandidates = 64008;  // four little-endian MapOffsets
constexpr std::size_t kTee = 64016;            // little-endian MapOffset
}  // namespace trailer

using MapBuffer = std::array<std::uint8_t, kMapBufferBytes>;

inline std::uint16_t ReadWord(const MapBuffer& map, std::size_t at) {
  return static_cast<std::uint16_t>(map[at] | (map[at + 1] << 8));
}

}  // namespace core
