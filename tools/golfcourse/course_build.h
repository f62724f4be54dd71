// SPDX-License-Identifier: GPL-3.0-or-later
// Building a course folder from its source folder.
//
// The source holds hole00.txt (the title picture), hole01.txt-hole18.txt with
// green01.txt-green18.txt, and hole99.txt (the practice range). The course gets
// HOLE00.DAT-HOLE18.DAT, HOLE99.DAT, GREEN01.DAT-GREEN18.DAT and four empty top-ten
// tables. Everything is built before anything is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace golfcourse {

struct BuiltFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Fails (InputError) on the first fault in the source.
std::vector<BuiltFile> BuildCourse(const std::string& sourceDir);
// Writes them into `outDir` (made if missing), each file whole or not at all.
void WriteCourse(const std::vector<BuiltFile>& files, const std::string& outDir);

}  // namespace golfcourse
