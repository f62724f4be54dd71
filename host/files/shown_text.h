// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program (a command-line value, a line of a key file, a
// file name) as a message shows it: printable, and short enough for one line, so
// that a name holding terminal control sequences can neither retitle nor clear
// the terminal it is reported on, and an enormous one cannot flood it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// At most this many characters of an offending line or value are shown.
constexpr std::size_t kShownLineChars = 60;
// At most this many characters of a file name are shown: enough for any name a
// person types or a desktop makes (/home/ann/.local/share/golf320/topten2.dat is
// 43), while a name of thousands of characters still fits a line or two.
constexpr std::size_t kShownPathChars = 160;

// `text` with bytes other than printable ASCII written as \r, \t or \xNN, and \ as
// \\; cut after `maxChars` characters, with "..." after it.
std::string ShownText(std::string_view text, std::size_t maxChars = kShownLineChars);

// A file name escaped as ShownText escapes it. A long one keeps its start and its
// end, where the file's own name is, with "..." between them.
std::string ShownPath(const std::filesystem::path& path, std::size_t maxChars = kShownPathChars);

}  // namespace host
