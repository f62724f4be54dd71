// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/green_source.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/golfcourse/green_mapping.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/source_limits.h"
#include "tools/golfcourse/terrain_codes.h"

namespace golfcourse {
namespace {

// Reads the text lines of a green into settings, height terms and shapes, and paints the close-up
// picture from them. Parsing goes line by line: a repeated setting replaces the earlier one, while
// terms and shapes pile up in file order. The picture is then built in layers: the hole's shapes
// magnified, the fringe, the green's own shapes, and last the slope marks. The marks take their
// direction from differences of the summed height field, and they need the final surface and the
// cup positions, so that step has to stay at the end.
constexpr int W = core::kMapColumns;
constexpr int H = core::kMapRows;

// The offsets are in picture cells with y growing downwards, so north is dy = -1. Diagonal entries
// are not of unit length.
struct Compass {
  const char* name;
  int dx, dy;
  std::uint8_t slope;
};
// The eight ways a green can fall, with the code that pushes a ball that way.
constexpr Compass kCompass[8] = {
    {"e", 1, 0, code::kSlopeEast},   {"se", 1, 1, code::kSlopeSouthEast},
    {"s", 0, 1, code::kSlopeSouth},  {"sw", -1, 1, code::kSlopeSouthWest},
    {"w", -1, 0, code::kSlopeWest},  {"nw", -1, -1, code::kSlopeNorthWest},
    {"n", 0, -1, code::kSlopeNorth}, {"ne", 1, -1, code::kSlopeNorthEast},
};

// Reads word i of the line as "x,y"; the keyword is word 0, so the first point is word 1.
Point PointArg(const SourceText& src, const SourceLine& line, std::size_t i) {
  if (i >= line.words.size())
    FailAtLine(src.file, line.number, Quoted(line.words[0]) + " needs more points");
  const std::string& w = line.words[i];
  const std::size_t comma = w.find(',');
  if (comma == std::string::npos)
    FailAtLine(src.file, line.number, Quoted(w) + " is not a point (x,y)");
  // The two halves are put into a stand-alone line with the same number and keyword, so that
  // NumberWord can check them like ordinary words: "12,-3" becomes words 1 and 2, "12" and "-3".
  // Only the first comma splits.
  SourceLine fake{line.number, {line.words[0], w.substr(0, comma), w.substr(comma + 1)}};
  using limits::kCoordinate;
  return {NumberWord(src, fake, 1, -kCoordinate, kCoordinate),
          NumberWord(src, fake, 2, -kCoordinate, kCoordinate)};
}

// The count n includes the keyword, so "centre X Y" needs 3.
void ExpectWords(const SourceText& src, const SourceLine& line, std::size_t n, const char* form) {
  if (line.words.size() != n)
    FailAtLine(src.file, line.number, std::string("write it as: ") + form);
}

// Adds a height term, at most limits::kHeightTerms of them.
void AddTerm(const SourceText& src, const SourceLine& line, GreenSource& g, const HeightTerm& t) {
  // Testing for equality is enough because the parser adds terms one at a time through this
  // function.
  if (g.height.size() == limits::kHeightTerms)
    FailAtLine(src.file, line.number,
               "more than " + std::to_string(limits::kHeightTerms) + " height terms in one file");
  g.height.push_back(t);
}

// Projects p onto the line and clamps the foot to the segment. For a = (0,0) and b = (10,0), the
// point (3,4) gives t = 0.3 and distance 4, while (13,4) clamps to t = 1 and gives 5. When a
// equals b, t is 0 and the result is the distance to a.
double SegmentDistance(Point p, Point a, Point b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  const double t =
      len2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len2, 0.0, 1.0) : 0;
  return std::hypot(a.x + t * vx - p.x, a.y + t * vy - p.y);
}

// The cells of a mark pointing `dir` with its tip at (0, 0): an arrow head whose
// arms trail back from the tip, `arm` cells long, on a shaft `shaft` cells long.
std::vector<std::pair<int, int>> MarkCells(const Compass& dir, int arm, int shaft) {
  std::vector<std::pair<int, int>> cells{{0, 0}};
  for (int j = 1; j <= shaft; ++j) cells.push_back({-j * dir.dx, -j * dir.dy});
  for (int j = 1; j <= arm; ++j) {
    // A diagonal mark has its arms along the axes: for "se" the first pair is (-1,0) and (0,-1).
    if (dir.dx != 0 && dir.dy != 0) {
      cells.push_back({-j * dir.dx, 0});
      cells.push_back({0, -j * dir.dy});
    } else {
      // A straight mark has diagonal arms: for "e" the across vector is (0,1), so the first pair
      // is (-1,1) and (-1,-1).
      const int px = -dir.dy, py = dir.dx;  // across the fall line
      cells.push_back({-j * dir.dx + j * px, -j * dir.dy + j * py});
      cells.push_back({-j * dir.dx - j * px, -j * dir.dy - j * py});
    }
  }
  return cells;
}

}  // namespace

