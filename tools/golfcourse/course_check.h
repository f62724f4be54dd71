// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a course folder: everything the game relies on about its files
// and never checks itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/golfcourse/trailer.h"

namespace golfcourse {

struct Problem {
  std::string file;
  std::optional<Cell> at;  // the map position, when the problem has one
  std::string what;
};

// A hole played for its green in regulation: the fewest strokes that reached it.
struct GreenReached {
  std::string file;
  int par = 0;
  int strokes = 0;
};

struct CheckReport {
  std::vector<Problem> problems;
  std::vector<GreenReached> greens;  // the holes whose green was reached in regulation
  int coursePar = 0;                 // the sum of the par digits of holes 1-18 that could be read
};

struct CheckOptions {
  // Whether to play every hole for its green in regulation, the check that takes
  // the time (under a second for a course, several under the sanitizers).
  bool playHoles = true;
};

CheckReport CheckCourse(const std::string& dir, const CheckOptions& options = {});

// "FILE (column C, row R): what" or "FILE: what".
std::string FormatProblem(const Problem& p);

}  // namespace golfcourse
