// SPDX-License-Identifier: GPL-3.0-or-later
// The program around the game: options, directories, the back end, the files asked
// for. Shared by golf320 and golf640, which differ only in their build profile.
#pragma once

#include "core/build_profile.h"

namespace apps {

struct ProgramInfo {
  const core::BuildProfile& profile;
  const char* version;
};

// Runs the whole program for `argc`/`argv`; returns the exit code.
int RunProgram(const ProgramInfo& info, int argc, char** argv);

}  // namespace apps