// Keywords are tried before shapes, and a line that matches neither stops the parse with an error.
// Settings that are not given keep the defaults of GreenSource.
GreenSource ParseGreenSource(const SourceText& src) {
  GreenSource g;
  for (const SourceLine& line : src.lines) {
    const std::string& key = line.words[0];
    if (key == "centre") {
      ExpectWords(src, line, 3, "centre X Y");
      using limits::kCoordinate;
      g.centre = {NumberWord(src, line, 1, -kCoordinate, kCoordinate),
                  NumberWord(src, line, 2, -kCoordinate, kCoordinate)};
    } else if (key == "fringe") {
      if (line.words.size() != 2 && line.words.size() != 3)
        FailAtLine(src.file, line.number, "write it as: fringe CELLS [CODE]");
      // Zero is allowed and switches the collar off.
      g.fringeCells = IntegerWord(src, line, 1, 0, 40);
      if (line.words.size() == 3) {
        const auto c = CodeByName(line.words[2]);
        if (!c) FailAtLine(src.file, line.number, Quoted(line.words[2]) + " is not a ground code");
        g.fringeCode = *c;
      }
    } else if (key == "flat") {
      ExpectWords(src, line, 2, "flat PERCENT");
      g.flatPercent = NumberWord(src, line, 1, 0, limits::kPercent);
    } else if (key == "cup-flat") {
      ExpectWords(src, line, 2, "cup-flat CELLS");
      g.cupFlatCells = NumberWord(src, line, 1, 0, limits::kCupFlat);
    } else if (key == "marks") {
      ExpectWords(src, line, 2, "marks SPACING");
      // The lower bound also protects the lattice loops in BuildGreenPicture, which step by this
      // spacing and would never end with a step of zero.
      g.markSpacing = IntegerWord(src, line, 1, 3, 40);
    } else if (key == "tilt") {
      ExpectWords(src, line, 3, "tilt DIRECTION PERCENT (direction the green falls: n, ne, e ...)");
      const Compass* dir = nullptr;
      for (const Compass& c : kCompass)
        if (line.words[1] == c.name) dir = &c;
      if (!dir)
        FailAtLine(src.file, line.number,
                   Quoted(line.words[1]) + " is not a direction (n, ne, e, se, s, sw, w, nw)");
      // Dividing by the length, 1 or the square root of 2, makes the fall direction a unit vector.
      // A percentage then means the same steepness in all eight directions; "se" is stored as
      // about (0.707, 0.707).
      const double len = std::hypot(dir->dx, dir->dy);
      HeightTerm t;
      t.kind = HeightTerm::Kind::kTilt;
      t.a = {dir->dx / len, dir->dy / len};
      // A negative percentage is accepted and makes the ground fall the opposite way.
      t.height = NumberWord(src, line, 2, -limits::kPercent, limits::kPercent);
      AddTerm(src, line, g, t);
    } else if (key == "bump") {
      ExpectWords(src, line, 4, "bump X,Y RADIUS HEIGHT");
      HeightTerm t;
      t.kind = HeightTerm::Kind::kBump;
      t.a = PointArg(src, line, 1);
      t.radius = NumberWord(src, line, 2, limits::kMinSpread, limits::kLength);
      t.height = NumberWord(src, line, 3, -limits::kHeight, limits::kHeight);
      AddTerm(src, line, g, t);
    } else if (key == "ridge" || key == "tier") {
      ExpectWords(src, line, 5,
                  key == "ridge" ? "ridge X,Y X,Y RADIUS HEIGHT" : "tier X,Y X,Y WIDTH HEIGHT");
      HeightTerm t;
      // Both kinds carry two points, a spread and a height, so they share one parser; HeightAt
      // gives the same fields a different meaning for each kind.
      t.kind = key == "ridge" ? HeightTerm::Kind::kRidge : HeightTerm::Kind::kTier;
      t.a = PointArg(src, line, 1);
      t.b = PointArg(src, line, 2);
      t.radius = NumberWord(src, line, 3, limits::kMinSpread, limits::kLength);
      t.height = NumberWord(src, line, 4, -limits::kHeight, limits::kHeight);
      AddTerm(src, line, g, t);
    } else if (auto shape = ParseShape(src, line)) {
      if (g.shapes.size() == limits::kShapes) FailAtLine(src.file, line.number, TooManyShapes());
      g.shapes.push_back(std::move(shape));
    } else {
      FailAtLine(src.file, line.number,
                 Quoted(key) + " is not a green setting, height term or shape");
    }
  }
  return g;
}

