// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/input_error.h"

#include "host/files/shown_text.h"

namespace golfcourse {

// Builds the messages for faulty input and throws them as InputError, which main catches and
// prints. File names go through ShownPath, but the text in `what` is used as it stands, so callers
// pass words taken from the input through Quoted first.
void FailAtLine(const std::string& file, int line, const std::string& what) {
  throw InputError(host::ShownPath(file) + ":" + std::to_string(line) + ": " + what);
}

void FailAtCell(const std::string& file, int column, int row, const std::string& what) {
  throw InputError(host::ShownPath(file) + " (column " + std::to_string(column) + ", row " +
                   std::to_string(row) + "): " + what);
}

void Fail(const std::string& file, const std::string& what) {
  throw InputError(host::ShownPath(file) + ": " + what);
}

std::string Quoted(std::string_view text) { return "'" + host::ShownText(text) + "'"; }

}  // namespace golfcourse
