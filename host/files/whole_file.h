// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program writes and reads whole: one routine for every output, so
// each gets the same guarantees.
//
// An output named by a path that is missing or a regular file is written to a new
// temporary file beside it (`NAME.new-XXXXXX`, created exclusively and never
// through a link), flushed to the disk and renamed over the name only when it is
// complete: the name never holds half a file, and a link planted at the name or at
// a temporary name never redirects the write. An output that is not a regular file
// (a device, a pipe, a terminal, `-` for standard output) is written directly and
// never replaced. The program's own files (the saved game, the top-ten tables)
// are only ever regular files: whatever else stands at their name is replaced by
// the new file, never written through. Every failure gives the path and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Opens the temporary file an output is written to: returns a writable file
// descriptor, or -1 with errno set (EEXIST makes the writer try another name).
// Tests replace it to make the writes fail as a full disk does.
using TempFileOpener = std::function<int(const std::filesystem::path& temp)>;

// True when `name` is one the writer gives the temporary file of an output named
// `target` (`target.new-XXXXXX`, six letters or digits); `target` is then set.
bool IsTemporaryName(std::string_view name, std::string& target);

// The ordinary opener: creates `temp` for writing with O_CREAT | O_EXCL |
// O_NOFOLLOW, so an existing file or link at that name is never opened.
int CreateTempFile(const std::filesystem::path& temp);

// What a finished output does when its name already holds a file.
enum class WhenPresent : std::uint8_t {
  Replace,  // the new file takes the name
  Keep,     // the file already there stays (another run made it first)
  Refuse,   // the file already there stays and the write fails: File exists
};

// What an output's name may lead to.
enum class OutputKind : std::uint8_t {
  // An output the user named (--state, --wav): a device, a pipe or a terminal at
  // the name (or a link of the user's own to one, /dev/stdout) is written directly.
  Named,
  // One of the program's own files, kept in its folders: only ever a regular file,
  // replaced whole. A link, a FIFO or a device at its name is replaced by the new
  // file and never opened; a directory there is refused.
  OwnFile,
};

// One output being written, from Open to Commit. Destroyed before Commit, it
// removes its temporary file.
class OutputFile {
 public:
  explicit OutputFile(TempFileOpener opener = {}, OutputKind kind = OutputKind::Named);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Starts the output `path` (see the top of this file for where the bytes go).
  bool Open(const std::filesystem::path& path, std::string& error);
  bool Write(std::span<const std::uint8_t> bytes, std::string& error);
  // Writes `bytes` at `offset` from the start of the output (a header completed at
  // the end). An output that cannot seek (a pipe, a terminal) is left as it is.
  bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes, std::string& error);
  // Flushes the bytes to the disk and gives the file its name.
  bool Commit(std::string& error, WhenPresent whenPresent = WhenPresent::Replace);
  // Drops the output: its temporary file is removed (a direct output stays as written).
  void Abandon();

  bool IsOpen() const { return fd_ >= 0; }
  // True when the output is written directly (a device, a pipe, standard output).
  bool Direct() const { return direct_; }
  // The temporary file's name; empty for a direct output.
  const std::filesystem::path& TempPath() const { return temp_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  bool OpenTemp(std::string& error);
  bool Fail(int errorNumber, std::string& error);
  void CloseFd();

  TempFileOpener opener_;
  OutputKind kind_;
  std::filesystem::path path_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool direct_ = false;
  bool closeFd_ = true;  // false for standard output, which stays open
};

// Writes `bytes` as the whole of the output `path` (Open, Write, Commit).
bool WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error, WhenPresent whenPresent = WhenPresent::Replace,
                    TempFileOpener opener = {});

// Writes `bytes` as the whole of the program's own file `path`, a regular file
// whatever stood at its name before (OutputKind::OwnFile).
bool ReplaceOwnFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error, WhenPresent whenPresent = WhenPresent::Replace,
                    TempFileOpener opener = {});

// Reads the whole of `path`, which must be a regular file (a link to one is
// followed) of at most `maxBytes`. A device, a pipe or a directory is refused
// without being opened, so it can neither block nor run without end.
bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                     std::vector<std::uint8_t>& bytes, std::string& error);
// The same, with `why` set to the reason alone ("it is a FIFO, not a regular
// file"), for a program whose messages name the file in their own way.
bool ReadRegularFileWhy(const std::filesystem::path& path, std::uintmax_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::string& why);

// The kind of a file that is not a regular one, for messages ("a directory").
std::string FileKindName(unsigned mode);

}  // namespace host
