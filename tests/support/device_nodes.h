// SPDX-License-Identifier: GPL-3.0-or-later
// Devices for tests that give one as an output. Run as root, a test gets its own
// node of the device in its temp folder, so that a fault that replaced the device
// by a file would spoil only that copy and never the machine's /dev/null.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

struct DeviceNumbers {
  const char* name;  // as in /dev
  unsigned major;
  unsigned minor;
};
constexpr DeviceNumbers kNull{"null", 1, 3};
constexpr DeviceNumbers kZero{"zero", 1, 5};
constexpr DeviceNumbers kFull{"full", 1, 7};

// For root, `folder`/NAME made as that device, or empty when it cannot be made or
// used there (a file system mounted without devices): the test is then skipped.
// For anyone else the machine's /dev/NAME, which they cannot replace.
inline std::filesystem::path OwnDevice(const std::filesystem::path& folder, DeviceNumbers device) {
  if (::geteuid() != 0) return std::filesystem::path("/dev") / device.name;
  const std::filesystem::path node = folder / device.name;
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(device.major, device.minor)) != 0) return {};
  const int fd = ::open(node.c_str(), O_WRONLY);
  if (fd < 0) return {};
  ::close(fd);
  return node;
}

// A link to this process's standard output, as /dev/stdout is, in `folder`.
inline std::filesystem::path OwnStdoutLink(const std::filesystem::path& folder) {
  const std::filesystem::path link = folder / "stdout";
  std::filesystem::create_symlink("/proc/self/fd/1", link);
  return link;
}

}  // namespace testing_support
