// SPDX-License-Identifier: GPL-3.0-or-later
// Hole and green files on disk: decoding them as the game's loader does, encoding
// a map into the fewest pairs, and writing files whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace golfcourse {

constexpr std::size_t kHoleFileBytes = 64018;   // map and trailer
constexpr std::size_t kGreenFileBytes = 64000;  // the picture alone

struct DecodedFile {
  std::vector<std::uint8_t> bytes;  // the decoded output, at most the wanted size
  bool complete = false;            // the pairs reached the wanted size
  std::size_t bytesUsed = 0;        // file bytes the loader reads up to the last pair
  std::size_t fileBytes = 0;        // the file's length
};

// Decodes `raw` into `wanted` bytes as the loader does: a short last record reads as
// zero bytes (pairs that write nothing), decoding stops after the pair that fills
// the output.
DecodedFile DecodeCourseFile(const std::vector<std::uint8_t>& raw, std::size_t wanted);

// The whole file, or nothing (with `why` set to the reason) when it cannot be
// read. As the game's own reader, it reads only a regular file (or a link to one)
// of at most platform::kMaxGameFileBytes: a FIFO, a device or a folder is refused
// without being opened, so it can neither block nor run without end.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path,
                                                       std::string* why = nullptr);
// The same, failing (InputError) with "PATH: cannot be read (why)".
std::vector<std::uint8_t> ReadInputFile(const std::string& path);
// Writes through a temporary file renamed into place, so a failure never leaves a
// half-written file. Throws InputError when the file cannot be written.
void WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// True when `name` (a file name without folders) is a green picture, GREENnn.DAT.
bool IsGreenFileName(const std::string& name);
// The file name part of a path.
std::string BaseName(const std::string& path);

}  // namespace golfcourse
