// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a green file, loaded as the game loads GREEN12.DAT for
// hole 12 (the DOS layer's records, then the run-length decoder into the picture's
// 64,000 cells with the hole's trailer kept), then a putt rolled over whatever
// picture came out. The first seven bytes choose the putt: the ball's cell, the
// cup's cell, the face position and the power bar's stop; the rest is the file.
// Besides crashes, sanitizer reports and hangs it checks the results: the picture
// is exactly what the pairs decode to, the trailer is untouched, and the roll ends
// with the ball on the picture, having changed no cell but by its marker.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "core/hole_map.h"
#include "course/run_length.h"
#include "course/terrain.h"
#include "green/green_file.h"
#include "green/roll_putt.h"
#include "shot/face_table.h"
#include "tests/green/green_fixture.h"
#include "tests/support/rig.h"

namespace {

constexpr std::size_t kRecord = core::kRecordBytes;
constexpr std::size_t kPuttBytes = 7;
// Larger files are refused by the DOS layer before any decoding.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// The power bar's positions on golf320.
constexpr unsigned kBarPositions = 320;

// The picture the pairs of `bytes` decode to, or nothing when they run out first.
std::optional<green_test::Picture> Expected(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> padded(bytes.begin(), bytes.end());
  padded.resize((bytes.size() + kRecord - 1) / kRecord * kRecord, 0);
  green_test::Picture picture(core::kMapCells);
  std::size_t next = 0;
  const bool complete =
      course::DecodePairs(std::span(picture), [&]() -> std::optional<std::uint8_t> {
        if (next == padded.size()) return std::nullopt;
        return padded[next++];
      });
  if (!complete) return std::nullopt;
  return picture;
}

unsigned Word(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kPuttBytes) return 0;
  static testing_support::Rig rig;
  const std::span<const std::uint8_t> file(data + kPuttBytes, size - kPuttBytes);
  rig.WriteFile("GREEN12.DAT", std::vector<std::uint8_t>(file.begin(), file.end()));
  core::GameState& state = rig.state();
  state.HoleFile = platform::Fcb::Named("HOLE12.DAT");
  state.GreenFile = platform::Fcb::Named("GREEN00.DAT");
  state.Map.fill(0x5A);
  const core::MapBuffer before = state.Map;
  green::LoadGreenFile(rig.ctx());

  // The trailer behind the picture is never touched.
  for (std::size_t i = core::kMapCells; i < core::kMapBufferBytes; ++i) {
    if (state.Map[i] != before[i]) std::abort();
  }
  const std::optional<green_test::Picture> expected =
      file.size() <= kMaxFileBytes ? Expected(file) : std::nullopt;
  if (!expected) return 0;
  if (!std::equal(expected->begin(), expected->end(), state.Map.begin())) std::abort();

  // A putt over the picture.
  const auto ball = static_cast<core::MapOffset>(Word(data) % core::kMapCells);
  const auto cup = static_cast<core::MapOffset>(Word(data + 2) % core::kMapCells);
  const std::uint8_t face = data[4] % shot::kFaceEntries;
  green_test::OnThePicture(rig, *expected, ball, cup, face);
  const shot::FaceEntry& entry = shot::kFaceTable[face];
  state.Direction = {entry.ColSign, entry.ColStep, entry.RowSign, entry.RowStep};
  state.TickCounter = static_cast<std::uint16_t>(Word(data + 5) % kBarPositions);
  const core::MapBuffer laid = state.Map;
  green::RollPutt(rig.ctx());

  if (state.BallPosition >= core::kMapCells) std::abort();
  for (std::size_t i = 0; i < core::kMapBufferBytes; ++i) {
    if ((state.Map[i] & 0x7F) != (laid[i] & 0x7F)) std::abort();
  }
  return 0;
}
