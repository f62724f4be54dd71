// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/pictures_dir.h"

#include <cstdint>
#include <system_error>
#include <vector>

#include "host/files/whole_file.h"

namespace apps {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHomeWord = "$HOME";
// A user-dirs.dirs file holds a dozen short lines; anything much larger is not one.
constexpr std::uintmax_t kMaxUserDirsBytes = 64 * 1024;

// The value after the key: a double-quoted word with backslash escapes, or a bare
// word up to the first blank. Nothing when a quote is not closed.
std::optional<std::string> ValueOf(std::string_view rest) {
  std::string value;
  if (rest.empty() || rest.front() != '"') {
    const std::size_t end = rest.find_first_of(" \t\r");
    return std::string(rest.substr(0, end));
  }
  for (std::size_t i = 1; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '"') return value;
    if (c == '\\' && i + 1 < rest.size()) {
      value += rest[++i];
    } else {
      value += c;
    }
  }
  return std::nullopt;
}

// `$HOME` at the start of a value stands for the home folder, as in the shell that
// reads this file; `$HOMEWORK` does not.
std::optional<fs::path> Expanded(const std::string& value, const std::string& home) {
  std::string path = value;
  if (value.starts_with(kHomeWord) &&
      (value.size() == kHomeWord.size() || value[kHomeWord.size()] == '/')) {
    if (home.empty()) return std::nullopt;
    path = home + value.substr(kHomeWord.size());
  }
  const fs::path folder = path;
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<fs::path> UserDirsEntry(const Environment& env) {
  fs::path config = env.xdgConfigHome;
  if (config.empty() || !config.is_absolute()) {
    const std::optional<fs::path> home = HomeFolder(env);
    if (!home) return std::nullopt;
    config = *home / ".config";
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  // A missing or unreadable file (a FIFO, a folder) just names no folder.
  if (!host::ReadRegularFile(config / "user-dirs.dirs", kMaxUserDirsBytes, bytes, error)) {
    return std::nullopt;
  }
  return PicturesEntry(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       env.home);
}

}  // namespace

std::optional<fs::path> PicturesEntry(std::string_view userDirs, const std::string& home) {
  std::optional<std::string> last;
  while (!userDirs.empty()) {
    const std::size_t end = userDirs.find('\n');
    std::string_view line = userDirs.substr(0, end);
    userDirs = end == std::string_view::npos ? std::string_view() : userDirs.substr(end + 1);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    if (!line.starts_with(kPicturesKey)) continue;
    // The shell that reads the file keeps the last assignment.
    if (std::optional<std::string> value = ValueOf(line.substr(kPicturesKey.size()))) {
      last = std::move(value);
    }
  }
  if (!last) return std::nullopt;
  return Expanded(*last, home);
}

fs::path PicturesDirectory(const Environment& env, const fs::path& dataDirectory) {
  const fs::path xdg = env.xdgPicturesDir;
  if (!xdg.empty() && xdg.is_absolute()) return xdg;
  if (std::optional<fs::path> entry = UserDirsEntry(env)) return *entry;
  if (const std::optional<fs::path> home = HomeFolder(env)) {
    const fs::path pictures = *home / "Pictures";
    std::error_code ec;
    if (fs::is_directory(pictures, ec)) return pictures;
  }
  return dataDirectory;
}

}  // namespace apps
