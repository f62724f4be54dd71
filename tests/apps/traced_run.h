// SPDX-License-Identifier: GPL-3.0-or-later
// golf320 run under ptrace, stopped as each of its file calls begins and as it
// returns: a test can kill it with SIGKILL at any of these points, as a crash
// would, and then look at what is left on the disk.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace apps_test {

// The system calls that open, read, write, sync, close, rename or remove files, or
// look at them: the points a crash during a file's write can fall between.
inline bool IsFileCall(std::uint64_t nr) {
  static const long kCalls[] = {
      SYS_openat, SYS_read,   SYS_write,      SYS_pwrite64,  SYS_fsync,    SYS_fdatasync,
      SYS_close,  SYS_fchmod, SYS_renameat2,  SYS_renameat,  SYS_unlinkat, SYS_linkat,
      SYS_fstat,  SYS_statx,  SYS_newfstatat, SYS_ftruncate,
#ifdef SYS_open
      SYS_open,   SYS_rename, SYS_unlink,     SYS_link,      SYS_stat,     SYS_lstat,
#endif
  };
  for (const long call : kCalls) {
    if (nr == static_cast<std::uint64_t>(call)) return true;
  }
  return false;
}

// One stop of the tracer: a file call about to be made, or just made.
struct FileCall {
  std::uint64_t nr = 0;
  std::string path;       // the name an open, rename or unlink was given; else empty
  bool returned = false;  // false: before the call; true: after it
};

// The text at `address` in the traced process, up to its NUL (at most 4 KiB).
inline std::string PeekString(pid_t pid, std::uint64_t address) {
  std::string text;
  while (text.size() < 4096) {
    errno = 0;
    const long word = ::ptrace(PTRACE_PEEKDATA, pid, address + text.size(), nullptr);
    if (errno != 0) break;
    for (std::size_t i = 0; i < sizeof word; ++i) {
      const char c = static_cast<char>((static_cast<unsigned long>(word) >> (8 * i)) & 0xFF);
      if (c == '\0') return text;
      text += c;
    }
  }
  return text;
}

// The path argument of the calls that name one.
inline std::string PathOf(pid_t pid, const __ptrace_syscall_info& info) {
  const std::uint64_t nr = info.entry.nr;
  if (nr == SYS_openat || nr == SYS_renameat2 || nr == SYS_renameat || nr == SYS_unlinkat) {
    return PeekString(pid, info.entry.args[1]);
  }
#ifdef SYS_open
  if (nr == SYS_open || nr == SYS_rename || nr == SYS_unlink) {
    return PeekString(pid, info.entry.args[0]);
  }
#endif
  return {};
}

struct TracedOutcome {
  std::vector<FileCall> calls;  // every stop, up to the kill
  bool killed = false;          // ended by the test's SIGKILL
  int exitCode = -1;            // when it ended by itself
};

// Runs golf320 with `args` in `dir` (its standard output and error to /dev/null),
// stopping before and after every file call; `killAt(calls)` is asked at each stop
// with the stops so far, the current one last, and a true answer kills the program
// there with SIGKILL. `environment` is its whole environment.
inline TracedOutcome RunTraced(const std::filesystem::path& dir,
                               const std::vector<std::string>& args,
                               std::vector<std::string> environment,
                               const std::function<bool(const std::vector<FileCall>&)>& killAt) {
  std::vector<std::string> argvText{GOLF320_PATH};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argvText) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());
  envp.push_back(nullptr);
  const std::string where = dir.string();

  TracedOutcome outcome;
  const pid_t pid = ::fork();
  if (pid < 0) return outcome;
  if (pid == 0) {
    // Only calls that are safe after a fork until the exec.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (::chdir(where.c_str()) != 0) ::_exit(126);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execve(GOLF320_PATH, argv.data(), envp.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);  // stopped at the exec
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int signal = 0;
  std::optional<FileCall> inCall;  // the file call between its two stops
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
    signal = 0;
    if (::waitpid(pid, &status, 0) != pid) break;
    if (WIFEXITED(status)) {
      outcome.exitCode = WEXITSTATUS(status);
      break;
    }
    if (WIFSIGNALED(status)) {
      outcome.killed = WTERMSIG(status) == SIGKILL;
      break;
    }
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // the program's own signal, passed on
      continue;
    }
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) continue;
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY && IsFileCall(info.entry.nr)) {
      inCall = FileCall{info.entry.nr, PathOf(pid, info), false};
      outcome.calls.push_back(*inCall);
    } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && inCall) {
      inCall->returned = true;
      outcome.calls.push_back(*inCall);
      inCall.reset();
    } else {
      inCall.reset();
      continue;
    }
    if (killAt(outcome.calls)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      break;
    }
  }
  return outcome;
}

}  // namespace apps_test
