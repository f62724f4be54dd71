// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "core/hole_map.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/source_limits.h"
#include "tools/golfcourse/terrain_codes.h"

namespace golfcourse {
namespace {

// A small generator of our own, so the same seed draws the same trees everywhere.
class Rng {
 public:
  // Scrambles the seed so that neighbouring seeds such as 1 and 2 start from widely separated
  // states.
  explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    // The shifts and XORs in Next() turn zero into zero, so a zero state would give 0 forever.
    if (state_ == 0) state_ = 1;
  }
  // Steps a 32-bit xorshift state and uses its upper 24 bits. Those fit a double exactly, so the
  // largest result is (2^24 - 1) / 2^24, just under 1.
  double Next() {  // 0 <= value < 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_ >> 8) / double(1u << 24);
  }
  // Takes exactly one draw. The number and order of draws decide every later value, so adding or
  // reordering calls changes the pictures drawn from existing seeds.
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

// One tree crown of a copse or tree line: centre and radius in source cells.
struct Disc {
  double x, y, r;
};

// Covers every point. ParseShape also sets `everywhere` on it, so PaintShapes asks for neither its
// box nor its coverage.
class GroundShape final : public Shape {
 public:
  bool Contains(double, double) const override { return true; }
  // This is the empty box, with its minimum above its maximum. It would clip the painting to
  // nothing if `everywhere` were not set.
  Box Bounds() const override { return {}; }
};

class RectShape final : public Shape {
 public:
  // Sorts the coordinates, so any two opposite corners may be given in either order.
  RectShape(double x0, double y0, double x1, double y1)
      : x0_(std::min(x0, x1)),
        y0_(std::min(y0, y1)),
        x1_(std::max(x0, x1)),
        y1_(std::max(y0, y1)) {}
  bool Contains(double x, double y) const override {
    // Corners name cell centres, so the edge lies half a cell further out. From 10 to 12 covers
    // 9.5 to 12.5: three cells at scale 1, and the same extent when magnified.
    return x >= x0_ - 0.5 && x <= x1_ + 0.5 && y >= y0_ - 0.5 && y <= y1_ + 0.5;
  }
  Box Bounds() const override {
    Box b;
    // The padding of 1 takes in the half cell that Contains adds.
    b.Add(x0_, y0_, 1);
    b.Add(x1_, y1_, 1);
    return b;
  }

 private:
  double x0_, y0_, x1_, y1_;
};

// An ellipse, its outline optionally rippled by a few waves (a blob).
class EllipseShape final : public Shape {
 public:
  // Radii are held at 0.01 or more because Contains divides by them; a radius of 0 is accepted in
  // a source line.
  EllipseShape(double cx, double cy, double rx, double ry, double angleDeg, double wobble,
               std::uint32_t seed)
      : cx_(cx), cy_(cy), rx_(std::max(rx, 0.01)), ry_(std::max(ry, 0.01)) {
    const double a = angleDeg * std::numbers::pi / 180.0;
    cos_ = std::cos(a);
    sin_ = std::sin(a);
    if (wobble > 0) {
      Rng rng(seed);
      for (int k = 0; k < 3; ++k) {
        // Each wave is an amplitude and a phase, weaker as k grows: with wobble 0.12 the
        // amplitudes are at most 0.12, 0.08 and 0.06. The braces fix the order of the two draws.
        waves_[std::size_t(k)] = {wobble * rng.Between(0.4, 1.0) / (1 + 0.5 * k),
                                  rng.Between(0, 2 * std::numbers::pi)};
      }
    }
  }
  // Turns the point back by the angle and divides by the radii, so the test becomes one against a
  // unit circle. With radii 10 and 5 and no angle, an offset of (6, 3) gives 0.36 + 0.36 = 0.72,
  // which is inside.
  bool Contains(double x, double y) const override {
    const double dx = x - cx_, dy = y - cy_;
    const double u = (dx * cos_ + dy * sin_) / rx_;
    const double v = (-dx * sin_ + dy * cos_) / ry_;
    const double rho2 = u * u + v * v;
    double edge = 1;
    // The first amplitude is non-zero exactly when there is a wobble, so a plain ellipse skips the
    // trigonometry.
    if (waves_[0].first != 0) {
      const double theta = std::atan2(v, u);
      // The waves go round 2, 3 and 4 times. Whole numbers of turns make the outline meet itself
      // where atan2 jumps from pi to -pi.
      for (int k = 0; k < 3; ++k)
        edge += waves_[std::size_t(k)].first *
                std::cos((k + 2) * theta + waves_[std::size_t(k)].second);
    }
    return rho2 <= edge * edge;
  }
  Box Bounds() const override {
    Box b;
    // Uses the longer radius in both directions, so the box does not depend on the angle.
    const double r = std::max(rx_, ry_) * 1.6 + 1;
    b.Add(cx_, cy_, r);
    return b;
  }

