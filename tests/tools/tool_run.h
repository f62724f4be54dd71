// SPDX-License-Identifier: GPL-3.0-or-later
// The course tool run as a user runs it, from the shell: its exit status and all
// it printed. A command that waits for ever (on a FIFO, say) is stopped after 20 s
// and shows as status 124 instead of holding up the tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tools_test {

struct ToolRun {
  int status;          // -1 when the tool did not exit (a signal ended it)
  std::string output;  // stdout and stderr together
};

// `shellFirst` goes before the command in the same shell ("ulimit -f 0; ").
inline ToolRun RunTool(const std::string& args, const std::string& shellFirst = "") {
  const std::string command =
      shellFirst + "timeout 20 " + std::string(GOLFCOURSE_EXE) + " " + args + " 2>&1";
  ToolRun r{-1, ""};
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p) != nullptr) r.output += buf;
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

}  // namespace tools_test
