// SPDX-License-Identifier: GPL-3.0-or-later
// A green's source: how its close-up is drawn from the hole and how the putting
// surface lies.
//
// The close-up is the hole itself, painted again from the hole's shapes magnified
// Par + 2 times about the middle of the hole's green, the scale at which the game
// carries positions between the two pictures. On it the putting surface gets its
// slopes from a height field (a tilt plus bumps, hollows, ridges and tiers): marks
// pointing down the fall line wherever the ground is steep enough to move a ball,
// flat green elsewhere and around every cup candidate.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/hole_map.h"
#include "tools/golfcourse/hole_source.h"
#include "tools/golfcourse/shapes.h"

namespace golfcourse {

struct HeightTerm {
  enum class Kind { kTilt, kBump, kRidge, kTier } kind = Kind::kTilt;
  Point a, b;         // tilt: a = fall direction (unit); bump: a = centre; ridge, tier: a-b
  double radius = 0;  // bump, ridge: spread; tier: width of the step
  double height = 0;  // tilt: percent fall; others: height in cells
};

struct GreenSource {
  Point centre{160, 96};  // where the middle of the hole's green lands
  int fringeCells = 4;    // collar of off-green ground around the putting surface
  std::uint8_t fringeCode = 0x66;
  double flatPercent = 1.0;  // below this fall the green counts as flat
  double cupFlatCells = 9;   // flat ground around each cup candidate
  int markSpacing = 11;      // distance between slope marks
  std::vector<HeightTerm> height;
  std::vector<std::unique_ptr<Shape>> shapes;  // painted last, in picture cells
};

GreenSource ParseGreenSource(const SourceText& src);

// The height of the putting surface at a picture cell.
double HeightAt(const std::vector<HeightTerm>& terms, double x, double y);

// The green picture of `hole` (whose map is `holeMap`), 64,000 cells.
std::vector<std::uint8_t> BuildGreenPicture(const HoleSource& hole, const core::MapBuffer& holeMap,
                                            const GreenSource& green);

}  // namespace golfcourse