 private:
  double cx_, cy_, rx_, ry_, cos_ = 1, sin_ = 0;
  std::array<std::pair<double, double>, 3> waves_{};
};

// A closed outline whose last point joins the first. ParseShape supplies at least three points,
// already smoothed for `area`.
class PolygonShape final : public Shape {
 public:
  explicit PolygonShape(std::vector<Point> pts) : pts_(std::move(pts)) {
    for (const Point& p : pts_) box_.Add(p.x, p.y, 1);
  }
  // Counts the edges crossed by a ray going right from the point; an odd count is inside. Where an
  // outline overlaps itself, the doubly enclosed part therefore counts as outside.
  bool Contains(double x, double y) const override {
    bool inside = false;
    for (std::size_t i = 0, j = pts_.size() - 1; i < pts_.size(); j = i++) {
      const Point& a = pts_[i];
      const Point& b = pts_[j];
      // An edge counts when exactly one of its ends is above y. This leaves out level edges, so
      // the division is never by zero, and counts a corner shared by a rising pair of edges once.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    return inside;
  }
  Box Bounds() const override { return box_; }

 private:
  std::vector<Point> pts_;
  Box box_;
};

// A chain of segments with a width that changes along it (a corridor or creek).
class CorridorShape final : public Shape {
 public:
  // Takes one radius for each point; the two lists must have the same length, as they are indexed
  // together.
  CorridorShape(std::vector<Point> pts, std::vector<double> radii)
      : pts_(std::move(pts)), radii_(std::move(radii)) {
    for (std::size_t i = 0; i < pts_.size(); ++i) box_.Add(pts_[i].x, pts_[i].y, radii_[i] + 1);
  }
  // Finds the nearest point on each segment and compares the distance with the radius there. Fewer
  // than two points make no segment and cover nothing.
  bool Contains(double x, double y) const override {
    for (std::size_t i = 0; i + 1 < pts_.size(); ++i) {
      const Point& a = pts_[i];
      const Point& b = pts_[i + 1];
      const double vx = b.x - a.x, vy = b.y - a.y;
      const double len2 = vx * vx + vy * vy;
      // Two equal points make a segment without length; it is treated as a disc round the first
      // instead of dividing by zero.
      double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
      // Holding t to the segment gives round ends and fills the outside of bends.
      t = std::clamp(t, 0.0, 1.0);
      const double px = a.x + t * vx - x, py = a.y + t * vy - y;
      // The radius changes evenly along the segment: between radii 2 and 4, the middle (t = 0.5)
      // has radius 3.
      const double r = radii_[i] + t * (radii_[i + 1] - radii_[i]);
      if (px * px + py * py <= r * r) return true;
    }
    return false;
  }
  Box Bounds() const override { return box_; }

 private:
  std::vector<Point> pts_;
  std::vector<double> radii_;
  Box box_;
};

// The union of its discs. Overlaps make no difference, and an empty list covers nothing.
class DiscsShape final : public Shape {
 public:
  explicit DiscsShape(std::vector<Disc> discs) : discs_(std::move(discs)) {
    for (const Disc& d : discs_) box_.Add(d.x, d.y, d.r + 1);
  }
  bool Contains(double x, double y) const override {
    for (const Disc& d : discs_)
      if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) <= d.r * d.r) return true;
    return false;
  }
  Box Bounds() const override { return box_; }

