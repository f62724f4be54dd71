// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/course_build.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <span>

#include "course/run_length.h"
#include "host/files/whole_file.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/green_source.h"
#include "tools/golfcourse/hole_source.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/top_ten.h"

namespace golfcourse {
namespace {

std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> data) {
  return course::EncodePairs(data);
}

}  // namespace

std::vector<BuiltFile> BuildCourse(const std::string& sourceDir) {
  const std::filesystem::path dir(sourceDir);
  if (!std::filesystem::is_directory(dir)) Fail(sourceDir, "is not a folder");
  std::vector<BuiltFile> files;
  std::vector<int> holes{0};
  for (int h = 1; h <= 18; ++h) holes.push_back(h);
  holes.push_back(99);
  for (int h : holes) {
    const HoleSource hole =
        ParseHoleSource(ReadSource((dir / ("hole" + TwoDigits(h) + ".txt")).string()));
    const core::MapBuffer map = BuildHoleMap(hole);
    files.push_back({"HOLE" + TwoDigits(h) + ".DAT", Encode(map)});
    // Holes 0 and 99 get a map but no green, so the finished list has 20 maps, 18 greens and 4 top
    // ten files: 42 in all.
    if (h < 1 || h > 18) continue;
    const GreenSource green =
        ParseGreenSource(ReadSource((dir / ("green" + TwoDigits(h) + ".txt")).string()));
    const std::vector<std::uint8_t> picture = BuildGreenPicture(hole, map, green);
    files.push_back({"GREEN" + TwoDigits(h) + ".DAT", Encode(picture)});
  }
  for (int skill = 1; skill <= 4; ++skill)
    files.push_back({"topten" + std::to_string(skill) + ".dat", EmptyTopTen()});
  return files;
}

void WriteCourse(const std::vector<BuiltFile>& files, const std::string& outDir) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (!std::filesystem::is_directory(outDir)) Fail(outDir, "cannot be made as a folder");
  // A course file is only ever a regular file, replaced whole. Whatever else
  // stands at one of their names (a FIFO, a device, or a link to one) would take
  // the bytes directly, or wait for a reader for ever: it is refused before
  // anything is written.
  for (const BuiltFile& f : files) {
    const std::filesystem::path path = std::filesystem::path(outDir) / f.name;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      Fail(path.string(), "is " + host::FileKindName(st.st_mode) + ", not a regular file");
  }
  for (const BuiltFile& f : files)
    WriteWholeFile((std::filesystem::path(outDir) / f.name).string(), f.bytes);
}

}  // namespace golfcourse
