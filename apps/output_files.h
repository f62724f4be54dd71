// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program was asked to write and read, through the host's one
// write-whole routine (host/files/whole_file.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace apps {

// The most a key file may hold: far more than any session's keys (a line is a few
// bytes), and little enough to read into memory at once.
constexpr std::uintmax_t kMaxKeyFileBytes = 64 * 1024 * 1024;

// Text written whole or not at all by host::WriteFileWhole.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error);

// The whole of a key file, which must be a regular file of at most
// kMaxKeyFileBytes: a device or a FIFO would never end or never start.
bool ReadKeyFile(const std::string& path, std::string& text, std::string& error);

}  // namespace apps
