// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "host/files/shown_text.h"

namespace host {

namespace {

// Tries at as many fresh temporary names before giving up: a clash needs another
// writer to have drawn the same six characters, so a second try nearly always does.
constexpr int kTempNameTries = 100;
constexpr std::string_view kTempInfix = ".new-";

constexpr std::string_view kSuffixChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;

std::string RandomSuffix() {
  constexpr std::string_view kChars = kSuffixChars;
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
  std::string suffix(kSuffixLength, ' ');
  for (char& c : suffix) c = kChars[pick(random)];
  return suffix;
}

// True when `target` is the file behind one of the program's standard streams, so
// that a name like /dev/stdout, which leads there, is written as that stream.
bool IsStandardStream(const struct stat& target) {
  for (int fd = 0; fd <= 2; ++fd) {
    struct stat stream {};
    if (::fstat(fd, &stream) == 0 && stream.st_dev == target.st_dev &&
        stream.st_ino == target.st_ino) {
      return true;
    }
  }
  return false;
}

// Writes all of `bytes` to `fd` (at `offset` when it is not negative); 0, or errno.
int WriteAll(int fd, std::span<const std::uint8_t> bytes, off_t offset = -1) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = offset < 0 ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                 : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                            offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;  // nothing taken and no reason given: no room
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A size limit as a message shows it: "64 MiB", "1 MiB", or bytes.
std::string SizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMiB = 1024 * 1024;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Puts the finished temporary file at `path` unless a file is there already. A
// file system without the no-replace rename gets a hard link, which also fails when
// the name is taken; one without either falls back to a look before the rename.
// A name that is taken is a success for Keep and EEXIST for Refuse.
int PublishIfAbsent(const std::filesystem::path& temp, const std::filesystem::path& path,
                    WhenPresent whenPresent) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  int failure = errno;
#else
  // A C library without it (the web page's) goes on to the link.
  int failure = ENOSYS;
#endif
  if (failure == EINVAL || failure == ENOSYS || failure == ENOTSUP) {
    if (::link(temp.c_str(), path.c_str()) == 0) {
      ::unlink(temp.c_str());
      return 0;
    }
    failure = errno;
    // EMLINK: the web page's file system, which has no hard links at all.
    if (failure == EPERM || failure == ENOTSUP || failure == EMLINK) {
      struct stat existing {};
      if (::lstat(path.c_str(), &existing) == 0) {
        failure = EEXIST;
      } else {
        failure = ::rename(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
      }
    }
  }
  if (failure == EEXIST) {
    ::unlink(temp.c_str());  // another run made the file first: theirs stays
    return whenPresent == WhenPresent::Keep ? 0 : EEXIST;
  }
  return failure;
}

}  // namespace

bool IsTemporaryName(std::string_view name, std::string& target) {
  const std::size_t tail = kTempInfix.size() + kSuffixLength;
  if (name.size() <= tail) return false;
  const std::string_view infix = name.substr(name.size() - tail, kTempInfix.size());
  const std::string_view suffix = name.substr(name.size() - kSuffixLength);
  if (infix != kTempInfix || suffix.find_first_not_of(kSuffixChars) != std::string_view::npos) {
    return false;
  }
  target = name.substr(0, name.size() - tail);
  return true;
}

int CreateTempFile(const std::filesystem::path& temp) {
  // 0666 less the umask: the mode any new file of the user's gets.
  return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

std::string FileKindName(unsigned mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "an unknown kind of file";
}

OutputFile::OutputFile(TempFileOpener opener, OutputKind kind)
    : opener_(opener ? std::move(opener) : TempFileOpener(CreateTempFile)), kind_(kind) {}

OutputFile::~OutputFile() { Abandon(); }

bool OutputFile::Fail(int errorNumber, std::string& error) {
  error = "cannot write " + ShownPath(path_) + ": " + std::strerror(errorNumber);
  return false;
}

void OutputFile::CloseFd() {
  if (fd_ >= 0 && closeFd_) ::close(fd_);
  fd_ = -1;
  closeFd_ = true;
}

void OutputFile::Abandon() {
  CloseFd();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool OutputFile::Open(const std::filesystem::path& path, std::string& error) {
  Abandon();
  path_ = path;
  direct_ = false;
  const bool named = kind_ == OutputKind::Named;
  if (named && path == "-") {
    fd_ = STDOUT_FILENO;
    closeFd_ = false;
    direct_ = true;
    return true;
  }

  mode_t keepMode = 0;
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) == 0) {
    struct stat target {};
    const bool reaches = ::stat(path.c_str(), &target) == 0;
    if ((reaches && S_ISDIR(target.st_mode)) || S_ISDIR(entry.st_mode)) {
      error = "cannot write " + ShownPath(path) + ": it is a directory";
      return false;
    }
    const bool link = S_ISLNK(entry.st_mode);
    // A link is followed only to a device, pipe or terminal, and only when it is the
    // user's own or the system's (/dev/stdout): a link someone else planted is
    // replaced like a link to a file, never written through.
    const bool trustedLink = !link || entry.st_uid == ::geteuid() || entry.st_uid == 0;
    // The program's own files are never written through: a link or a device planted
    // in their folder is replaced like any file.
    direct_ = named && reaches &&
              ((!S_ISREG(target.st_mode) && trustedLink) ||
               (link && S_ISREG(target.st_mode) && IsStandardStream(target)));
    if (S_ISREG(entry.st_mode)) keepMode = entry.st_mode & 07777;
  } else if (errno != ENOENT) {
    return Fail(errno, error);
  }

  if (direct_) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return Fail(errno, error);
    return true;
  }
  if (!OpenTemp(error)) return false;
  // A replaced file keeps its permissions (a private file stays private). Only a
  // regular file is changed: a test's opener may hand over a device instead.
  struct stat temp {};
  if (keepMode != 0 && ::fstat(fd_, &temp) == 0 && S_ISREG(temp.st_mode)) {
    ::fchmod(fd_, keepMode);
  }
  return true;
}

