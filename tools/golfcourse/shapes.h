// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes a course is drawn with, painted in order onto a 320 x 200 map of
// ground codes. A shape knows which points it covers; painting asks that of the
// centre of every cell, so the same shapes can be painted at the hole's own scale
// or magnified for the close-up of its green.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/golfcourse/source_lines.h"

namespace golfcourse {

struct Point {
  double x = 0;
  double y = 0;
};

struct Box {
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  void Add(double x, double y, double pad = 0) {
    minX = std::min(minX, x - pad);
    minY = std::min(minY, y - pad);
    maxX = std::max(maxX, x + pad);
    maxY = std::max(maxY, y + pad);
  }
};

class Shape {
 public:
  virtual ~Shape() = default;
  virtual bool Contains(double x, double y) const = 0;
  virtual Box Bounds() const = 0;

  std::uint8_t code = 0;
  bool everywhere = false;  // `ground`: paints every cell
  bool onlyOver = false;    // paints only over the codes in `over`
  std::bitset<256> over;
};

// Where a source point lands on the map: map = (source - origin) x scale + centre.
struct View {
  double scale = 1;
  Point origin{0, 0};
  Point centre{0, 0};
};

// Paints the shapes in order onto `cells` (320 x 200, row by row).
void PaintShapes(const std::vector<std::unique_ptr<Shape>>& shapes, const View& view,
                 std::vector<std::uint8_t>& cells);

// Parses one shape line (ground, rect, ellipse, blob, polygon, area, path, copse,
// treeline, text). Returns nothing when the line's first word is not a shape.
std::unique_ptr<Shape> ParseShape(const SourceText& src, const SourceLine& line);
// The message for a file with more than limits::kShapes shapes.
std::string TooManyShapes();

}  // namespace golfcourse