// The terms simply add up, so their order does not matter, and an empty list gives level ground at
// 0. Coordinates may lie outside the picture, which the slope calculation at the edges relies on.
double HeightAt(const std::vector<HeightTerm>& terms, double x, double y) {
  double h = 0;
  for (const HeightTerm& t : terms) {
    switch (t.kind) {
      case HeightTerm::Kind::kTilt:
        // The height drops along the fall direction: an "e" tilt of 3 percent gives -3 at x = 100.
        // The zero level runs through the picture's origin, which is harmless because only
        // differences are used for the marks.
        h -= (x * t.a.x + y * t.a.y) * t.height / 100.0;
        break;
      case HeightTerm::Kind::kBump: {
        const double d2 = (x - t.a.x) * (x - t.a.x) + (y - t.a.y) * (y - t.a.y);
        // A bell curve: the full height at the centre and about 61 percent of it one radius away.
        // A negative height makes a hollow.
        h += t.height * std::exp(-d2 / (2 * t.radius * t.radius));
        break;
      }
      case HeightTerm::Kind::kRidge: {
        // Same bell curve as a bump, but measured from the segment, so the crest keeps its full
        // height from a to b and rounds off beyond both ends.
        const double d = SegmentDistance({x, y}, t.a, t.b);
        h += t.height * std::exp(-d * d / (2 * t.radius * t.radius));
        break;
      }
      case HeightTerm::Kind::kTier: {
        // The ground left of the line a -> b stands `height` above the ground right
        // of it, rising over `radius` cells.
        const double vx = t.b.x - t.a.x, vy = t.b.y - t.a.y;
        const double len = std::hypot(vx, vy);
        // Signed distance from the line through a and b, which is not cut off at the end points.
        // If the two points coincide it is 0 everywhere, and the term adds half its height to the
        // whole surface.
        const double side = len > 0 ? ((x - t.a.x) * vy - (y - t.a.y) * vx) / len : 0;
        // On the line the step is at half its height; one radius away on the positive side about 2
        // percent remains, and on the negative side about 98 percent is reached. The floor of 0.5
        // keeps a tiny width from being divided by.
        h += t.height * 0.5 * (1 - std::tanh(side / std::max(t.radius, 0.5) * 2));
        break;
      }
    }
  }
  return h;
}