 private:
  std::vector<Disc> discs_;
  Box box_;
};

// Digits for distance boards: 3 x 5 cells each, one bit per cell, top row first.
constexpr std::array<std::uint16_t, 10> kDigitGlyphs = {
    0b111101101101111, 0b010110010010111, 0b111001111100111, 0b111001111001111, 0b101101111001001,
    0b111100111001111, 0b111100111101111, 0b111001001010010, 0b111101111101111, 0b111101111001111};

// Draws text in character cells four columns wide, three for the digit and one blank, and five
// rows high. The position is the centre of the top left cell at size 1.
class TextShape final : public Shape {
 public:
  TextShape(double x, double y, std::string text, double size)
      : x_(x), y_(y), text_(std::move(text)), size_(size) {}
  bool Contains(double x, double y) const override {
    // Rounds down, not towards zero, so a point just left of the text gets column -1 and is
    // refused below instead of falling into column 0.
    const int col = int(std::floor((x - x_ + 0.5) / size_));
    const int row = int(std::floor((y - y_ + 0.5) / size_));
    if (row < 0 || row >= 5 || col < 0) return false;
    const std::size_t ch = std::size_t(col / 4);
    const int inCol = col % 4;
    if (ch >= text_.size() || inCol == 3) return false;
    const char c = text_[ch];
    // A blank takes up its four columns but paints nothing.
    if (c < '0' || c > '9') return false;
    // Bit 14 is the top left cell and bit 0 the bottom right. Row 2, column 1 is bit 14 - 7 = 7,
    // which is clear in the glyph of 0: its hole.
    return (kDigitGlyphs[std::size_t(c - '0')] >> (14 - (row * 3 + inCol))) & 1;
  }
  Box Bounds() const override {
    Box b;
    b.Add(x_, y_, 1);
    b.Add(x_ + 4 * size_ * double(text_.size()), y_ + 5 * size_, 1);
    return b;
  }

 private:
  double x_, y_;
  std::string text_;
  double size_;
};

// Catmull-Rom through the points, `steps` samples per span; closed curves wrap.
template <typename T>
std::vector<T> Smooth(const std::vector<T>& p, bool closed, int steps,
                      T (*blend)(const T&, const T&, const T&, const T&, double)) {
  const std::size_t n = p.size();
  // One or two points come back unchanged: there is no bend to round.
  if (n < 3) return p;
  auto at = [&](long i) -> const T& {
    // The remainder of a negative number is negative in C++, hence the second step: with 5 points,
    // index -1 becomes 4.
    if (closed) return p[std::size_t(((i % long(n)) + long(n)) % long(n))];
    return p[std::size_t(std::clamp(i, 0L, long(n) - 1))];
  };
  std::vector<T> out;
  // A closed curve has one more span, from the last point back to the first.
  const long spans = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < spans; ++i)
    for (int s = 0; s < steps; ++s)
      out.push_back(blend(at(i - 1), at(i), at(i + 1), at(i + 2), double(s) / steps));
  // Each span stops one step short of its end, so an open curve still needs its last point. Four
  // points at 12 steps give 3 x 12 + 1 = 37 samples open, and 48 closed.
  if (!closed) out.push_back(p.back());
  return out;
}

// Gives b at t = 0 and c at t = 1, while a and d shape the slopes there. The curve may swing
// beyond its points between them.
double CatmullRom(double a, double b, double c, double d, double t) {
  return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                (3 * b - a - 3 * c + d) * t * t * t);
}

// A path point with its full width; ParseShape halves it to a radius.
struct WidePoint {
  double x, y, w;
};

// The position follows the curve but the width goes straight from b to c, so it cannot overshoot
// below zero between two narrow points.
WidePoint BlendWide(const WidePoint& a, const WidePoint& b, const WidePoint& c, const WidePoint& d,
                    double t) {
  return {CatmullRom(a.x, b.x, c.x, d.x, t), CatmullRom(a.y, b.y, c.y, d.y, t),
          b.w + (c.w - b.w) * t};
}

