#include "tools/golfcourse/green_mapping.h"

#include "course/green_box.h"

namespace golfcourse {
namespace {

// The game's measurement, in the tool's wider numbers.
GreenBox Widen(const course::GreenBox& box) {
  return GreenBox{box.minRow, box.maxRow, box.minCol, box.maxCol};
}

std::uint16_t U16(int v) { return static_cast<std::uint16_t>(v); }

}  // namespace

GreenBox HoleGreenBox(std::span<const std::uint8_t> map) {
  return Widen(course::HoleGreenBox(map));
}

GreenBox PictureGreenBox(std::span<const std::uint8_t> picture) {
  return Widen(course::PictureGreenBox(picture));
}

std::uint16_t RoundedDiv(std::uint16_t a, std::uint16_t b) {
  std::uint16_t q = static_cast<std::uint16_t>(a / b);
  if (2u * (a % b) >= b) ++q;
  return q;
}

core::MapOffset HoleToGreen(core::MapOffset p, const GreenBox& hole, const GreenBox& picture) {
  const int row = p / core::kMapColumns, col = p % core::kMapColumns;
  const std::uint16_t newCol =
      U16(RoundedDiv(U16(U16(col - hole.minCol) * U16(picture.maxCol - picture.minCol)),
                     U16(hole.maxCol - hole.minCol)) +
          picture.minCol);
  const std::uint16_t newRow =
      U16(RoundedDiv(U16(U16(row - hole.minRow) * U16(picture.maxRow - picture.minRow)),
                     U16(hole.maxRow - hole.minRow)) +
          picture.minRow);
  return U16(newRow * core::kMapColumns + newCol);
}

GreenBox WidenedHoleBox(const GreenBox& hole, const GreenBox& picture, int par) {
  const std::uint16_t q = U16(par + 2);
  GreenBox w = hole;
  w.minCol = hole.minCol - RoundedDiv(U16(picture.minCol), q);
  w.minRow = hole.minRow - RoundedDiv(U16(picture.minRow), q);
  w.maxCol = hole.maxCol + RoundedDiv(U16(319 - picture.maxCol), q);
  w.maxRow = hole.maxRow + RoundedDiv(U16(199 - picture.maxRow), q);
  return w;
}

RowCol GreenToHole(RowCol p, const GreenBox& w) {
  // Kept signed here so that a widened box past the map's edge shows as a position
  // off the map instead of wrapping.
  const int col = RoundedDiv(U16(p.col * (w.maxCol - w.minCol)), 320) + w.minCol;
  const int row = RoundedDiv(U16(p.row * (w.maxRow - w.minRow)), 200) + w.minRow;
  return {row, col};
}

}  // namespace golfcourse
