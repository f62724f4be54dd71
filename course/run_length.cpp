// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/run_length.h"

#include "core/forbidden_host_calls.h"

namespace course {

// Packs bytes into the pairs DecodePairs expands, a count having to fit one byte: 300 equal bytes
// become counts 255 and 45, and empty input gives no pairs.
std::vector<std::uint8_t> EncodePairs(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> pairs;
  std::size_t i = 0;
  while (i < data.size()) {
    const std::uint8_t value = data[i];
    std::size_t run = 1;
    while (i + run < data.size() && data[i + run] == value && run < 255) ++run;
    pairs.push_back(static_cast<std::uint8_t>(run));
    pairs.push_back(value);
    i += run;
  }
  return pairs;
}

}  // namespace course