std::vector<std::uint8_t> BuildGreenPicture(const HoleSource& hole, const core::MapBuffer& holeMap,
                                            const GreenSource& green) {
  // Only the cells are viewed; the trailer behind them in the buffer must not be taken for ground.
  const std::span<const std::uint8_t> map(holeMap.data(), core::kMapCells);
  const GreenBox holeBox = HoleGreenBox(map);
  // The trailer holds the par as a digit character, so '4' gives 4 and a scale of 6.
  const int par = hole.trailer.par - '0';

  View view;
  view.scale = par + 2;
  view.origin = {(holeBox.minCol + holeBox.maxCol) / 2.0, (holeBox.minRow + holeBox.maxRow) / 2.0};
  view.centre = green.centre;
  std::vector<std::uint8_t> pic(core::kMapCells, code::kRough);
  PaintShapes(hole.shapes, view, pic);

  // The hole's green becomes the putting surface; a collar of fringe goes round it
  // wherever the ground beside it is playable.
  std::vector<bool> surface(core::kMapCells);
  for (std::size_t i = 0; i < pic.size(); ++i)
    if (pic[i] == code::kGreen) {
      // The surface is remembered separately because the picture's codes change from here on, and
      // the fringe is measured from these cells alone.
      pic[i] = code::kFlat;
      surface[i] = true;
    }
  if (green.fringeCells > 0) {
    const int r = green.fringeCells;
    std::vector<std::uint8_t> out = pic;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const std::uint8_t c = pic[std::size_t(y * W + x)];
        // Only rough, fairway and tee can turn into fringe; any other ground touching the green,
        // such as sand or water, keeps its code.
        if (surface[std::size_t(y * W + x)] ||
            !(c == code::kRough || c == code::kFairway || c == code::kTee))
          continue;
        bool near = false;
        for (int dy = -r; dy <= r && !near; ++dy)
          for (int dx = -r; dx <= r && !near; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // Limits the square search to a disc: with r = 4, the offset (3,2) counts since 13 is
            // at most 16, but (3,3) gives 18 and does not.
            if (dx * dx + dy * dy > r * r || nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
            near = surface[std::size_t(ny * W + nx)];
          }
        if (near) out[std::size_t(y * W + x)] = green.fringeCode;
      }
    pic = std::move(out);
  }
  PaintShapes(green.shapes, View{1, {0, 0}, {0, 0}}, pic);
  // The surface is taken afresh, since the green's own shapes may have covered parts of it or
  // added new flat cells.
  for (std::size_t i = 0; i < pic.size(); ++i) surface[i] = pic[i] == code::kFlat;

  // Where the cups will be, as the game carries them onto the picture.
  const GreenBox picBox = PictureGreenBox(pic);
  std::vector<Point> cups;
  // Without two boxes, or with a hole box only one cell wide or high, no cup is carried over; the
  // list stays empty and nearCup holds no mark back.
  if (!holeBox.Empty() && !picBox.Empty() && holeBox.maxCol > holeBox.minCol &&
      holeBox.maxRow > holeBox.minRow)
    for (core::MapOffset c : hole.trailer.cups) {
      const core::MapOffset p = HoleToGreen(c, holeBox, picBox);
      cups.push_back({double(p % W), double(p / W)});
    }
  auto nearCup = [&](int x, int y) {
    // The limit is inclusive, so a setting of 0 still keeps the cup's own cell free of marks.
    for (const Point& c : cups)
      if (std::hypot(x - c.x, y - c.y) <= green.cupFlatCells) return true;
    return false;
  };

  // Slope marks on a staggered lattice, each pointing down the fall line at its
  // place; steeper ground gets longer marks.
  const int s = green.markSpacing;
  // With a spacing of 11 the rows lie at y = 5, 16, 27 and so on, starting at x = 0 and x = 5 in
  // turn.
  for (int row = 0, y = s / 2; y < H; y += s, ++row) {
    for (int x = (row % 2 ? s / 2 : 0); x < W; x += s) {
      if (!surface[std::size_t(y * W + x)]) continue;
      // The difference spans two cells and is halved, giving the rise per cell. A 3 percent "e"
      // tilt yields gx = -0.03, gy = 0 and a fall of 3.
      const double gx = (HeightAt(green.height, x + 1, y) - HeightAt(green.height, x - 1, y)) / 2;
      const double gy = (HeightAt(green.height, x, y + 1) - HeightAt(green.height, x, y - 1)) / 2;
      const double fall = std::hypot(gx, gy) * 100;
      if (fall < green.flatPercent) continue;
      const double angle = std::atan2(-gy, -gx);  // downhill
      // Rounds to the nearest eighth of a turn, from -4 to 4, and the mask folds that into 0 to 7:
      // -1 becomes 7, "ne", and both -4 and 4 become 4, "w". With y pointing down, the angles grow
      // in the order of kCompass, so reordering that table would turn the marks.
      const int sector = int(std::lround(angle / (std::numbers::pi / 4))) & 7;
      const Compass& dir = kCompass[sector];
      const bool steep = fall >= 2 * green.flatPercent;
      const int arm = 2;
      const int shaft = steep ? 4 : 2;
      // The mark is centred on the lattice point: its tip lies ahead of it.
      const int tipX = x + dir.dx * (shaft / 2), tipY = y + dir.dy * (shaft / 2);
      for (const auto& [dx, dy] : MarkCells(dir, arm, shaft)) {
        const int cx = tipX + dx, cy = tipY + dy;
        if (cx < 0 || cy < 0 || cx >= W || cy >= H) continue;
        // Each cell is tested by itself, so a mark that crosses the surface's edge or a cup's flat
        // ground is clipped, not dropped. Where marks overlap, the later one wins.
        if (!surface[std::size_t(cy * W + cx)] || nearCup(cx, cy)) continue;
        pic[std::size_t(cy * W + cx)] = dir.slope;
      }
    }
  }
  return pic;
}

}  // namespace golfcourse
