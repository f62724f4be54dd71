// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/course_check.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "course/geometry.h"
#include "course/pin.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/green_mapping.h"
#include "tools/golfcourse/line_of_play.h"
#include "tools/golfcourse/regulation_play.h"
#include "tools/golfcourse/terrain_codes.h"

namespace golfcourse {
namespace {

// Checks a built course folder and gathers the problems rather than stopping at the first. Run
// goes through the title picture, the eighteen holes, the practice range, the spread of handicaps
// and the top-ten tables. For each hole, CheckHole decodes the map, tests its trailer against the
// terrain, and passes the green's box and the cups on to CheckGreen, which compares them with the
// green picture. Everything is written to one shared report_, which Run moves out at the end, so a
// Checker serves for one run.
constexpr int W = core::kMapColumns;
constexpr int H = core::kMapRows;
constexpr double kYardsTolerance = 0.10;  // stated yards against the measured line
constexpr double kScaleTolerance = 0.25;  // green picture scale against Par + 2

// Pads with zeros on the left, so 7 at width 2 gives "07"; a longer number is not cut.
std::string Digits(int n, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, n);
  return buf;
}

bool AllDigits(const std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] < '0' || p[i] > '9') return false;
  return true;
}

// The bytes must have passed AllDigits first, since other characters would give a meaningless
// value. "072" gives 72.
int Number(const std::uint8_t* p, std::size_t n) {
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
  return v;
}

class Checker {
 public:
  Checker(std::string dir, const CheckOptions& options) : dir_(std::move(dir)), options_(options) {}

  CheckReport Run() {
    const auto title = Load("HOLE00.DAT", kHoleFileBytes);
    if (title && !(title->map[core::trailer::kHoleNumber] == '0' &&
                   title->map[core::trailer::kHoleNumber + 1] == '0'))
      Report("HOLE00.DAT", std::nullopt, "the title picture's hole number is not \"00\"");
    // Indexed by the handicap itself, so slot 0 stays unused. CheckHole does the counting, and it
    // leaves the practice range out.
    std::array<int, 19> handicapSeen{};
    for (int hole = 1; hole <= 18; ++hole) CheckHole(hole, handicapSeen);
    CheckHole(99, handicapSeen);
    // Runs after all the holes because only the full counts show gaps and repeats. If two holes
    // have handicap 5 and none has 12, both facts are reported. A hole that could not be loaded
    // adds nothing, so its handicap may be reported as absent too.
    for (int h = 1; h <= 18; ++h) {
      if (handicapSeen[std::size_t(h)] == 0)
        Report("course", std::nullopt, "no hole has handicap " + std::to_string(h));
      else if (handicapSeen[std::size_t(h)] > 1)
        Report("course", std::nullopt,
               std::to_string(handicapSeen[std::size_t(h)]) + " holes have handicap " +
                   std::to_string(h));
    }
    for (int skill = 1; skill <= 4; ++skill) {
      const std::string name = "topten" + std::to_string(skill) + ".dat";
      const auto path = std::filesystem::path(dir_) / name;
      // A table that does not exist is no problem; only one that is there has to be readable and
      // long enough.
      if (!std::filesystem::exists(path)) continue;
      std::string why;
      const auto bytes = ReadWholeFile(path.string(), &why);
      if (!bytes)
        Report(name, std::nullopt, "cannot be read (" + why + ")");
      else if (bytes->size() < 256)
        Report(name, std::nullopt,
               "a top-ten table needs 256 bytes; the game ignores a shorter one");
    }
    return std::move(report_);
  }

 private:
  // The same buffer type holds a decoded hole map or a decoded green picture.
  struct Loaded {
    core::MapBuffer map{};
  };

  void Report(const std::string& file, std::optional<Cell> at, const std::string& what) {
    report_.problems.push_back({file, at, what});
  }

