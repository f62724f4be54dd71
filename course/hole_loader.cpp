// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/hole_loader.h"

#include <optional>

#include "core/flag_byte.h"
#include "course/run_length.h"

#include "core/forbidden_host_calls.h"

namespace course {
namespace {

// The bytes a file offers to the decoder: its own bytes, with a short last record
// counting as padded with zeros to the whole record, as DOS delivers it.
std::uint32_t PaddedBytes(std::uint32_t fileSize) {
  constexpr std::uint32_t kRecord = core::kRecordBytes;
  return (fileSize + kRecord - 1) / kRecord * kRecord;
}

}  // namespace

std::uint8_t NextFileByte(core::Context& ctx, platform::Fcb& file) {
  core::GameState& s = ctx.state;
  if (s.RecordIndex == core::kRecordBytes) {
    ctx.pc.SequentialRead(file);
    s.RecordIndex = 0;
  }
  if (s.FileBytesLeft > 0) --s.FileBytesLeft;
  return s.RecordBuffer[s.RecordIndex++];
}

std::uint8_t NextFileByte(core::Context& ctx) { return NextFileByte(ctx, ctx.state.HoleFile); }

CourseFileLoad DecodeCourseFile(core::Context& ctx, platform::Fcb& file,
                                std::span<std::uint8_t> out) {
  core::GameState& s = ctx.state;
  platform::Pc& pc = ctx.pc;

  if (!pc.Open(file)) return CourseFileLoad::Missing;
  file.currentBlock = 0;
  file.recordSize = core::kRecordBytes;
  file.currentRecord = 0;
  s.FileBytesLeft = PaddedBytes(file.fileSize);
  pc.SetTransferArea(s.RecordBuffer);
  pc.SequentialRead(file);
  s.RecordIndex = 0;

  // The pairs run straight into the buffer. The file has no end marker, so a file
  // whose pairs run out before the buffer is full is remembered for the message at
  // exit: the round cannot be played on half a picture.
  const bool complete = DecodePairs(out, [&]() -> std::optional<std::uint8_t> {
    if (s.FileBytesLeft == 0) return std::nullopt;
    return NextFileByte(ctx, file);
  });
  if (!complete) {
    ctx.notes.CourseFileShort = core::kFlagSet;
    ctx.notes.ShortCourseFile = file;
  }
  pc.Close(file);
  return complete ? CourseFileLoad::Complete : CourseFileLoad::Short;
}

std::optional<core::MapOffset> PositionOffTheMap(const core::MapBuffer& map) {
  for (int k = 0; k < 4; ++k) {
    const core::MapOffset cup = core::ReadWord(map, core::trailer::kCupCandidates + 2 * k);
    if (cup >= core::kMapCells) return cup;
  }
  const core::MapOffset tee = core::ReadWord(map, core::trailer::kTee);
  if (tee >= core::kMapCells) return tee;
  return std::nullopt;
}

void LoadHoleFile(core::Context& ctx) {
  core::GameState& s = ctx.state;
  s.CourseFileMissing = 0;
  if (DecodeCourseFile(ctx, s.HoleFile, s.Map) != CourseFileLoad::Complete) {
    s.CourseFileMissing = core::kFlagSet;
    return;
  }
  // The ball starts on the tee and the flag stands on a cup: one past the map
  // would have the flight and the flag read and write beyond the buffer, so such
  // a file cannot be played any more than a short one.
  if (const std::optional<core::MapOffset> off = PositionOffTheMap(s.Map)) {
    s.CourseFileMissing = core::kFlagSet;
    ctx.notes.CourseFileOffTheMap = core::kFlagSet;
    ctx.notes.OffTheMapCourseFile = s.HoleFile;
    ctx.notes.OffTheMapPosition = *off;
  }
}

}  // namespace course
