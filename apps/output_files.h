// Writing the files the program was asked for: whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace apps {

// Writes `bytes` to a file beside `path` and renames it over `path` once complete,
// so `path` never holds half a file. False, with `error` saying why, on failure.
bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::string& error);
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error);

// The whole contents of a file; false with `error` when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error);

}  // namespace apps
