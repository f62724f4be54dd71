#include "course/hole_loader.h"

#include <optional>
#include <span>

#include "course/run_length.h"

#include "core/forbidden_host_calls.h"

namespace course {
namespace {

constexpr std::uint8_t kMissing = 0xFF;

// The bytes a file offers to the decoder: its own bytes, with a short last record
// counting as padded with zeros to the whole record, as DOS delivers it.
std::uint32_t PaddedBytes(std::uint32_t fileSize) {
  constexpr std::uint32_t kRecord = core::kRecordBytes;
  return (fileSize + kRecord - 1) / kRecord * kRecord;
}

}  // namespace

std::uint8_t NextFileByte(core::Context& ctx) {
  core::GameState& s = ctx.state;
  if (s.RecordIndex == core::kRecordBytes) {
    ctx.pc.SequentialRead(s.HoleFile);
    s.RecordIndex = 0;
  }
  if (s.FileBytesLeft > 0) --s.FileBytesLeft;
  return s.RecordBuffer[s.RecordIndex++];
}

void LoadHoleFile(core::Context& ctx) {
  core::GameState& s = ctx.state;
  platform::Pc& pc = ctx.pc;

  s.CourseFileMissing = 0;
  if (!pc.Open(s.HoleFile)) {
    s.CourseFileMissing = kMissing;
    return;
  }
  s.HoleFile.currentBlock = 0;
  s.HoleFile.recordSize = core::kRecordBytes;
  s.HoleFile.currentRecord = 0;
  s.FileBytesLeft = PaddedBytes(s.HoleFile.fileSize);
  pc.SetTransferArea(s.RecordBuffer);
  pc.SequentialRead(s.HoleFile);
  s.RecordIndex = 0;

  // The pairs run straight into the map buffer; the file has no end marker, so a
  // file whose pairs run out before the buffer is full is taken as missing (the
  // round cannot be played on half a map) and remembered for the message at exit.
  const bool complete =
      DecodePairs(std::span<std::uint8_t>(s.Map), [&]() -> std::optional<std::uint8_t> {
        if (s.FileBytesLeft == 0) return std::nullopt;
        return NextFileByte(ctx);
      });
  if (!complete) {
    s.CourseFileMissing = kMissing;
    s.CourseFileShort = kMissing;
    s.ShortCourseFile = s.HoleFile;
  }
  pc.Close(s.HoleFile);
}

}  // namespace course