bool OutputFile::OpenTemp(std::string& error) {
  const std::string name = path_.filename().string() + std::string(kTempInfix);
  const std::filesystem::path folder = path_.parent_path();
  int failure = EEXIST;
  for (int attempt = 0; attempt < kTempNameTries && failure == EEXIST; ++attempt) {
    const std::filesystem::path temp = folder / (name + RandomSuffix());
    const int fd = opener_(temp);
    if (fd >= 0) {
      fd_ = fd;
      temp_ = temp;
      return true;
    }
    failure = errno;
  }
  return Fail(failure, error);
}

bool OutputFile::Write(std::span<const std::uint8_t> bytes, std::string& error) {
  if (fd_ < 0) return Fail(EBADF, error);
  const int failure = WriteAll(fd_, bytes);
  return failure == 0 || Fail(failure, error);
}

bool OutputFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                         std::string& error) {
  if (fd_ < 0) return Fail(EBADF, error);
  const int failure = WriteAll(fd_, bytes, static_cast<off_t>(offset));
  if (failure == ESPIPE && direct_) return true;  // a pipe or terminal: it stays as sent
  return failure == 0 || Fail(failure, error);
}

bool OutputFile::Commit(std::string& error, WhenPresent whenPresent) {
  if (fd_ < 0) return Fail(EBADF, error);
  int failure = 0;
  if (::fsync(fd_) != 0) {
    failure = errno;
    // Pipes, terminals and most character devices cannot be synced: nothing to lose.
    if (direct_ && (failure == EINVAL || failure == ENOTSUP || failure == EROFS)) failure = 0;
  }
  if (closeFd_ && ::close(fd_) != 0 && failure == 0) failure = errno;
  fd_ = -1;
  closeFd_ = true;
  if (failure == 0 && !direct_) {
    if (whenPresent != WhenPresent::Replace) {
      failure = PublishIfAbsent(temp_, path_, whenPresent);
    } else if (::rename(temp_.c_str(), path_.c_str()) != 0) {
      failure = errno;
    }
    if (failure == 0) temp_.clear();
  }
  if (failure != 0) {
    Abandon();
    return Fail(failure, error);
  }
  return true;
}

bool WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error, WhenPresent whenPresent, TempFileOpener opener) {
  OutputFile out(std::move(opener));
  return out.Open(path, error) && out.Write(bytes, error) && out.Commit(error, whenPresent);
}

bool ReplaceOwnFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error, WhenPresent whenPresent, TempFileOpener opener) {
  OutputFile out(std::move(opener), OutputKind::OwnFile);
  return out.Open(path, error) && out.Write(bytes, error) && out.Commit(error, whenPresent);
}

bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                     std::vector<std::uint8_t>& bytes, std::string& error) {
  if (ReadRegularFileWhy(path, maxBytes, bytes, error)) return true;
  error = "cannot read " + ShownPath(path) + ": " + error;
  return false;
}

bool ReadRegularFileWhy(const std::filesystem::path& path, std::uintmax_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::string& why) {
  const auto fail = [&](const std::string& reason) {
    why = reason;
    return false;
  };
  const auto check = [&](const struct stat& st) {
    if (!S_ISREG(st.st_mode))
      return fail("it is " + FileKindName(st.st_mode) + ", not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
      return fail("it is larger than " + SizeText(maxBytes));
    }
    return true;
  };
  // Looked at before it is opened: opening a FIFO would wait for a writer, and
  // opening a device may already do something.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fail(std::strerror(errno));
  if (!check(st)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // The file may have been swapped for another kind between the look and the open.
  if (::fstat(fd, &st) != 0) {
    const int failure = errno;
    ::close(fd);
    return fail(std::strerror(failure));
  }
  if (!check(st)) {
    ::close(fd);
    return false;
  }
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::array<std::uint8_t, 65536> chunk{};
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int failure = errno;
      ::close(fd);
      return fail(std::strerror(failure));
    }
    if (n == 0) break;
    // A file still growing while it is read is held to the same limit.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return fail("it is larger than " + SizeText(maxBytes));
    }
    bytes.insert(bytes.end(), chunk.data(), chunk.data() + n);
  }
  ::close(fd);
  return true;
}

}  // namespace host
