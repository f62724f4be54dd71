// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a hole file, loaded as the game loads HOLE01.DAT (the
// DOS layer's open and 128-byte records, then the run-length decoder). Besides
// crashes and sanitizer reports it checks the result: a file whose pairs fill the
// buffer loads as exactly those pairs decode, with a short last record padded with
// zeros, and counts as missing when its trailer puts a cup or the tee past the map;
// any other file counts as missing and leaves the round nothing to play on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "core/hole_map.h"
#include "course/hole_loader.h"
#include "course/run_length.h"
#include "tests/support/rig.h"

namespace {

constexpr std::size_t kRecord = core::kRecordBytes;
// Larger files are refused by the DOS layer before any decoding.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// The map the pairs of `bytes` decode to, or nothing when they run out first.
std::optional<core::MapBuffer> Expected(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> padded(bytes.begin(), bytes.end());
  padded.resize((bytes.size() + kRecord - 1) / kRecord * kRecord, 0);
  core::MapBuffer map{};
  std::size_t next = 0;
  const bool complete = course::DecodePairs(std::span(map), [&]() -> std::optional<std::uint8_t> {
    if (next == padded.size()) return std::nullopt;
    return padded[next++];
  });
  if (!complete) return std::nullopt;
  return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing_support::Rig rig;
  const std::vector<std::uint8_t> bytes(data, data + size);
  rig.WriteFile("HOLE01.DAT", bytes);
  core::GameState& state = rig.state();
  state.HoleFile = platform::Fcb::Named("HOLE01.DAT");
  course::LoadHoleFile(rig.ctx());

  const std::optional<core::MapBuffer> expected =
      size <= kMaxFileBytes ? Expected(bytes) : std::nullopt;
  // A whole picture whose trailer puts a cup or the tee past the map cannot be
  // played either, though the buffer holds it.
  const bool playable = expected && !course::PositionOffTheMap(*expected);
  if (playable != (state.CourseFileMissing == 0)) std::abort();
  if (expected && *expected != state.Map) std::abort();
  return 0;
}