  // Reads and decodes one file. It reports the reason itself before returning nothing, so callers
  // just stop. The wanted size must not exceed the map buffer, because all the decoded bytes are
  // copied into it.
  std::optional<Loaded> Load(const std::string& name, std::size_t wanted) {
    const std::filesystem::path path = std::filesystem::path(dir_) / name;
    std::string why;
    const auto raw = ReadWholeFile(path.string(), &why);
    if (!raw) {
      std::error_code ec;
      Report(name, std::nullopt,
             std::filesystem::exists(path, ec) ? "cannot be read (" + why + ")" : "is missing");
      return std::nullopt;
    }
    const DecodedFile d = DecodeCourseFile(*raw, wanted);
    if (!d.complete) {
      Report(name, std::nullopt,
             "its pairs end before " + std::to_string(wanted) + " bytes are decoded");
      return std::nullopt;
    }
    // Surplus bytes are reported, but the decoded data is complete and is still returned for the
    // other checks.
    if (d.fileBytes > d.bytesUsed)
      Report(
          name, std::nullopt,
          "is " + std::to_string(d.fileBytes - d.bytesUsed) + " bytes longer than its pairs need");
    Loaded l;
    std::copy(d.bytes.begin(), d.bytes.end(), l.map.begin());
    return l;
  }

  void CheckHole(int hole, std::array<int, 19>& handicapSeen) {
    const std::string name = "HOLE" + Digits(hole, 2) + ".DAT";
    const auto loaded = Load(name, kHoleFileBytes);
    if (!loaded) return;
    const core::MapBuffer& map = loaded->map;
    // Covers the terrain cells alone, leaving out the trailer that follows them in the buffer.
    const std::span<const std::uint8_t> cells(map.data(), core::kMapCells);
    using namespace core::trailer;

    // The fields the information box shows must be digits.
    bool fieldsOk = true;
    // Reports a field that is not all digits and returns false, so that the && in the tests below
    // keeps Number from reading it.
    auto digits = [&](std::size_t at, std::size_t n, const char* what) {
      if (AllDigits(&map[at], n)) return true;
      Report(name, std::nullopt,
             std::string("the ") + what + " field \"" +
                 std::string(reinterpret_cast<const char*>(&map[at]), n) + "\" is not all digits");
      fieldsOk = false;
      return false;
    };
    if (digits(kHoleNumber, 2, "hole number") && Number(&map[kHoleNumber], 2) != hole)
      Report(name, std::nullopt,
             "the hole number field says " + Digits(Number(&map[kHoleNumber], 2), 2));
    const bool parOk = digits(kPar, 1, "par");
    const bool yardsOk = digits(kYards, 3, "yards");
    if (digits(kHandicap, 2, "handicap") && hole != 99) {
      const int h = Number(&map[kHandicap], 2);
      if (h >= 1 && h <= 18)
        ++handicapSeen[std::size_t(h)];
      else
        Report(name, std::nullopt, "handicap " + std::to_string(h) + " is not 1-18");
    }
    // Par 4 stands in when the digit cannot be read, so the cup distances and the green's scale
    // can still be checked. A digit outside 3-5 is reported but kept, and it still counts towards
    // the course's par.
    int par = 4;
    if (parOk) {
      par = map[kPar] - '0';
      if (par < 3 || par > 5)
        Report(name, std::nullopt, "par " + std::to_string(par) + " is not 3, 4 or 5");
      if (hole != 99) report_.coursePar += par;
    }
    // The scale of the map depends on par: 100 cells are 100 yards on a par 3, 200 on a par 4 and
    // 300 on a par 5.
    const int yardsPerCell = hole == 99 ? 2 : par == 3 ? 1 : par == 4 ? 2 : 3;

    const core::MapOffset teeOffset = core::ReadWord(map, kTee);
    const Cell tee = CellOf(teeOffset);
    // The range is tested first, so that the terrain lookup reads a map cell and not the trailer
    // or beyond. The mask compares the low seven bits of the cell only.
    if (teeOffset >= core::kMapCells)
      Report(name, tee, "the tee lies outside the map");
    else if ((map[teeOffset] & 0x7F) != code::kTee)
      Report(name, tee,
             "the tee position is on " + CodeName(map[teeOffset] & 0x7F) + ", not on a tee cell");
    // The practice range has no green file, and its cups, yards and line of play are not checked.
    if (hole == 99) return;

    const GreenBox holeBox = HoleGreenBox(cells);
    // The box's limits are inclusive, so a difference of 1 means two cells. CheckGreen divides by
    // these differences, and a box that fails here never reaches it.
    const bool boxOk = holeBox.maxCol - holeBox.minCol >= 1 && holeBox.maxRow - holeBox.minRow >= 1;
    if (!boxOk) Report(name, std::nullopt, "the green is not at least two cells wide and two tall");

    std::array<core::MapOffset, 4> cups{};
    for (std::size_t i = 0; i < 4; ++i) {
      // Each candidate is a two-byte word, hence the step of 2.
      cups[i] = core::ReadWord(map, kCupCandidates + 2 * i);
      CheckCupOnHole(name, map, int(i + 1), cups[i], tee, yardsPerCell);
    }

    // The comparison needs a readable par for the scale, readable yards and a usable green. The
    // tolerance is a share of the measured length: 150 cells on a par 4 measure 300 yards, so 270
    // to 330 are accepted.
    if (parOk && yardsOk && boxOk) {
      const auto line = MeasureLineOfPlay(cells, tee);
      if (line) {
        const double measured = line->cells * yardsPerCell;
        const int stated = Number(&map[kYards], 3);
        if (std::abs(stated - measured) > kYardsTolerance * measured)
          Report(name, std::nullopt,
                 "states " + std::to_string(stated) + " yards, the line of play measures " +
                     std::to_string(int(std::lround(measured))));
      }
    }
    if (!boxOk) return;
    // Playing needs a real par, since par - 2 is the number of strokes allowed, and a tee inside
    // the map. The green picture is checked whether or not the hole is played.
    if (options_.playHoles && parOk && par >= 3 && par <= 5 && teeOffset < core::kMapCells)
      PlayHole(name, hole, map, par);
    CheckGreen(hole, map, holeBox, cups, par);
    (void)fieldsOk;
  }

