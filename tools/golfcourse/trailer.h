// SPDX-License-Identifier: GPL-3.0-or-later
// The 18 bytes after the hole map: hole number, par, yards, handicap as the
// characters the information box shows, the four cup candidates and the tee.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/hole_map.h"
#include "tools/golfcourse/source_lines.h"

namespace golfcourse {

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

inline core::MapOffset OffsetOf(Cell c) {
  return static_cast<core::MapOffset>(c.row * core::kMapColumns + c.column);
}
inline Cell CellOf(core::MapOffset p) { return {p % core::kMapColumns, p / core::kMapColumns}; }

struct Trailer {
  std::array<std::uint8_t, 2> hole{'0', '0'};
  std::uint8_t par = '4';
  std::array<std::uint8_t, 3> yards{'0', '0', '0'};
  std::array<std::uint8_t, 2> handicap{'0', '0'};
  std::array<core::MapOffset, 4> cups{};
  core::MapOffset tee = 0;
};

Trailer ReadTrailer(const core::MapBuffer& map);
void WriteTrailer(const Trailer& t, core::MapBuffer& map);

// The trailer's lines of a hole source or a trailer side file:
//   hole 7 | par 4 | yards 372 | handicap 11 | tee COL ROW | cup COL ROW (four times)
// Numbers are written as zero-padded digits; a field may also be given as exact
// text in quotes ("hole \" 7\"").
class TrailerReader {
 public:
  // True when the line was a trailer line (and was taken).
  bool Take(const SourceText& src, const SourceLine& line);
  // The trailer, failing on the first field that is missing.
  Trailer Finish(const SourceText& src) const;
  // The par digit given so far, or 0.
  std::uint8_t Par() const { return haveField_[1] ? trailer_.par : 0; }

 private:
  Trailer trailer_;
  std::array<bool, 5> haveField_{};  // hole, par, yards, handicap, tee
  int cups_ = 0;
};

// The side-file form of a trailer, as TrailerReader reads it back.
std::string FormatTrailer(const Trailer& t);

}  // namespace golfcourse
