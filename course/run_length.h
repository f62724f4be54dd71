// SPDX-License-Identifier: GPL-3.0-or-later
// The course files' encoding: a sequence of (count, value) byte pairs, each
// standing for `count` copies of `value`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace course {

// Decodes pairs into `out` until it is full; the part of the last pair that would
// reach beyond it is dropped, and whatever follows in the file is never asked for.
// `nextByte()` returns the file's next byte, or nothing once the file has ended.
// Returns false when the file ends before `out` is full.
template <typename NextByte>
bool DecodePairs(std::span<std::uint8_t> out, NextByte&& nextByte) {
  std::size_t pos = 0;
  while (pos < out.size()) {
    const std::optional<std::uint8_t> count = nextByte();
    if (!count) return false;
    const std::optional<std::uint8_t> value = nextByte();
    if (!value) return false;
    for (std::uint8_t i = 0; i < *count && pos < out.size(); ++i) out[pos++] = *value;
  }
  return true;
}

// The fewest pairs that encode `data`: each run of equal bytes becomes as few pairs
// of at most 255 as it takes.
std::vector<std::uint8_t> EncodePairs(std::span<const std::uint8_t> data);

}  // namespace course
