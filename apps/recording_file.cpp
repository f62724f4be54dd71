// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/recording_file.h"

#include <cstdint>
#include <span>

namespace apps {

// No put area is set, so characters put singly come here; eof carries none and still succeeds.
RecordingFile::LineBuffer::int_type RecordingFile::LineBuffer::overflow(int_type ch) {
  if (!error.empty()) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof()))
    pending.push_back(traits_type::to_char_type(ch));
  return traits_type::not_eof(ch);
}

std::streamsize RecordingFile::LineBuffer::xsputn(const char* text, std::streamsize count) {
  if (!error.empty()) return 0;
  pending.append(text, static_cast<std::size_t>(count));
  return count;
}

int RecordingFile::LineBuffer::sync() {
  if (!error.empty()) return -1;
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(pending.data()), pending.size());
  // A failed write has to leave its reason in `error`: overflow, xsputn and Finish test that text.
  const bool written = file.Write(bytes, error);
  pending.clear();
  return written ? 0 : -1;
}

bool RecordingFile::Finish(std::string& error) {
  // Sends out text still pending, so that its failure is known before the file gets its name.
  stream_.flush();
  if (!buffer_.error.empty()) {
    error = buffer_.error;
    buffer_.file.Abandon();
    return false;
  }
  return buffer_.file.Commit(error);
}

}  // namespace apps
