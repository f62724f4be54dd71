/*
 * The bytes go to `path` with ".new" added, and the first failing step decides the error text and
 * stops the rename.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

bool WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error) {
  const std::filesystem::path temp = path.string() + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  int failure = 0;
  // A write may take fewer bytes than asked, so `done` moves on by what was taken; an interrupted
  // call (EINTR) is simply tried again.
  for (std::size_t done = 0; done < bytes.size() && failure == 0;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) failure = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  // Closed even after a failure, so the descriptor is not leaked, but an earlier error is kept.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  std::error_code ec;
  if (failure == 0) {
    std::filesystem::rename(temp, path, ec);
    if (!ec) return true;
    error = "cannot write " + path.string() + ": " + ec.message();
  } else {
    error = "cannot write " + path.string() + ": " + std::strerror(failure);
  }
  std::filesystem::remove(temp, ec);
  return false;
}

}  // namespace platform
