// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/hole_source.h"

#include <algorithm>

#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/source_limits.h"
#include "tools/golfcourse/terrain_codes.h"

namespace golfcourse {

// Turns a hole's source lines into a trailer and a list of shapes, and paints these into a
// finished map buffer. Each line is offered to the trailer reader first and to the shape parser
// second, and one that neither accepts is an error. Shapes keep their file order, which is their
// painting order in BuildHoleMap. A "hole 0" line makes a second pass necessary, with default
// trailer fields supplied.
HoleSource ParseHoleSource(const SourceText& src) {
  HoleSource hole;
  TrailerReader trailer;
  bool title = false;
  for (const SourceLine& line : src.lines) {
    if (trailer.Take(src, line)) {
      if (line.words[0] == "hole" && line.words[1] == "0") title = true;
      continue;
    }
    auto shape = ParseShape(src, line);
    if (!shape)
      FailAtLine(src.file, line.number,
                 Quoted(line.words[0]) + " is not a trailer field or a shape");
    if (hole.shapes.size() == limits::kShapes) FailAtLine(src.file, line.number, TooManyShapes());
    hole.shapes.push_back(std::move(shape));
  }
  if (title) {
    // The title picture shows no information box and has no tee or cups to check.
    SourceText withDefaults = src;
    SourceText defaults = SplitSource(src.file, "par 4\nyards 0\nhandicap 0\ntee 0 0\n");
    // A fresh reader is needed because the first one has already taken the lines of src without
    // the defaults.
    TrailerReader filled;
    for (const SourceLine& line : defaults.lines) filled.Take(defaults, line);
    for (const SourceLine& line : src.lines) filled.Take(src, line);
    SourceText cups = SplitSource(src.file, "cup 0 0\ncup 0 0\ncup 0 0\ncup 0 0\n");
    int given = 0;
    for (const SourceLine& line : src.lines) given += line.words[0] == "cup";
    // Only the missing cups are added: with one cup given, i runs from 1 to 3 and three defaults
    // follow.
    for (int i = given; i < 4; ++i) filled.Take(cups, cups.lines[std::size_t(i)]);
    hole.trailer = filled.Finish(src);
  } else {
    hole.trailer = trailer.Finish(src);
  }
  return hole;
}

core::MapBuffer BuildHoleMap(const HoleSource& hole) {
  std::vector<std::uint8_t> cells(core::kMapCells, code::kRough);
  PaintShapes(hole.shapes, View{}, cells);
  core::MapBuffer map{};
  // The cells fill the front of the zeroed buffer, and the trailer is written after them.
  std::copy(cells.begin(), cells.end(), map.begin());
  WriteTrailer(hole.trailer, map);
  return map;
}

}  // namespace golfcourse
