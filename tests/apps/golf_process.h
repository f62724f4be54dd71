// SPDX-License-Identifier: GPL-3.0-or-later
// The built golf320 started as a script starts it, for the end-to-end tests.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/files.h"

extern char** environ;

namespace apps_test {

struct Outcome {
  int exitCode = -1;   // 128 + the signal when a signal ended it
  std::string errors;  // standard error
  std::string output;  // standard output
};

// Runs `golf320 ARGS` (or the program at `program`) in `dir` through the shell,
// its data folder under dir/xdg and no display. `setup` (shell commands and
// assignments, ending in ';') applies to the program alone: its standard error
// still reaches dir/errors.txt through a pipe when `setup` limits the size of the
// files it may write. Standard output is kept in dir/out.txt. A run that blocks or
// loops is ended after a minute.
inline Outcome RunGolf(const std::filesystem::path& dir, const std::string& args,
                       const std::string& setup = "", const std::string& program = GOLF320_PATH) {
  const std::string command = "cd '" + dir.string() + "' && XDG_DATA_HOME='" +
                              (dir / "xdg").string() +
                              "' && export XDG_DATA_HOME && unset DISPLAY WAYLAND_DISPLAY "
                              "SDL_VIDEODRIVER; { (" +
                              setup + " exec timeout 60 '" + program + "' " + args +
                              ") 2>&1 >out.txt; echo $? >rc.txt; } | cat >errors.txt";
  const int status = std::system(command.c_str());
  Outcome outcome{-1, testing_support::ReadText(dir / "errors.txt"),
                  testing_support::ReadText(dir / "out.txt")};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    outcome.exitCode = std::atoi(testing_support::ReadText(dir / "rc.txt").c_str());
  }
  std::filesystem::remove(dir / "rc.txt");
  return outcome;
}

// Starts golf320 with `args` in `dir` without waiting, its standard error written
// to `errors` and `environment` ("NAME=VALUE") added to this process's; returns
// its process id.
inline pid_t StartGolf(const std::filesystem::path& dir, const std::vector<std::string>& args,
                       const std::filesystem::path& errors,
                       std::vector<std::string> environment = {}) {
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());  // found first
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  envp.push_back(nullptr);
  std::vector<std::string> argv{GOLF320_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, GOLF320_PATH, &actions, nullptr, pointers.data(), envp.data()) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit code of a started program, 128 + the signal when a signal ended it.
inline int WaitForGolf(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace apps_test
