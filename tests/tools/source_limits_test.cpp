// SPDX-License-Identifier: GPL-3.0-or-later
// The course source's limits: every number of a shape or a green line is held to
// a range, counts of crowns, points and shapes are capped, and a message shows at
// most a short, escaped piece of the text it quotes. Each case is one bad line
// (after a good trailer), with the message it must give.
#include <gtest/gtest.h>

#include <string>

#include "tools/golfcourse/green_source.h"
#include "tools/golfcourse/hole_source.h"
#include "tools/golfcourse/input_error.h"

namespace tools_source_limits_test {

using namespace golfcourse;

const char kHoleTrailer[] =
    "hole 4\npar 4\nyards 380\nhandicap 9\ntee 160 180\n"
    "cup 160 40\ncup 156 40\ncup 164 40\ncup 160 43\n";

// The texts are std::string rather than literals because several cases are assembled when the
// tests are registered, from repeated pieces or long runs of one letter.
struct BadLine {
  // Becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores, as GoogleTest requires.
  const char* name;
  bool green;        // a line of green04.txt (else of hole04.txt, after its trailer)
  std::string text;  // the bad line (or lines)
  // The whole message, file and line included; a partial match does not pass.
  std::string message;
};

class SourceLimits : public ::testing::TestWithParam<BadLine> {};

// Parsing and building both sit inside the try, so a limit may be enforced at either stage and the
// case still holds. Only InputError is caught: another kind of exception escapes and GoogleTest
// reports it as a failure. When nothing is thrown, FAIL ends the test with "accepted".
TEST_P(SourceLimits, RefuseTheLineNamingIt) {
  const BadLine& c = GetParam();
  try {
    if (c.green) {
      // A green can only be built against a hole, so this one is made good, with a green under its
      // cups. If the hole were refused instead, the message would name hole04.txt and the
      // comparison would fail.
      const HoleSource hole = ParseHoleSource(
          SplitSource("hole04.txt", std::string(kHoleTrailer) + "rect green 150 30 170 50\n"));
      const GreenSource green = ParseGreenSource(SplitSource("green04.txt", c.text));
      BuildGreenPicture(hole, BuildHoleMap(hole), green);
    } else {
      // The map is built as well as parsed, so a limit that shows only when the shapes are drawn
      // is reached too. The result is dropped; only the exception matters.
      BuildHoleMap(ParseHoleSource(SplitSource("hole04.txt", kHoleTrailer + c.text)));
    }
    FAIL() << "accepted";
  } catch (const InputError& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  }
}

// Joins the copies with nothing between them, so the piece must bring its own separator: " 1,1"
// starts with a space and "ground rough\n" ends its line. A count of zero gives an empty string.
std::string Repeated(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// What is left of a million-letter word in a message: sixty letters, with the three dots added in
// the expected text. It stands above the list that uses it, so it is initialised first.
const std::string kSixty(60, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lines, SourceLimits,
    ::testing::Values(
        // A spacing far below a cell put billions of crowns on one line.
        BadLine{"TreeLineSpacingBelowHalfACell", false, "treeline tree 0.0000001 5 0,0 319,199\n",
                "hole04.txt:10: '0.0000001' does not fit (0.5-1000)"},
        BadLine{"TreeLineOfTooManyCrowns", false,
                "treeline tree 0.5 5 -1000,-1000 1000,1000 -1000,1000\n",
                "hole04.txt:10: the tree line would have more than 1000 crowns "
                "(give it a wider spacing or a shorter line)"},
        BadLine{"CopseOfABillionCrowns", false, "copse tree 100 100 10 10 crowns=1000000000\n",
                "hole04.txt:10: '1000000000' does not fit (1-1000)"},
        BadLine{"CopseWhoseCrownsFillTooMany", false, "copse tree 100 100 900 900 crown=0.5\n",
                "hole04.txt:10: the copse would have 8100000 crowns, more than 1000 "
                "(give it crowns=N or bigger crowns)"},
        BadLine{"CrownOfNothing", false, "copse tree 100 100 10 10 crown=0\n",
                "hole04.txt:10: '0' does not fit (0.5-100)"},
        // The seed, a whole number: a negative one or 1e300 has no 32-bit value.
        BadLine{"NegativeSeed", false, "blob green 100 100 10 10 seed=-1\n",
                "hole04.txt:10: '-1' does not fit (0-2147483647)"},
        BadLine{"HugeSeed", false, "copse tree 100 100 10 10 seed=1e300\n",
                "hole04.txt:10: '1e300' is not a whole number"},
        BadLine{"CentreFarOffTheMap", false, "blob green 1e300 100 10 10\n",
                "hole04.txt:10: '1e300' does not fit (-1000 to 1000)"},
        BadLine{"CornerFarOffTheMap", false, "rect green 0 0 1e300 -1e300\n",
                "hole04.txt:10: '1e300' does not fit (-1000 to 1000)"},
        BadLine{"PointFarOffTheMap", false, "polygon oob 0,0 10,0 10,-5000\n",
                "hole04.txt:10: '-5000' does not fit (-1000 to 1000)"},
        BadLine{"RadiusPastAnyMap", false, "ellipse water 100 100 1e300 5\n",
                "hole04.txt:10: '1e300' does not fit (0-1000)"},
        BadLine{"NegativeRadius", false, "blob water 100 100 10 -4\n",
                "hole04.txt:10: '-4' does not fit (0-1000)"},
        BadLine{"PathWidthPastAnyMap", false, "path fairway 20 0,0 10,10,1e300\n",
                "hole04.txt:10: '1e300' does not fit (0-1000)"},
        BadLine{"InfiniteWidth", false, "path fairway inf 0,0 10,10\n",
                "hole04.txt:10: 'inf' is not a number"},
        BadLine{"AngleOfManyTurns", false, "ellipse green 100 100 10 5 angle=1e300\n",
                "hole04.txt:10: '1e300' does not fit (-360 to 360)"},
        BadLine{"WobbleBeyondTheShape", false, "blob green 100 100 10 5 wobble=7\n",
                "hole04.txt:10: '7' does not fit (0-1)"},
        BadLine{"JitterPastAnyMap", false, "treeline tree 6 5 0,0 10,10 jitter=1e9\n",
                "hole04.txt:10: '1e9' does not fit (0-100)"},
        // A text of size 0 divided every cell by zero.
        BadLine{"TextOfSizeNothing", false, "text oob 10 10 \"12\" size=0\n",
                "hole04.txt:10: '0' does not fit (0.5-40)"},
        BadLine{"TextLongerThanTheMap", false, "text oob 10 10 \"" + std::string(81, '1') + "\"\n",
                "hole04.txt:10: 'text' takes at most 80 characters"},
        BadLine{"PolygonOfTooManyPoints", false, "polygon oob" + Repeated(" 1,1", 101) + "\n",
                "hole04.txt:10: 'polygon' takes at most 100 points"},
        BadLine{"TooManyShapes", false, Repeated("ground rough\n", 301),
                "hole04.txt:310: more than 300 shapes in one file"},
        // Quoted text is shortened and its control bytes escaped.
        BadLine{"LongWordShortened", false, "blob " + std::string(1000000, 'x') + " 1 2 3 4\n",
                "hole04.txt:10: '" + kSixty + "...' is not a ground code"},
        BadLine{"ControlBytesEscaped", false, "blob \x1b]0;owned\x07 1 2 3 4\n",
                "hole04.txt:10: '\\x1b]0;owned\\x07' is not a ground code"},
        BadLine{
            "LongShapeNameShortened", false, std::string(100, 'q') + "\n",
            "hole04.txt:10: '" + std::string(60, 'q') + "...' is not a trailer field or a shape"},
        BadLine{"GreenCentreFarOff", true, "centre 1e300 96\n",
                "green04.txt:1: '1e300' does not fit (-1000 to 1000)"},
        BadLine{"BumpOfNoRadius", true, "bump 160,96 0 2\n",
                "green04.txt:1: '0' does not fit (0.5-1000)"},
        BadLine{"RidgePointFarOff", true, "ridge 160,96 1e300,5 10 1\n",
                "green04.txt:1: '1e300' does not fit (-1000 to 1000)"},
        BadLine{"TiltOfEveryHeight", true, "tilt n 1e300\n",
                "green04.txt:1: '1e300' does not fit (-100 to 100)"},
        BadLine{"TierHigherThanAnyGreen", true, "tier 0,0 10,10 3 -1e9\n",
                "green04.txt:1: '-1e9' does not fit (-100 to 100)"},
        BadLine{"FlatPastEveryFall", true, "flat 1e300\n",
                "green04.txt:1: '1e300' does not fit (0-100)"},
        BadLine{"CupFlatPastThePicture", true, "cup-flat -3\n",
                "green04.txt:1: '-3' does not fit (0-320)"},
        BadLine{"GreenShapeFarOff", true, "blob trap 1e300 5 3 3\n",
                "green04.txt:1: '1e300' does not fit (-1000 to 1000)"},
        BadLine{"GreenWordShortened", true, std::string(200, 'g') + "\n",
                "green04.txt:1: '" + std::string(60, 'g') +
                    "...' is not a green setting, height term or shape"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace tools_source_limits_test