  // Plays the hole for its green in regulation, par - 2 strokes; a green that the
  // game's own flight cannot carry a ball to in them is a fault of the course.
  void PlayHole(const std::string& name, int hole, const core::MapBuffer& map, int par) {
    const int regulation = par - 2;
    const RegulationPlay play = PlayForGreen(map, regulation);
    if (play.strokes) {
      report_.greens.push_back({name, par, *play.strokes});
      return;
    }
    Report(name, std::nullopt,
           "hole " + std::to_string(hole) + ": no way onto the green in " +
               std::to_string(regulation) + (regulation == 1 ? " stroke" : " strokes") +
               " from the tee (par " + std::to_string(par) + ")");
  }

  void CheckCupOnHole(const std::string& name, const core::MapBuffer& map, int n,
                      core::MapOffset cup, Cell tee, int yardsPerCell) {
    const Cell c = CellOf(cup);
    const std::string which = "cup candidate " + std::to_string(n);
    // Nothing more can be tested for a cup outside the map, as there is no cell to look up.
    // CheckGreen skips such a cup for the same reason.
    if (cup >= core::kMapCells) {
      Report(name, c, which + " lies outside the map");
      return;
    }
    if ((map[cup] & 0x7F) != code::kGreen)
      Report(name, c, which + " is on " + CodeName(map[cup] & 0x7F) + ", not on the green");
    // The flag's cells depend on the wind, so each strength from 0 to 4 is tried. The loop stops
    // at the first that does not fit, giving one report per cup.
    for (std::uint8_t wind = 0; wind <= 4; ++wind) {
      bool inside = true;
      for (const course::FlagCell& f : course::FlagCells(wind)) {
        const int r = c.row + f.rows, col = c.column + f.cols;
        inside = inside && r >= 0 && r < H && col >= 0 && col < W;
      }
      if (!inside) {
        Report(name, c,
               which + " is too near the edge for the flag in wind " + std::to_string(wind));
        break;
      }
    }
    // The offsets are turned into yards before the distance is taken. A cup 30 columns and 40 rows
    // from the tee on a par 4 is 60 and 80 yards away, which gives 100.
    const std::uint32_t a = std::uint32_t(std::abs(c.column - tee.column) * yardsPerCell);
    const std::uint32_t b = std::uint32_t(std::abs(c.row - tee.row) * yardsPerCell);
    const int yards = course::RoundedSqrt(a * a + b * b);
    if (yards > 999)
      Report(name, c,
             which + " is " + std::to_string(yards) +
                 " yards from the tee, more than the panel's three digits");
  }

