// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/data_dirs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "host/files/shown_text.h"
#include "host/files/whole_file.h"
#include "platform/dos_files.h"

namespace apps {

namespace fs = std::filesystem;

namespace {

// Why neither XDG_DATA_HOME nor HOME gives the data folder: each is unset, or
// relative and so ignored.
std::string NoDataFolderReason(const Environment& env) {
  const auto shown = [](const char* name, const std::string& value) {
    return std::string(name) + " ('" + host::ShownText(value) + "')";
  };
  const bool xdgSet = !env.xdgDataHome.empty();
  const bool homeSet = !env.home.empty();
  std::string reason = "cannot tell where to keep the saved game: ";
  if (!xdgSet && !homeSet) return reason + "neither XDG_DATA_HOME nor HOME is set";
  if (xdgSet && homeSet) {
    return reason + shown("XDG_DATA_HOME", env.xdgDataHome) + " and " + shown("HOME", env.home) +
           " are not absolute paths, so they are ignored";
  }
  const std::string ignored =
      xdgSet ? shown("XDG_DATA_HOME", env.xdgDataHome) : shown("HOME", env.home);
  return reason + ignored + " is not an absolute path, so it is ignored, and " +
         (xdgSet ? "HOME" : "XDG_DATA_HOME") + " is not set";
}

// What `--dir DIR` names when it is no folder the game can use: "No such file or
// directory", "File name too long", "it is a FIFO, not a directory".
std::string NotADirectoryReason(const std::string& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return std::strerror(errno);
  return "it is " + host::FileKindName(st.st_mode) + ", not a directory";
}

const char* const kTopTenNames[] = {"TOPTEN1.DAT", "TOPTEN2.DAT", "TOPTEN3.DAT", "TOPTEN4.DAT"};

// A file of the game's in `dir`, found as the game's DOS layer finds it.
fs::path GameFile(const fs::path& dir, const char* dosName) {
  const platform::DosFiles files(dir);
  const fs::path path = files.Resolve(platform::Fcb::Named(dosName));
  std::error_code ec;
  // A folder of that name, or one whose status cannot be read, counts as not found, so callers
  // need only test for an empty path.
  if (path.empty() || !fs::is_regular_file(path, ec)) return {};
  return path;
}

// A top-ten table is one 256-byte record; anything near this is not one.
constexpr std::uintmax_t kMaxTableBytes = 1024 * 1024;

// Copies `from` to `to` whole, unless `to` holds a table by then: another run
// starting at the same moment may have made it first, and a table already there
// keeps its scores. Anything else at the name (a FIFO, a device, a link to one, a
// dangling link) is no table: the copy replaces it, and never writes through it.
bool CopyIfAbsent(const fs::path& from, const fs::path& to, std::string& error) {
  std::vector<std::uint8_t> bytes;
  std::string why;
  std::error_code ec;
  const bool holdsOther = fs::exists(fs::symlink_status(to, ec)) && !fs::is_regular_file(to, ec);
  const host::WhenPresent whenPresent =
      holdsOther ? host::WhenPresent::Replace : host::WhenPresent::Keep;
  if (!host::ReadRegularFile(from, kMaxTableBytes, bytes, why) ||
      !host::ReplaceOwnFile(to, bytes, why, whenPresent)) {
    error = "cannot copy " + host::ShownPath(from) + " to " + host::ShownPath(to) + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

Environment Environment::OfThisProcess(const char* argv0) {
  Environment env;
  std::error_code ec;
  env.currentDirectory = fs::current_path(ec);
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // `ec` now tells of read_symlink alone, which cleared or replaced any error of current_path.
  // Without a readable /proc, argv0 stands in.
  if (ec && argv0 != nullptr) exe = fs::absolute(argv0, ec);
  env.executableDirectory = exe.parent_path();
  // getenv gives null for an unset variable, which a std::string must not be assigned; unset and
  // empty thus look alike to the rules.
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = xdg;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) env.xdgConfigHome = xdg;
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR")) env.xdgPicturesDir = xdg;
  if (const char* home = std::getenv("HOME")) env.home = home;
  return env;
}

std::vector<fs::path> BundledCourseCandidates(const Environment& env, const std::string& program) {
  // An executable in /usr/bin with program "golf320" gives /usr/bin/course,
  // /usr/share/golf320/course and /usr/share/merlow-golf/course.
  const fs::path share = env.executableDirectory.parent_path() / "share";
  return {env.executableDirectory / "course", share / program / "course",
          share / kSharedDataName / "course"};
}

bool HoldsCourse(const fs::path& dir) { return !GameFile(dir, "HOLE01.DAT").empty(); }

std::optional<fs::path> HomeFolder(const Environment& env) {
  const fs::path home = env.home;
  if (home.empty() || !home.is_absolute()) return std::nullopt;
  return home;
}

std::optional<fs::path> UserDataDirectory(const Environment& env, const std::string& program) {
  const fs::path xdg = env.xdgDataHome;
  if (!xdg.empty() && xdg.is_absolute()) return xdg / program;
  const std::optional<fs::path> home = HomeFolder(env);
  if (!home) return std::nullopt;
  return *home / ".local" / "share" / program;
}

bool PrepareDataDirectory(const fs::path& data, const fs::path& course, std::string& error) {
  std::error_code ec;
  fs::create_directories(data, ec);
  if (ec || !fs::is_directory(data)) {
    error = "cannot make the data folder " + host::ShownPath(data) + ": " +
            (ec ? ec.message() : std::string("not a folder"));
    return false;
  }
  for (const char* name : kTopTenNames) {
    if (!GameFile(data, name).empty()) continue;
    const fs::path source = GameFile(course, name);
    if (source.empty()) continue;  // the course has no table of this level
    if (!CopyIfAbsent(source, data / source.filename(), error)) return false;
  }
  return true;
}

DirectoryChoice ChooseDirectories(const std::string& dirOption, const std::string& program,
                                  const Environment& env) {
  DirectoryChoice choice;
  std::error_code ec;
  if (!dirOption.empty()) {
    if (!fs::is_directory(dirOption, ec)) {
      choice.error = "--dir " + host::ShownPath(dirOption) + ": " + NotADirectoryReason(dirOption);
      choice.exitCode = 2;
      return choice;
    }
    const fs::path dir = fs::absolute(dirOption, ec);
    choice.dirs = GameDirectories{dir, dir};
    return choice;
  }

  fs::path course;
  if (HoldsCourse(env.currentDirectory)) {
    course = env.currentDirectory;
  } else {
    for (const fs::path& candidate : BundledCourseCandidates(env, program)) {
      if (HoldsCourse(candidate)) {
        course = candidate;
        break;
      }
    }
  }
  if (course.empty()) {
    choice.error =
        "no course found: the current directory has no HOLE01.DAT and there is no "
        "bundled course beside the program (use --dir DIR)";
    choice.exitCode = 1;
    return choice;
  }

  const std::optional<fs::path> data = UserDataDirectory(env, program);
  if (!data) {
    choice.error = NoDataFolderReason(env);
    choice.exitCode = 1;
    return choice;
  }
  if (!PrepareDataDirectory(*data, course, choice.error)) {
    choice.exitCode = 1;
    return choice;
  }
  choice.dirs = GameDirectories{course, *data};
  return choice;
}

}  // namespace apps
