// SPDX-License-Identifier: GPL-3.0-or-later
// The course source: its errors, the slopes a green gets, the measured line of
// play, and the empty top-ten table's layout on the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "host/headless/headless_host.h"
#include "platform/pc.h"
#include "tools/golfcourse/green_mapping.h"
#include "tools/golfcourse/green_source.h"
#include "tools/golfcourse/hole_source.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/line_of_play.h"
#include "tools/golfcourse/top_ten.h"

namespace tools_course_source_test {

using namespace golfcourse;

const char kTrailer[] =
    "hole 4\npar 4\nyards 380\nhandicap 9\ntee 160 180\n"
    "cup 160 40\ncup 156 40\ncup 164 40\ncup 160 43\n";

// Parses the shapes behind the valid trailer; an error in them leaves as an InputError and fails
// the calling test.
HoleSource Hole(const std::string& shapes) {
  return ParseHoleSource(SplitSource("hole04.txt", kTrailer + shapes));
}

struct BadSource {
  const char* name;
  const char* text;
  const char* message;
};

class SourceErrors : public ::testing::TestWithParam<BadSource> {};

// Parsing must throw, and the message must match to the last character, line number included. FAIL
// records a failure and returns, so the handler does not swallow it.
TEST_P(SourceErrors, NameTheFileAndLine) {
  try {
    ParseHoleSource(SplitSource("hole04.txt", GetParam().text));
    FAIL() << "accepted";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// The bad line is the second one, after a good hole line, which shows that lines count from 1. A
// missing cup line belongs to no line, so that message names the file alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, SourceErrors,
    ::testing::Values(BadSource{"YardsPast999", "hole 4\nyards 1234\n",
                                "hole04.txt:2: '1234' does not fit (0-999)"},
                      BadSource{"TeePastTheLastColumn", "hole 4\ntee 320 10\n",
                                "hole04.txt:2: '320' does not fit (0-319)"},
                      BadSource{"UnknownGroundCode", "hole 4\nblob lava 1 2 3 4\n",
                                "hole04.txt:2: 'lava' is not a ground code"},
                      BadSource{"UnknownShape", "hole 4\nsquare green 1 2\n",
                                "hole04.txt:2: 'square' is not a trailer field or a shape"},
                      BadSource{"PathOfOnePoint", "hole 4\npath fairway 10 1,2\n",
                                "hole04.txt:2: 'path' needs at least 2 points"},
                      BadSource{"UnknownShapeOption", "hole 4\nellipse green 1 2 3 colour=red\n",
                                "hole04.txt:2: 'colour=' is not an option of a shape"},
                      BadSource{"OneCupLine",
                                "hole 4\npar 4\nyards 380\nhandicap 9\ntee 1 1\ncup 1 1\n",
                                "hole04.txt: the trailer needs four 'cup' lines, found 1"}),
    [](const auto& test) { return std::string(test.param.name); });

// The slope codes combine one bit for each direction: n 8, s 4, e 2, w 1. So ne is 8 + 2 = 0Ah and
// sw is 4 + 1 = 05h.
struct Fall {
  const char* dir;
  std::uint8_t slope;
};

class GreenSlopes : public ::testing::TestWithParam<Fall> {};

// Builds the hole map first, because the green picture is made from it, then checks the picture's
// scale, its slope cells and the ground around the cups.
TEST_P(GreenSlopes, PointDownTheTiltAndLeaveTheCupsFlat) {
  const HoleSource hole = Hole("blob green 160 40 14 10 wobble=0\n");
  const core::MapBuffer map = BuildHoleMap(hole);
  const GreenSource green = ParseGreenSource(
      SplitSource("green04.txt", std::string("tilt ") + GetParam().dir + " 3\nfringe 4\n"));
  const std::vector<std::uint8_t> pic = BuildGreenPicture(hole, map, green);

  // The span ends at 64000 to keep the trailer bytes out of the search for green cells.
  const GreenBox hb = HoleGreenBox(std::span<const std::uint8_t>(map.data(), 64000));
  const GreenBox pb = PictureGreenBox(pic);
  // The picture is the hole's green at six times its size.
  EXPECT_NEAR(double(pb.maxCol - pb.minCol) / (hb.maxCol - hb.minCol), 6.0, 0.6);
  // Cells outside 01h to 10h, such as flat ground, are passed over, so the count below is needed
  // to show that slopes were drawn at all.
  int slopes = 0;
  for (std::size_t i = 0; i < pic.size(); ++i) {
    if (pic[i] >= 0x01 && pic[i] <= 0x10) {
      ++slopes;
      // An ASSERT, since a wrong tilt would otherwise report a failure for cell after cell.
      ASSERT_EQ(pic[i], GetParam().slope) << "cell " << i;
    }
  }
  EXPECT_GT(slopes, 100);
  for (core::MapOffset cup : hole.trailer.cups) {
    // The cup is given in hole cells, so it is carried into the picture before the 13 x 13 square
    // around it is tested for flat ground.
    const core::MapOffset c = HoleToGreen(cup, hb, pb);
    for (int dr = -6; dr <= 6; ++dr)
      for (int dc = -6; dc <= 6; ++dc) EXPECT_EQ(pic[std::size_t(c + dr * 320 + dc)], 0x00);
  }
}

INSTANTIATE_TEST_SUITE_P(Compass, GreenSlopes,
                         ::testing::Values(Fall{"n", 0x08}, Fall{"s", 0x04}, Fall{"e", 0x02},
                                           Fall{"w", 0x01}, Fall{"ne", 0x0A}, Fall{"nw", 0x09},
                                           Fall{"se", 0x06}, Fall{"sw", 0x05}),
                         [](const auto& tp) { return std::string(tp.param.dir); });

TEST(LineOfPlay, GoesRoundTheCornerOfADogleg) {
  // Up from the tee for 120 cells, then left for 100, with a wood in the corner.
  const HoleSource hole = Hole(
      "rect tree 0 0 319 199\n"
      "rect fairway 150 40 170 185\n"
      "rect fairway 50 30 170 50\n"
      "rect green 50 35 60 45\n"
      "rect tee 155 175 165 185\n");
  // The tree rectangle covers the whole map and comes first in the source; the fairways, green and
  // tee are cut into it by the later lines.
  const core::MapBuffer map = BuildHoleMap(hole);
  const auto line = MeasureLineOfPlay(std::span<const std::uint8_t>(map.data(), 64000), {160, 180});
  // Without a line there is nothing to measure, and the optional is dereferenced below.
  ASSERT_TRUE(line.has_value());
  // Along the corridor: between its inside edge (tee to (150,50) to the green's
  // centre (55,40), 226 cells) and its middle (245 cells); the straight line from
  // the tee to the green, through the wood, would be 175.
  EXPECT_NEAR(line->cells, 235, 12);
  EXPECT_GE(line->legs.size(), 3u);
}

TEST(TopTen, PutsEachEmptyEntryOnALineOfItsOwn) {
  const std::vector<std::uint8_t> table = EmptyTopTen();
  ASSERT_EQ(table.size(), 256u);
  // The game prints the 250 bytes of the entries with the BIOS teletype from row
  // 2, column 0 on the 40-column graphics screen.
  host::HeadlessHost host;
  platform::Pc pc(platform::PcConfig{}, host);
  pc.SetVideoMode(4);
  pc.SetCursor(2, 0);
  for (int entry = 0; entry < 10; ++entry) {
    EXPECT_EQ(pc.GetCursor(), (platform::CursorPos{std::uint8_t(2 + entry), 0}))
        << "entry " << entry;
    for (int i = 0; i < 25; ++i) {
      const std::uint8_t b = table[std::size_t(entry * 25 + i)];
      if (i < 22) {
        EXPECT_EQ(b, ' ') << "names and scores are blank";
      }
      pc.Teletype(b, 3);
    }
  }
  EXPECT_EQ(pc.GetCursor(), (platform::CursorPos{12, 0}));
}

}  // namespace tools_course_source_test
