// Writing a file whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

// Writes `bytes` to a file beside `path`, flushes it to the disk and renames it over
// `path`, so `path` never holds half a file: a full disk shows at the flush or the
// close, and then the old file stays as it was. False, with `error` saying why.
bool WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error);

}  // namespace platform
