// SPDX-License-Identifier: GPL-3.0-or-later
// The manual of golf320 and golf640: their --help text and manual page, from the
// options' table, the window's key table and the notes below.
#pragma once

#include <string>

#include "manual/page.h"

namespace apps {

struct ProgramDescription {
  std::string program;    // "golf320"
  std::string screen;     // "320 x 200"; empty when not to be said
  std::string version;    // "0.1.0"
  int windowWidth = 320;  // the window at scale 1
  int windowHeight = 240;
};

manual::Page ProgramManual(const ProgramDescription& description);

// The --help text of `program` (golf320's window when no other is given).
std::string HelpText(const ProgramDescription& description);

// The picture a build's graphics mode shows, for its description: "320 x 200".
std::string ScreenOfMode(int graphicsMode);

}  // namespace apps