Point BlendPoint(const Point& a, const Point& b, const Point& c, const Point& d, double t) {
  return {CatmullRom(a.x, b.x, c.x, d.x, t), CatmullRom(a.y, b.y, c.y, d.y, t)};
}

struct ShapeWords {
  std::vector<std::string> plain;  // positional words after the code
  // Keyed by the text before '='. When a key is repeated, the last value stands.
  std::map<std::string, std::string> options;
  int optionLine = 0;
};

// Wraps the option in a two-word line so that NumberWord can check it and report the right line
// number. The fallback is returned without a range check.
double OptionNumber(const SourceText& src, const SourceLine& line, const ShapeWords& w,
                    const std::string& key, double fallback, double min, double max) {
  auto it = w.options.find(key);
  if (it == w.options.end()) return fallback;
  SourceLine fake{line.number, {key, it->second}};
  return NumberWord(src, fake, 1, min, max);
}

// Returns nothing for an absent option, so the caller can tell it from a given number; copse works
// out its own crown count in that case.
std::optional<int> OptionInteger(const SourceText& src, const SourceLine& line, const ShapeWords& w,
                                 const std::string& key, int min, int max) {
  auto it = w.options.find(key);
  if (it == w.options.end()) return std::nullopt;
  SourceLine fake{line.number, {key, it->second}};
  return IntegerWord(src, fake, 1, min, max);
}

WidePoint PointWord(const SourceText& src, const SourceLine& line, const std::string& word,
                    double defaultWidth) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Keeps empty parts, so "10," yields "10" and "", and NumberWord then refuses the empty one.
  while (true) {
    const std::size_t comma = word.find(',', start);
    parts.push_back(word.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 2 || parts.size() > 3)
    FailAtLine(src.file, line.number, Quoted(word) + " is not a point (x,y or x,y,width)");
  // The filler word at index 0 lets part n be read as word n.
  SourceLine fake{line.number, {"point"}};
  for (const std::string& p : parts) fake.words.push_back(p);
  using limits::kCoordinate;
  // Braces evaluate left to right, so a bad x is reported before a bad y.
  WidePoint wp{NumberWord(src, fake, 1, -kCoordinate, kCoordinate),
               NumberWord(src, fake, 2, -kCoordinate, kCoordinate), defaultWidth};
  if (parts.size() == 3) wp.w = NumberWord(src, fake, 3, 0, limits::kLength);
  return wp;
}

// Reads the words from index `from` on as points. The upper limit is checked before any is parsed,
// the lower one afterwards, so a malformed point is reported ahead of too few points.
std::vector<WidePoint> PointWords(const SourceText& src, const SourceLine& line,
                                  const ShapeWords& w, std::size_t from, std::size_t atLeast,
                                  double defaultWidth) {
  if (w.plain.size() > from + limits::kPoints)
    FailAtLine(
        src.file, line.number,
        Quoted(line.words[0]) + " takes at most " + std::to_string(limits::kPoints) + " points");
  std::vector<WidePoint> pts;
  for (std::size_t i = from; i < w.plain.size(); ++i)
    pts.push_back(PointWord(src, line, w.plain[i], defaultWidth));
  if (pts.size() < atLeast)
    FailAtLine(src.file, line.number,
               Quoted(line.words[0]) + " needs at least " + std::to_string(atLeast) + " points");
  return pts;
}

// Keeps the shape's own word first in the substitute line, so messages about missing numbers can
// name the shape.
double Plain(const SourceText& src, const SourceLine& line, const ShapeWords& w, std::size_t i,
             double min, double max) {
  if (i >= w.plain.size())
    FailAtLine(src.file, line.number, Quoted(line.words[0]) + " needs more numbers");
  SourceLine fake{line.number, {line.words[0], w.plain[i]}};
  return NumberWord(src, fake, 1, min, max);
}

// A position word and a length word of a shape's plain words.
double At(const SourceText& src, const SourceLine& line, const ShapeWords& w, std::size_t i) {
  return Plain(src, line, w, i, -limits::kCoordinate, limits::kCoordinate);
}
double Length(const SourceText& src, const SourceLine& line, const ShapeWords& w, std::size_t i) {
  return Plain(src, line, w, i, 0, limits::kLength);
}

