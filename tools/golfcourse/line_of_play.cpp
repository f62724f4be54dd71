// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/line_of_play.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "core/hole_map.h"
#include "tools/golfcourse/terrain_codes.h"

namespace golfcourse {
namespace {

// Finds the cheapest way over the map from the tee to the green with Dijkstra's algorithm and
// reduces it to a few straight legs. GreenCentre supplies the target, StepCost prices the cells,
// and Straighten picks the corners from the cells of the way. The length returned is that of the
// straightened legs in cells, not the cost of the search.
constexpr int W = core::kMapColumns;
constexpr int H = core::kMapRows;
// Legs are straightened while no cell of the way lies further than this from them.
constexpr double kCornerTolerance = 6.0;

double StepCost(std::uint8_t c) {
  // The mask drops the top bit, so a cell with its marker set costs the same as one without.
  switch (c & 0x7F) {
    case code::kFairway:
    case code::kTee:
    case code::kGreen:
    case code::kPin:
      return 1.0;
    case code::kTree:
      return 4.0;
    case code::kOutOfBounds:
      return 10.0;
    default:  // rough, sand, water and the rest: the ball can be played over them
      return 1.3;
  }
}

double DistanceToSegment(Point p, Point a, Point b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * vx - p.x, a.y + t * vy - p.y);
}

// Splits the way at the cell furthest from the straight line and treats both halves alike until
// all cells are within the tolerance. Only the end point of each piece is appended, so the caller
// has to put the first point into `legs` itself. The split point lies strictly between the ends,
// so the recursion finishes.
void Straighten(const std::vector<Point>& way, std::size_t from, std::size_t to,
                std::vector<Point>& legs) {
  double worst = 0;
  std::size_t at = from;
  for (std::size_t i = from + 1; i < to; ++i) {
    const double d = DistanceToSegment(way[i], way[from], way[to]);
    if (d > worst) {
      worst = d;
      at = i;
    }
  }
  if (worst > kCornerTolerance) {
    Straighten(way, from, at, legs);
    Straighten(way, at, to, legs);
  } else {
    legs.push_back(way[to]);
  }
}

}  // namespace

std::optional<Point> GreenCentre(std::span<const std::uint8_t> map) {
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if ((map[std::size_t(y * W + x)] & 0x7F) == code::kGreen) {
        sx += x;
        sy += y;
        ++n;
      }
  // Returning here also avoids a division by zero.
  if (n == 0) return std::nullopt;
  return Point{sx / n, sy / n};
}

std::optional<LineOfPlay> MeasureLineOfPlay(std::span<const std::uint8_t> map, Cell tee) {
  const auto centre = GreenCentre(map);
  if (!centre) return std::nullopt;
  // The green cell nearest the centre is where the way ends.
  int goal = -1;
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < W * H; ++i)
    if ((map[std::size_t(i)] & 0x7F) == code::kGreen) {
      const double d = std::hypot(i % W - centre->x, i / W - centre->y);
      // The strict comparison keeps the first of several equally near cells, in row order.
      if (d < best) {
        best = d;
        goal = i;
      }
    }
  // A tee outside the map is moved to the nearest edge cell, so the start is a valid index.
  const int start = std::clamp(tee.row, 0, H - 1) * W + std::clamp(tee.column, 0, W - 1);

  std::vector<double> cost(std::size_t(W * H), std::numeric_limits<double>::max());
  std::vector<int> from(std::size_t(W * H), -1);
  using Item = std::pair<double, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  cost[std::size_t(start)] = 0;
  open.push({0, start});
  static const int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static const int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  while (!open.empty()) {
    const auto [c, at] = open.top();
    open.pop();
    // A cell is queued again whenever a cheaper way to it turns up; the older, dearer entries are
    // skipped here.
    if (c > cost[std::size_t(at)]) continue;
    // Every step costs at least 1, so once the goal comes off the queue no cheaper way to it can
    // follow.
    if (at == goal) break;
    const int x = at % W, y = at / W;
    for (int k = 0; k < 8; ++k) {
      const int nx = x + kDx[k], ny = y + kDy[k];
      if (nx < 0 || nx >= W || ny < 0 || ny >= H) continue;
      const int n = ny * W + nx;
      // The price is that of the cell being entered: a diagonal step costs about 1.41 onto fairway
      // and about 5.66 onto a tree.
      const double step = (k < 4 ? 1.0 : std::sqrt(2.0)) * StepCost(map[std::size_t(n)]);
      if (c + step < cost[std::size_t(n)]) {
        cost[std::size_t(n)] = c + step;
        from[std::size_t(n)] = at;
        open.push({c + step, n});
      }
    }
  }
  std::vector<Point> way;
  // Walks back from the goal; the start still has -1 as its predecessor, which ends the loop. No
  // ground is impassable, so the chain does reach the tee.
  for (int at = goal; at != -1; at = from[std::size_t(at)])
    way.push_back({double(at % W), double(at / W)});
  std::reverse(way.begin(), way.end());
  // The measured line ends at the centre itself, not at the cell nearest to it.
  way.back() = *centre;

  LineOfPlay line;
  line.legs.push_back(way.front());
  // If the tee is already on the goal cell, the way is a single point and the line has one leg
  // point and length 0.
  if (way.size() > 1) Straighten(way, 0, way.size() - 1, line.legs);
  for (std::size_t i = 0; i + 1 < line.legs.size(); ++i)
    line.cells +=
        std::hypot(line.legs[i + 1].x - line.legs[i].x, line.legs[i + 1].y - line.legs[i].y);
  return line;
}

}  // namespace golfcourse
