// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/green_mapping.h"

#include "course/green_box.h"
#include "green/green_mapping.h"

namespace golfcourse {
namespace {

// The game's boxes hold unsigned 16-bit numbers: a margin past row or column 0
// wraps there, and reads back here as the negative number it stands for.
GreenBox FromGame(const core::CellBox& box) {
  // The value passes through a signed 16-bit number on its way to int, so 65533 reads back as -3
  // while 150 stays 150.
  const auto s = [](std::uint16_t v) { return int{static_cast<std::int16_t>(v)}; };
  return GreenBox{s(box.minRow), s(box.maxRow), s(box.minCol), s(box.maxCol)};
}

// Undoes FromGame: the cast wraps modulo 65536, so -3 becomes 65533. A box survives the round trip
// unchanged as long as its edges lie between -32768 and 32767.
core::CellBox ToGame(const GreenBox& box) {
  const auto u = [](int v) { return static_cast<std::uint16_t>(v); };
  return core::CellBox{u(box.minRow), u(box.maxRow), u(box.minCol), u(box.maxCol)};
}

}  // namespace

GreenBox HoleGreenBox(std::span<const std::uint8_t> map) {
  return FromGame(course::HoleGreenBox(map));
}

GreenBox PictureGreenBox(std::span<const std::uint8_t> picture) {
  return FromGame(course::PictureGreenBox(picture));
}

std::uint16_t RoundedDiv(std::uint16_t a, std::uint16_t b) { return green::RoundedDiv(a, b); }

core::MapOffset HoleToGreen(core::MapOffset p, const GreenBox& hole, const GreenBox& picture) {
  return green::HoleToGreen(p, ToGame(hole), ToGame(picture));
}

// The widening works in place on a converted copy, so the caller's hole box keeps its old edges.
// The par is narrowed to eight bits and must fit them.
GreenBox WidenedHoleBox(const GreenBox& hole, const GreenBox& picture, int par) {
  core::CellBox box = ToGame(hole);
  green::WidenHoleBox(box, ToGame(picture), static_cast<std::uint8_t>(par));
  return FromGame(box);
}

RowCol GreenToHole(RowCol p, const GreenBox& widened) {
  // Row and column are packed into one offset, so p must lie on the map: a column past the right
  // edge would be read as a cell of the next row.
  const auto at = static_cast<core::MapOffset>(p.row * core::kMapColumns + p.col);
  const core::MapOffset onHole = green::GreenToHole(at, ToGame(widened));
  return {onHole / core::kMapColumns, onHole % core::kMapColumns};
}

}  // namespace golfcourse
