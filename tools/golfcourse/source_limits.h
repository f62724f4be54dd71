// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges and counts a course source is held to. A map is 320 x 200 cells and
// a shape may reach past its edges, but a number far beyond any map is a mistake;
// and no line may make more than a moment's work or a few kilobytes of crowns.
// Every number of a shape or a green line is checked against one of these before
// it is used, so every later conversion to a cell is of a number in range.
#pragma once

#include <cstddef>
#include <limits>

namespace golfcourse::limits {

// Positions (points, centres, corners), in cells of the map or picture: from
// -kCoordinate to kCoordinate.
constexpr double kCoordinate = 1000;
// Radii, widths and spacings: at most this many cells.
constexpr double kLength = 1000;
// A tree line's crowns at least half a cell apart.
constexpr double kMinSpacing = 0.5;
// A crown's radius.
constexpr double kMinCrown = 0.5;
constexpr double kMaxCrown = 100;
// The crowns of one copse or tree line.
constexpr int kCrowns = 1000;
// The points of one polygon, area, path or tree line.
constexpr std::size_t kPoints = 100;
// The shapes of one file, and the height terms of one green.
constexpr std::size_t kShapes = 300;
constexpr std::size_t kHeightTerms = 300;
// Angles, in degrees: -kAngle to kAngle.
constexpr double kAngle = 360;
// A blob's ripple, as a part of its radius; a tree line's jitter, in cells.
constexpr double kMaxWobble = 1;
constexpr double kMaxJitter = 100;
// Digits: their size, and the characters of one text (80 fill the map's width).
constexpr double kMinTextSize = 0.5;
constexpr double kMaxTextSize = 40;
constexpr std::size_t kTextChars = 80;
// Seeds: any whole number from 0.
constexpr int kMaxSeed = std::numeric_limits<int>::max();
// A green: its fall in percent (tilt -kPercent to kPercent, flat 0 to kPercent), the
// heights of its bumps, ridges and tiers in cells, their spread (a bump's or
// ridge's radius, a tier's width) and the flat ground round a cup.
constexpr double kPercent = 100;
constexpr double kHeight = 100;
constexpr double kMinSpread = 0.5;
constexpr double kCupFlat = 320;

}  // namespace golfcourse::limits
