// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/course_file.h"

#include <cctype>
#include <filesystem>
#include <span>

#include "course/run_length.h"
#include "host/files/whole_file.h"
#include "platform/dos_files.h"
#include "tools/golfcourse/input_error.h"

namespace golfcourse {

// Reads, decodes and writes course files whole, in memory. ReadWholeFile hands a failure back to
// its caller with the reason, while ReadInputFile and WriteWholeFile end in Fail, naming the path.
constexpr std::size_t kRecordBytes = 128;

DecodedFile DecodeCourseFile(const std::vector<std::uint8_t>& raw, std::size_t wanted) {
  DecodedFile out;
  out.fileBytes = raw.size();
  out.bytes.assign(wanted, 0);
  // The loader reads whole records; the part of the last one past the file's end
  // reads as zeros.
  const std::size_t padded = (raw.size() + kRecordBytes - 1) / kRecordBytes * kRecordBytes;
  std::size_t at = 0;
  out.complete =
      course::DecodePairs(std::span<std::uint8_t>(out.bytes), [&]() -> std::optional<std::uint8_t> {
        // A file of 300 bytes is padded to 384, so 84 zeros follow its data before the input ends.
        // An empty file ends at once.
        if (at >= padded) return std::nullopt;
        const std::uint8_t b = at < raw.size() ? raw[at] : 0;
        ++at;
        return b;
      });
  // Padding zeros are counted too, so this can be larger than fileBytes.
  out.bytesUsed = at;
  return out;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string* why) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (host::ReadRegularFileWhy(path, platform::kMaxGameFileBytes, bytes, reason)) return bytes;
  // The reason is written on failure only, and the caller may pass null to do without it.
  if (why != nullptr) *why = reason;
  return std::nullopt;
}

std::vector<std::uint8_t> ReadInputFile(const std::string& path) {
  std::string why;
  auto bytes = ReadWholeFile(path, &why);
  if (!bytes) Fail(path, "cannot be read (" + why + ")");
  return std::move(*bytes);
}

void WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  if (host::WriteFileWhole(path, bytes, error)) return;
  // The writer's message names the file again; the tool's names it once, first.
  const std::size_t why = error.rfind(": ");
  // Keeps what follows the last ": ", so "a.dat: disk full" leaves "disk full".
  Fail(path, why == std::string::npos ? "cannot be written"
                                      : "cannot be written (" + error.substr(why + 2) + ")");
}

bool IsGreenFileName(const std::string& name) {
  std::string upper;
  for (char ch : name) upper += char(std::toupper(static_cast<unsigned char>(ch)));
  // Searching from position 0 matches at the start only, so a path must go through BaseName first.
  return upper.rfind("GREEN", 0) == 0;
}

std::string BaseName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace golfcourse
