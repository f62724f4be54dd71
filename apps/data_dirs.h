// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's files live: the course it reads and the folder of the files it
// writes (the saved game and the top-ten tables).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace apps {

// What the directory rules look at, gathered in one place so tests can set it.
struct Environment {
  std::filesystem::path currentDirectory;
  std::filesystem::path executableDirectory;
  std::string xdgDataHome;     // $XDG_DATA_HOME, may be empty
  std::string xdgConfigHome;   // $XDG_CONFIG_HOME, may be empty
  std::string xdgPicturesDir;  // $XDG_PICTURES_DIR, may be empty
  std::string home;            // $HOME, may be empty

  // The running program's.
  static Environment OfThisProcess(const char* argv0);
};

struct GameDirectories {
  std::filesystem::path course;  // HOLEnn.DAT and GREENnn.DAT
  std::filesystem::path data;    // SAVEGOLF.DAT and topten1.dat-topten4.dat
};

struct DirectoryChoice {
  std::optional<GameDirectories> dirs;
  std::string error;  // one line, when `dirs` is empty
  int exitCode = 0;   // for the error: 2 for a --dir that is not a directory, else 1
};

// The folder of share/ that the installed programs share: the bundled course is
// installed once, in share/merlow-golf/course.
constexpr const char* kSharedDataName = "merlow-golf";

// The places a bundled course is looked for, in order: `course` beside the
// executable (the build tree), the program's own share folder and the one the
// installed programs share.
std::vector<std::filesystem::path> BundledCourseCandidates(const Environment& env,
                                                           const std::string& program);

// True when `dir` holds the first hole's file (the name matched without regard to case).
bool HoldsCourse(const std::filesystem::path& dir);

// $HOME when it is set and absolute; a relative one is ignored, as a relative
// XDG_DATA_HOME is, so that nothing is kept under whatever folder the program
// happened to start in.
std::optional<std::filesystem::path> HomeFolder(const Environment& env);

// The user's data folder for `program`: $XDG_DATA_HOME/<program>, or
// ~/.local/share/<program> when $XDG_DATA_HOME is unset or not absolute.
std::optional<std::filesystem::path> UserDataDirectory(const Environment& env,
                                                       const std::string& program);

// Makes the data folder if it is missing, and copies into it each top-ten table of
// the course that it does not have yet. False (and `error` says why) on failure.
bool PrepareDataDirectory(const std::filesystem::path& data, const std::filesystem::path& course,
                          std::string& error);

// The rules: with --dir, that folder holds everything, as the game's current
// directory did under DOS. Without it, the course is the current directory's if it
// holds HOLE01.DAT, else the bundled course; the files the game writes go to the
// user's data folder, made on first use, never into the install or build tree.
DirectoryChoice ChooseDirectories(const std::string& dirOption, const std::string& program,
                                  const Environment& env);

}  // namespace apps
