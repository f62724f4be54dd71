// SPDX-License-Identifier: GPL-3.0-or-later
// `check` on the bundled course, and on copies of it that break one rule each.
#include "tools/golfcourse/course_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "course/run_length.h"
#include "tests/support/temp_dir.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/green_mapping.h"
#include "tools/golfcourse/terrain_codes.h"
#include "tools/golfcourse/trailer.h"

namespace tools_course_check_test {

using namespace golfcourse;
namespace fs = std::filesystem;

// The bundled course as the build made it from the committed source; the cases
// break copies of it.
fs::path BuiltCourse() { return BUNDLED_COURSE_DIR; }

// A course file decoded for editing, and written back encoded.
struct Edit {
  // The folder to edit, held by path only; whoever made the folder must keep it alive while edits
  // run.
  fs::path dir;
  // The file name decides how many bytes to decode: the 64000 cells of a green picture, or a
  // hole's 64018 with its trailer. The file must exist, since the result of the read is
  // dereferenced unchecked.
  std::vector<std::uint8_t> Load(const std::string& name) const {
    const auto raw = ReadWholeFile((dir / name).string());
    const bool green = IsGreenFileName(name);
    return DecodeCourseFile(*raw, green ? kGreenFileBytes : kHoleFileBytes).bytes;
  }
  // Encoding again keeps the pairs well formed, so a case that edits cells or trailer fields does
  // not break the file format as well.
  void Save(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    WriteWholeFile((dir / name).string(), course::EncodePairs(bytes));
  }
  void Change(const std::string& name,
              const std::function<void(std::vector<std::uint8_t>&)>& f) const {
    auto bytes = Load(name);
    f(bytes);
    Save(name, bytes);
  }
  // Edits the bytes as stored, without decoding. The cases that damage the pairs themselves need
  // this, as does topten2.dat, which Load would decode as a hole file.
  void Raw(const std::string& name,
           const std::function<void(std::vector<std::uint8_t>&)>& f) const {
    auto bytes = *ReadWholeFile((dir / name).string());
    f(bytes);
    WriteWholeFile((dir / name).string(), bytes);
  }
};

// Offset of a cell in a map 320 columns wide, with no range check: column 60 of row 110 is 110 x
// 320 + 60 = 35260. The last cell, 63999, still fits the 16-bit words of the trailer.
std::size_t At(int col, int row) { return std::size_t(row * 320 + col); }
// Stores the low byte first: 35260 is 89BCh, written as BCh then 89h. Word reads it back.
void PutWord(std::vector<std::uint8_t>& m, std::size_t at, int v) {
  m[at] = std::uint8_t(v & 0xFF);
  m[at + 1] = std::uint8_t(v >> 8);
}
int Word(const std::vector<std::uint8_t>& m, std::size_t at) { return m[at] | m[at + 1] << 8; }
// The cup candidates are consecutive two-byte words from here, so candidate n, counted from 1, is
// at kCup + 2 x (n - 1).
constexpr std::size_t kCup = core::trailer::kCupCandidates;

struct Case {
  const char* name;
  std::function<void(const Edit&)> breakIt;
  // The file the problem must be filed under, or "course" for a rule that spans the holes.
  const char* file;
  const char* says;
  // The cell the problem must point to; left empty, the position is not compared.
  std::optional<Cell> at;
};

// The edits rely on the trailer that follows the 64000 cells: hole number at 64000-64001, par at
// 64002, yards at 64003-64005, handicap at 64006-64007, all as ASCII digits, and the tee offset as
// a word at 64016. The expected texts and cells also depend on the bundled course, so a change to
// its holes can require changes here.
const Case kCases[] = {
    {"PairsEndEarly",
     [](const Edit& e) { e.Raw("HOLE03.DAT", [](auto& b) { b.resize(b.size() - 100); }); },
     "HOLE03.DAT",
     "its pairs end before 64018 bytes",
     {}},
    {"FileLongerThanItsPairs",
     [](const Edit& e) { e.Raw("HOLE03.DAT", [](auto& b) { b.insert(b.end(), 300, 0); }); },
     "HOLE03.DAT",
     "300 bytes longer than its pairs need",
     {}},
    {"GreenPairsEndEarly",
     [](const Edit& e) { e.Raw("GREEN04.DAT", [](auto& b) { b.resize(b.size() / 2); }); },
     "GREEN04.DAT",
     "its pairs end before 64000 bytes",
     {}},
    {"GreenMissing",
     [](const Edit& e) { fs::remove(e.dir / "GREEN09.DAT"); },
     "GREEN09.DAT",
     "is missing",
     {}},
    {"YardsNotDigits",
     [](const Edit& e) { e.Change("HOLE05.DAT", [](auto& m) { m[64004] = 'x'; }); },
     "HOLE05.DAT",
     "the yards field \"3x5\" is not all digits",
     {}},
    {"HoleNumberOfAnotherHole",
     [](const Edit& e) { e.Change("HOLE06.DAT", [](auto& m) { m[64001] = '7'; }); },
     "HOLE06.DAT",
     "the hole number field says 07",
     {}},
    {"ParNotThreeToFive",
     [](const Edit& e) { e.Change("HOLE07.DAT", [](auto& m) { m[64002] = '7'; }); },
     "HOLE07.DAT",
     "par 7 is not 3, 4 or 5",
     {}},
    {"TeeOffTheTee",
     [](const Edit& e) {
       e.Change("HOLE03.DAT", [](auto& m) { PutWord(m, 64016, int(At(60, 110))); });
     },
     "HOLE03.DAT", "the tee position is on rough, not on a tee cell", Cell{60, 110}},
    {"CupOffTheGreen",
     [](const Edit& e) {
       // Copies the tee's offset into candidate 2, so the expected cell is this hole's own tee.
       e.Change("HOLE07.DAT", [](auto& m) { PutWord(m, kCup + 2, Word(m, 64016)); });
     },
     "HOLE07.DAT", "cup candidate 2 is on tee, not on the green", Cell{22, 60}},
    {"FlagPastTheTopEdge",
     [](const Edit& e) {
       e.Change("HOLE01.DAT", [](auto& m) {
         // Puts green under the new cup first, so that it breaks the edge rule and not the rule
         // that a cup lies on the green.
         m[At(140, 8)] = 0x67;
         PutWord(m, kCup + 4, int(At(140, 8)));
       });
     },
     "HOLE01.DAT", "cup candidate 3 is too near the edge for the flag in wind 0", Cell{140, 8}},
    {"GreenOneCellWide",
     [](const Edit& e) {
       e.Change("HOLE10.DAT", [](auto& m) {
         // Turns the green to other ground except at column 255, row 118. Stopping at 64000 keeps
         // the trailer bytes out of the replacement.
         for (std::size_t i = 0; i < 64000; ++i)
           if (m[i] == 0x67 && i != At(255, 118)) m[i] = 0x66;
       });
     },
     "HOLE10.DAT",
     "the green is not at least two cells wide and two tall",
     {}},
    {"CupNotOnTheSurfaceOfThePicture",
     [](const Edit& e) {
       const auto hole = e.Load("HOLE12.DAT");
       e.Change("GREEN12.DAT", [&](auto& pic) {
         const GreenBox hb = HoleGreenBox(hole), pb = PictureGreenBox(pic);
         // Carries the first cup from the hole map to the picture through the two green boxes. The
         // boxes are measured before the edit, so the changed cell is two columns right of where
         // the cup is drawn.
         const core::MapOffset c = HoleToGreen(core::MapOffset(Word(hole, kCup)), hb, pb);
         pic[c + 2] = 0x66;  // one cell of the disc's right side
       });
     },
     "GREEN12.DAT",
     "cup candidate 1's cup is not all on the putting surface",
     {}},
    {"PictureScaleWrong",
     [](const Edit& e) {
       // Cuts the picture's green down to columns 130-190, at most 61 cells wide, while the hole's
       // green keeps its size, so the ratio of the widths is no longer 6.
       e.Change("GREEN13.DAT", [](auto& pic) {
         for (int r = 0; r < 200; ++r)
           for (int c = 0; c < 320; ++c)
             if ((c < 130 || c > 190) && IsPictureGreen(pic[At(c, r)])) pic[At(c, r)] = 0x66;
       });
     },
     "GREEN13.DAT",
     "times as wide as the hole's green; the way back to the hole assumes 6",
     {}},
    {"WayBackPastTheMap",
     [](const Edit& e) {
       // Shifts the picture 110 columns left and fills columns 210-319 with 72h. Going through the
       // columns upwards makes the shift work in place, because the cell read is to the right of
       // those already written.
       e.Change("GREEN16.DAT", [](auto& pic) {
         for (int r = 0; r < 200; ++r)
           for (int c = 0; c < 320; ++c) pic[At(c, r)] = c + 110 < 320 ? pic[At(c + 110, r)] : 0x72;
       });
     },
     "GREEN16.DAT",
     "beyond the hole map",
     {}},
    {"YardsNotTheLineOfPlay",
     [](const Edit& e) {
       // The new value is still three digits, so the field itself is valid and the disagreement
       // with the measured line is what remains.
       e.Change("HOLE05.DAT", [](auto& m) {
         m[64003] = '1';
         m[64004] = '0';
         m[64005] = '0';
       });
     },
     "HOLE05.DAT",
     "states 100 yards, the line of play measures",
     {}},
    {"CupTooFarForThePanel",
     [](const Edit& e) {
       // Tee and cup go near opposite corners, each on ground of its own kind so that the position
       // rules hold. They are 305 columns and 175 rows apart, about 351.64 cells; at three yards a
       // cell that is 1054.9, reported as 1055.
       e.Change("HOLE08.DAT", [](auto& m) {
         m[At(315, 195)] = 0x65;
         PutWord(m, 64016, int(At(315, 195)));
         m[At(10, 20)] = 0x67;
         PutWord(m, kCup + 6, int(At(10, 20)));
       });
     },
     "HOLE08.DAT", "cup candidate 4 is 1055 yards from the tee, more than the panel's three digits",
     Cell{10, 20}},
    {"HandicapTwice",
     [](const Edit& e) {
       // Another hole already has handicap 11. The clash shows only when the holes are compared,
       // so it is filed under "course".
       e.Change("HOLE02.DAT", [](auto& m) {
         m[64006] = '1';
         m[64007] = '1';
       });
     },
     "course",
     "2 holes have handicap 11",
     {}},
    {"TopTenTooShort",
     [](const Edit& e) { e.Raw("topten2.dat", [](auto& b) { b.resize(100); }); },
     "topten2.dat",
     "needs 256 bytes",
     {}},
};

// "HOLE07.DAT" and "GREEN07.DAT" are the same hole's files.
std::string SameHole(const std::string& file) {
  // Compares by the last six characters, "07.DAT" for both files of hole 7. Shorter names are
  // returned whole, which also keeps substr in range.
  return file.size() >= 6 ? file.substr(file.size() - 6) : file;
}

class CheckCatches : public ::testing::TestWithParam<Case> {};

TEST_P(CheckCatches, TheOneBrokenRule) {
  testing_support::TempDir dir;
  // Breaks a copy, so the bundled course stays intact for the other tests.
  fs::copy(BuiltCourse(), dir.path(), fs::copy_options::recursive);
  GetParam().breakIt(Edit{dir.path()});
  // Each rule on its own; the play for the greens is the bundled course's test.
  const CheckReport report = CheckCourse(dir.path().string(), {.playHoles = false});
  bool found = false;
  // Runs through the whole list even after a match, because the remaining problems must also
  // belong to the broken hole.
  for (const Problem& p : report.problems) {
    if (p.file == GetParam().file && p.what.find(GetParam().says) != std::string::npos) {
      found = true;
      if (GetParam().at) {
        // Must be an ASSERT: the next line dereferences the position.
        ASSERT_TRUE(p.at.has_value()) << FormatProblem(p);
        EXPECT_EQ(*p.at, *GetParam().at) << FormatProblem(p);
      }
    }
    // Whatever else it finds, it finds in the files of the hole that was broken.
    if (std::string(GetParam().file) != "course" && p.file != "course") {
      // Findings filed under "course" are exempt, since they belong to no single hole and may
      // follow from the broken one.
      EXPECT_EQ(SameHole(p.file), SameHole(GetParam().file)) << FormatProblem(p);
    }
  }
  std::string all;
  for (const Problem& p : report.problems) all += FormatProblem(p) + "\n";
  EXPECT_TRUE(found) << "expected " << GetParam().file << ": " << GetParam().says << "\nfound:\n"
                     << all;
}

INSTANTIATE_TEST_SUITE_P(Rules, CheckCatches, ::testing::ValuesIn(kCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Playing for the green: a par 4 on open rough from a tee at column 20 of row 100
// to a green around column `greenColumn`, the hole alone in its folder. The
// longest shot of a par 4 carries 124 cells, so a band across the whole map from
// column 60 to 200 is wider than any shot, and from where a ball can rest short of
// it the green beyond is out of reach of the second.
struct PlayCase {
  const char* name;
  int greenColumn;
  std::optional<std::uint8_t> band;  // the band's ground, when there is one
  std::optional<int> strokes;        // none: the green is out of reach
};

// Paints in layers, later ones covering earlier ones: rough, the band, the tee, then the green.
// The band is 141 columns wide. With the green around column 215 its near edge is column 209,
// which is 150 cells from column 59, the last one short of the band.
core::MapBuffer FixtureHole(const PlayCase& c) {
  core::MapBuffer m{};
  for (std::size_t i = 0; i < core::kMapCells; ++i) m[i] = code::kRough;
  // Both corners are inclusive, so the green is 13 x 13 cells and the tee 5 x 5.
  auto paint = [&](int col0, int row0, int col1, int row1, std::uint8_t code) {
    for (int r = row0; r <= row1; ++r)
      for (int col = col0; col <= col1; ++col) m[At(col, r)] = code;
  };
  if (c.band) paint(60, 0, 200, 199, *c.band);
  paint(18, 98, 22, 102, code::kTee);
  paint(c.greenColumn - 6, 94, c.greenColumn + 6, 106, code::kGreen);
  Trailer t;
  // Agrees with the name HOLE04.DAT under which the test saves the map.
  t.hole = {'0', '4'};
  t.par = '4';
  t.yards = {'4', '0', '0'};
  t.handicap = {'0', '1'};
  t.tee = core::MapOffset(At(20, 100));
  // Every candidate is the middle of the green, so the choice of cup makes no difference to the
  // case.
  t.cups.fill(core::MapOffset(At(c.greenColumn, 100)));
  WriteTrailer(t, m);
  return m;
}

class PlayForTheGreen : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayForTheGreen, FewestStrokesOrAFault) {
  const PlayCase& c = GetParam();
  testing_support::TempDir dir;
  WriteWholeFile((dir.path() / "HOLE04.DAT").string(), course::EncodePairs(FixtureHole(c)));
  // Uses the default options, under which the holes are played; the rule cases above switch that
  // off.
  const CheckReport report = CheckCourse(dir.path().string());

  std::vector<std::string> faults;
  // The folder holds a single hole, so the report also lists problems such as missing files. Those
  // are expected here, and just the verdict on reaching the green is kept.
  for (const Problem& p : report.problems)
    if (p.what.find("no way onto the green") != std::string::npos)
      faults.push_back(FormatProblem(p));
  if (c.strokes) {
    ASSERT_EQ(report.greens.size(), 1u);
    EXPECT_EQ(report.greens[0].file, "HOLE04.DAT");
    EXPECT_EQ(report.greens[0].par, 4);
    EXPECT_EQ(report.greens[0].strokes, *c.strokes);
    // gtest evaluates the streamed message only when the expectation fails, so faults[0] is not
    // read from an empty list.
    EXPECT_TRUE(faults.empty()) << faults[0];
  } else {
    // A hole whose green cannot be reached gets a problem and no entry among the greens.
    EXPECT_TRUE(report.greens.empty());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0],
              "HOLE04.DAT: hole 4: no way onto the green in 2 strokes from the tee (par 4)");
  }
}

// The tee is at column 20, so the cups are 80 and 195 columns away. With at most 124 cells a shot,
// the first is within one stroke and the second needs two.
INSTANTIATE_TEST_SUITE_P(Holes, PlayForTheGreen,
                         ::testing::Values(PlayCase{"GreenOneShotAway", 100, std::nullopt, 1},
                                           PlayCase{"GreenTwoShotsAway", 215, std::nullopt, 2},
                                           PlayCase{"OutOfBoundsWiderThanAnyShot", 215,
                                                    code::kOutOfBounds, std::nullopt},
                                           PlayCase{"WaterWiderThanAnyShot", 215, code::kWater,
                                                    std::nullopt}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(CheckCourse, TheBundledCourseHasNoProblemAndParSeventyTwo) {
  const CheckReport report = CheckCourse(BuiltCourse().string());
  // Adds one failure per problem, so a broken course shows its whole list in one run.
  for (const Problem& p : report.problems) ADD_FAILURE() << FormatProblem(p);
  EXPECT_EQ(report.coursePar, 72);
}

}  // namespace tools_course_check_test