// A map column or row for the painting loop: the position is held within a cell
// of the map's edges before it becomes an int, since a shape's box may lie far
// beyond them (an empty one spans everything); which cells are painted is decided
// by the shape itself.
int CellNear(double v, int cells) {
  if (!(v > -2)) return -2;  // also a position that is not a number
  // Stopping just outside the map keeps the range empty for a shape wholly off it: a box to the
  // left gives x1 = -2 + 1 = -1, below x0 = 0.
  if (v > cells + 1) return cells + 1;
  return int(v);
}

// Drops the widths: a third number in a point of a polygon, area or tree line is checked but has
// no effect.
std::vector<Point> ToPoints(const std::vector<WidePoint>& wide) {
  std::vector<Point> pts;
  for (const WidePoint& p : wide) pts.push_back({p.x, p.y});
  return pts;
}

}  // namespace

// Later shapes cover earlier ones, so the order of the list matters. The scale must be above zero:
// it is divided by, and a negative one would swap the ends of each box.
void PaintShapes(const std::vector<std::unique_ptr<Shape>>& shapes, const View& view,
                 std::vector<std::uint8_t>& cells) {
  // Existing codes stay where no shape paints; cells added here start at 0.
  cells.resize(core::kMapCells);
  for (const auto& shape : shapes) {
    int x0 = 0, y0 = 0, x1 = core::kMapColumns - 1, y1 = core::kMapRows - 1;
    if (!shape->everywhere) {
      const Box b = shape->Bounds();
      const auto column = [&](double x) {
        return (x - view.origin.x) * view.scale + view.centre.x;
      };
      const auto row = [&](double y) { return (y - view.origin.y) * view.scale + view.centre.y; };
      // The box limits the cells visited, with one spare cell each side for rounding. With scale
      // 4, origin 50 and centre 160, source x 60 falls on column (60 - 50) x 4 + 160 = 200.
      x0 = std::max(x0, CellNear(std::floor(column(b.minX)), core::kMapColumns) - 1);
      x1 = std::min(x1, CellNear(std::ceil(column(b.maxX)), core::kMapColumns) + 1);
      y0 = std::max(y0, CellNear(std::floor(row(b.minY)), core::kMapRows) - 1);
      y1 = std::min(y1, CellNear(std::ceil(row(b.maxY)), core::kMapRows) + 1);
    }
    for (int y = y0; y <= y1; ++y) {
      // The reverse of the mapping above: each cell is taken back to a source point and tested
      // there, so magnifying leaves no gaps.
      const double sy = (y - view.centre.y) / view.scale + view.origin.y;
      for (int x = x0; x <= x1; ++x) {
        std::uint8_t& cell = cells[std::size_t(y * core::kMapColumns + x)];
        // Looks at the code the cell holds now, including what earlier shapes in this call
        // painted.
        if (shape->onlyOver && !shape->over[cell]) continue;
        const double sx = (x - view.centre.x) / view.scale + view.origin.x;
        if (shape->everywhere || shape->Contains(sx, sy)) cell = shape->code;
      }
    }
  }
}

std::string TooManyShapes() {
  return "more than " + std::to_string(limits::kShapes) + " shapes in one file";
}

