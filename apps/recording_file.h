// SPDX-License-Identifier: GPL-3.0-or-later
// The key file a --record session writes.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "host/files/whole_file.h"

namespace apps {

// A recording is written like every other output (host/files/whole_file.h): to a
// temporary file beside its name, renamed over the name when the session ends, so
// the name never holds a partial recording. Each line reaches the temporary file
// as soon as the recorder flushes it, so after a crash that file holds every
// complete line typed until then.
class RecordingFile {
 public:
  RecordingFile() : stream_(&buffer_) {}
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  bool Open(const std::string& path, std::string& error) { return buffer_.file.Open(path, error); }
  bool IsOpen() const { return buffer_.file.IsOpen(); }
  // Where the recorder writes its lines; they go to the file at each flush.
  std::ostream& Stream() { return stream_; }
  // Gives the file its name; false with the reason of the first failed write.
  bool Finish(std::string& error);

 private:
  // Collects what is written and hands it to the file at each flush. After a
  // failed write it takes nothing more and keeps the reason.
  struct LineBuffer final : std::streambuf {
    host::OutputFile file;
    std::string pending;
    std::string error;

    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;
  };

  LineBuffer buffer_;
  std::ostream stream_;
};

}  // namespace apps