  void CheckGreen(int hole, const core::MapBuffer& map, const GreenBox& holeBox,
                  const std::array<core::MapOffset, 4>& cups, int par) {
    const std::string name = "GREEN" + Digits(hole, 2) + ".DAT";
    const auto loaded = Load(name, kGreenFileBytes);
    if (!loaded) return;
    const std::span<const std::uint8_t> pic(loaded->map.data(), core::kMapCells);
    const GreenBox picBox = PictureGreenBox(pic);
    // A surface one cell wide or tall has no extent to compare or to map the cups onto, so the
    // check ends here.
    if (picBox.maxCol - picBox.minCol < 1 || picBox.maxRow - picBox.minRow < 1) {
      Report(name, std::nullopt, "the putting surface is not at least two cells wide and two tall");
      return;
    }
    // The scales compare the differences between limits, not the counts of cells. Par 4 expects 6
    // and accepts 4.5 to 7.5, so a hole's green with a column difference of 4 needs a picture with
    // one of 18 to 30.
    const double q = par + 2;
    const double colScale =
        double(picBox.maxCol - picBox.minCol) / (holeBox.maxCol - holeBox.minCol);
    const double rowScale =
        double(picBox.maxRow - picBox.minRow) / (holeBox.maxRow - holeBox.minRow);
    char buf[160];
    if (std::abs(colScale - q) > kScaleTolerance * q) {
      std::snprintf(buf, sizeof buf,
                    "the putting surface is %.2f times as wide as the hole's green; the way back "
                    "to the hole assumes %d",
                    colScale, par + 2);
      Report(name, std::nullopt, buf);
    }
    if (std::abs(rowScale - q) > kScaleTolerance * q) {
      std::snprintf(buf, sizeof buf,
                    "the putting surface is %.2f times as tall as the hole's green; the way back "
                    "to the hole assumes %d",
                    rowScale, par + 2);
      Report(name, std::nullopt, buf);
    }
    // The widened box is in the hole map's cells, and all four of its sides must lie on that map.
    // Its limits can be negative, so both ends are tested.
    const GreenBox back = WidenedHoleBox(holeBox, picBox, par);
    if (back.minCol < 0 || back.minRow < 0 || back.maxCol > W - 1 || back.maxRow > H - 1) {
      std::snprintf(buf, sizeof buf,
                    "the way back from the green reaches columns %d to %d, rows %d to %d, beyond "
                    "the hole map",
                    back.minCol, back.maxCol, back.minRow, back.maxRow);
      Report(name, std::nullopt, buf);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      if (cups[i] >= core::kMapCells) continue;
      const core::MapOffset onPic = HoleToGreen(cups[i], holeBox, picBox);
      const Cell c = CellOf(onPic);
      const std::string which = "cup candidate " + std::to_string(i + 1);
      bool inside = true, onSurface = true;
      // Each entry of the disc is a row offset with its first and last column offsets, all
      // relative to the cup's centre. A cell past the edge is skipped before the picture is read,
      // since its index would be wrong.
      for (const auto& [row, first, last] : kCupDisc)
        for (int col = first; col <= last; ++col) {
          const int r = c.row + row, cc = c.column + col;
          if (r < 0 || r >= H || cc < 0 || cc >= W) {
            inside = false;
            continue;
          }
          onSurface = onSurface && IsPictureGreen(pic[std::size_t(r * W + cc)]);
        }
      (void)map;
      // A cup over the edge gets that report alone, even if some of its other cells are also off
      // the putting surface.
      if (!inside)
        Report(name, c, which + "'s cup reaches past the picture's edge");
      else if (!onSurface)
        Report(name, c, which + "'s cup is not all on the putting surface");
    }
  }

  std::string dir_;
  CheckOptions options_;
  CheckReport report_;
};

}  // namespace

// A new Checker for each call keeps the counts and problems of one course out of the next.
CheckReport CheckCourse(const std::string& dir, const CheckOptions& options) {
  return Checker(dir, options).Run();
}

std::string FormatProblem(const Problem& p) {
  if (p.at)
    return p.file + " (column " + std::to_string(p.at->column) + ", row " +
           std::to_string(p.at->row) + "): " + p.what;
  return p.file + ": " + p.what;
}

}  // namespace golfcourse