// An unknown first word gives null, so the caller can try another meaning; once the word is a
// known kind, any mistake in the line fails. The line needs at least one word, which SplitSource
// ensures.
std::unique_ptr<Shape> ParseShape(const SourceText& src, const SourceLine& line) {
  static const char* const kKinds[] = {"ground", "rect", "ellipse", "blob",     "polygon",
                                       "area",   "path", "copse",   "treeline", "text"};
  const std::string& kind = line.words[0];
  if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds)) return nullptr;
  if (line.words.size() < 2)
    FailAtLine(src.file, line.number, Quoted(kind) + " needs a ground code");
  const auto code = CodeByName(line.words[1]);
  if (!code) FailAtLine(src.file, line.number, Quoted(line.words[1]) + " is not a ground code");

  ShapeWords w;
  for (std::size_t i = 2; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const std::size_t eq = word.find('=');
    // A word starting with a quote stays positional even if it contains '='.
    if (eq != std::string::npos && word[0] != '"')
      w.options[word.substr(0, eq)] = word.substr(eq + 1);
    else
      w.plain.push_back(word);
  }
  static const char* const kOptions[] = {"only",   "angle", "wobble", "seed",
                                         "crowns", "crown", "jitter", "size"};
  // One list serves all kinds, so an option the kind does not read passes this check and changes
  // nothing.
  for (const auto& [key, value] : w.options)
    if (std::find(std::begin(kOptions), std::end(kOptions), key) == std::end(kOptions))
      FailAtLine(src.file, line.number, Quoted(key + "=") + " is not an option of a shape");
  // Read for every kind, so a bad seed fails even on a rect. Without one the seed is 1, and equal
  // lines draw equal trees.
  const auto seed =
      std::uint32_t(OptionInteger(src, line, w, "seed", 0, limits::kMaxSeed).value_or(1));

  std::unique_ptr<Shape> shape;
  if (kind == "ground") {
    shape = std::make_unique<GroundShape>();
    shape->everywhere = true;
  } else if (kind == "rect") {
    // Read in order, so the message names the first bad word.
    const double x0 = At(src, line, w, 0), y0 = At(src, line, w, 1);
    const double x1 = At(src, line, w, 2), y1 = At(src, line, w, 3);
    shape = std::make_unique<RectShape>(x0, y0, x1, y1);
  } else if (kind == "ellipse" || kind == "blob") {
    const double wobble =
        kind == "blob" ? OptionNumber(src, line, w, "wobble", 0.12, 0, limits::kMaxWobble) : 0;
    const double cx = At(src, line, w, 0), cy = At(src, line, w, 1);
    const double rx = Length(src, line, w, 2), ry = Length(src, line, w, 3);
    shape = std::make_unique<EllipseShape>(
        cx, cy, rx, ry, OptionNumber(src, line, w, "angle", 0, -limits::kAngle, limits::kAngle),
        wobble, seed);
  } else if (kind == "polygon") {
    shape = std::make_unique<PolygonShape>(ToPoints(PointWords(src, line, w, 0, 3, 0)));
  } else if (kind == "area") {
    const auto pts = ToPoints(PointWords(src, line, w, 0, 3, 0));
    // Smoothed as a closed curve, 12 samples a span: three points become 36 corners.
    shape = std::make_unique<PolygonShape>(Smooth<Point>(pts, true, 12, BlendPoint));
  } else if (kind == "path") {
    // The width for points that give none of their own; the points start at the next word.
    const double width = Length(src, line, w, 0);
    const auto pts = Smooth<WidePoint>(PointWords(src, line, w, 1, 2, width), false, 12, BlendWide);
    std::vector<Point> centres;
    std::vector<double> radii;
    for (const WidePoint& p : pts) {
      centres.push_back({p.x, p.y});
      radii.push_back(p.w / 2);
    }
    shape = std::make_unique<CorridorShape>(std::move(centres), std::move(radii));
  } else if (kind == "copse") {
    const double cx = At(src, line, w, 0), cy = At(src, line, w, 1);
    const double rx = Length(src, line, w, 2), ry = Length(src, line, w, 3);
    const double crown =
        OptionNumber(src, line, w, "crown", 3, limits::kMinCrown, limits::kMaxCrown);
    const auto given = OptionInteger(src, line, w, "crowns", 1, limits::kCrowns);
    // Without a count, enough crowns to cover the ellipse about two and a half times.
    const double filling = std::max(3.0, 2.5 * rx * ry / (crown * crown));
    if (!given && filling > limits::kCrowns)
      FailAtLine(src.file, line.number,
                 "the copse would have " + std::to_string(std::llround(filling)) +
                     " crowns, more than " + std::to_string(limits::kCrowns) +
                     " (give it crowns=N or bigger crowns)");
    // With radii 20 and 10 and crown 3, 2.5 x 200 / 9 = 55.6 gives 55 crowns; a tiny ellipse gets
    // at least 3.
    const int crowns = given ? *given : int(filling);
    Rng rng(seed);
    std::vector<Disc> discs;
    // Picks points in a square and keeps those in the circle, about 79 in 100. The limit on tries
    // guarantees an end, even if fewer crowns were placed.
    for (int placed = 0, tries = 0; placed < crowns && tries < crowns * 50; ++tries) {
      const double u = rng.Between(-1, 1), v = rng.Between(-1, 1);
      if (u * u + v * v > 1) continue;
      // Centres stay within the ellipse, but crowns at its rim reach past it.
      discs.push_back({cx + u * rx, cy + v * ry, crown * rng.Between(0.7, 1.25)});
      ++placed;
    }
    shape = std::make_unique<DiscsShape>(std::move(discs));
  } else if (kind == "treeline") {
    // The minimum spacing keeps the loop below moving: each step is at least 0.5 x 0.8 = 0.4
    // cells.
    const double spacing = Plain(src, line, w, 0, limits::kMinSpacing, limits::kLength);
    const double crown = Plain(src, line, w, 1, limits::kMinCrown, limits::kMaxCrown);
    const double jitter = OptionNumber(src, line, w, "jitter", crown * 0.6, 0, limits::kMaxJitter);
    const auto pts =
        Smooth<Point>(ToPoints(PointWords(src, line, w, 2, 2, 0)), false, 12, BlendPoint);
    Rng rng(seed);
    std::vector<Disc> discs;
    // How far into the next segment the next crown falls. It keeps the spacing even across the
    // many short segments of a smoothed curve.
    double carry = 0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const double dx = pts[i + 1].x - pts[i].x, dy = pts[i + 1].y - pts[i].y;
      const double len = std::hypot(dx, dy);
      double t = carry;
      while (t <= len) {
        // Checked before adding, so exactly kCrowns crowns are still accepted.
        if (discs.size() == std::size_t(limits::kCrowns))
          FailAtLine(src.file, line.number,
                     "the tree line would have more than " + std::to_string(limits::kCrowns) +
                         " crowns (give it a wider spacing or a shorter line)");
        const double f = len > 0 ? t / len : 0;
        discs.push_back({pts[i].x + dx * f + rng.Between(-jitter, jitter),
                         pts[i].y + dy * f + rng.Between(-jitter, jitter),
                         crown * rng.Between(0.75, 1.2)});
        t += spacing * rng.Between(0.8, 1.2);
      }
      // With a segment 5 long and steps of 4, crowns stand at 0 and 4; t ends at 8, so the next
      // one stands 3 into the following segment. A segment shorter than the carry gets none and
      // just reduces it.
      carry = t - len;
    }
    shape = std::make_unique<DiscsShape>(std::move(discs));
  } else {  // text
    // SplitSource leaves the quotes on, so the shortest quoted word has two characters and the
    // substring below cannot run short.
    if (w.plain.size() < 3 || w.plain[2].size() < 2 || w.plain[2][0] != '"')
      FailAtLine(src.file, line.number, "'text' takes x, y and a quoted text of digits");
    const std::string text = w.plain[2].substr(1, w.plain[2].size() - 2);
    if (text.size() > limits::kTextChars)
      FailAtLine(src.file, line.number,
                 "'text' takes at most " + std::to_string(limits::kTextChars) + " characters");
    for (char c : text)
      if ((c < '0' || c > '9') && c != ' ')
        FailAtLine(src.file, line.number, "'text' draws digits and blanks only");
    const double x = At(src, line, w, 0), y = At(src, line, w, 1);
    shape = std::make_unique<TextShape>(
        x, y, text,
        OptionNumber(src, line, w, "size", 1, limits::kMinTextSize, limits::kMaxTextSize));
  }
  shape->code = *code;
  if (auto it = w.options.find("only"); it != w.options.end()) {
    shape->onlyOver = true;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = it->second.find(',', start);
      // An empty name, as in "only=" or after a trailing comma, is not a code and fails.
      const std::string name = it->second.substr(start, comma - start);
      const auto c = CodeByName(name);
      if (!c) FailAtLine(src.file, line.number, Quoted(name) + " is not a ground code");
      shape->over.set(*c);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return shape;
}

}  // namespace golfcourse
