// SPDX-License-Identifier: GPL-3.0-or-later
// A fault in the tool's input: a file that is missing, unreadable or wrong. The
// message is one line naming the file and the place in it (the name's control
// bytes escaped and a long name shortened, as every message of the game shows a
// path); the tool prints it and exits with status 2, leaving no output file behind.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace golfcourse {

struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "FILE:LINE: what" for text sources.
[[noreturn]] void FailAtLine(const std::string& file, int line, const std::string& what);
// "FILE (column C, row R): what" for map positions.
[[noreturn]] void FailAtCell(const std::string& file, int column, int row, const std::string& what);
// "FILE: what".
[[noreturn]] void Fail(const std::string& file, const std::string& what);

// A word of the input as a message quotes it: in single quotes, at most 60
// characters of it (then "..."), its control bytes escaped, so that a long line or
// a terminal's control sequence is never echoed as it stands.
std::string Quoted(std::string_view text);

}  // namespace golfcourse
