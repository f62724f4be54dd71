// SPDX-License-Identifier: GPL-3.0-or-later
// A hole's source: its trailer lines and the shapes of its map in painting order.
#pragma once

#include <memory>
#include <vector>

#include "core/hole_map.h"
#include "tools/golfcourse/shapes.h"
#include "tools/golfcourse/source_lines.h"
#include "tools/golfcourse/trailer.h"

namespace golfcourse {

struct HoleSource {
  Trailer trailer;
  std::vector<std::unique_ptr<Shape>> shapes;
};

// The title picture ("hole 0") may leave out every trailer field but the number.
HoleSource ParseHoleSource(const SourceText& src);
// The map painted from the shapes (rough where nothing is painted) with the trailer.
core::MapBuffer BuildHoleMap(const HoleSource& hole);

}  // namespace golfcourse
