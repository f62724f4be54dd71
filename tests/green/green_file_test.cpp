// SPDX-License-Identifier: GPL-3.0-or-later
// The green file: named by the hole's digits, decoded over the hole map with the
// trailer kept, and a missing or short one ending the round.
#include "green/green_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/hole_file_digits.h"
#include "green/play_green.h"
#include "input/quit_path.h"
#include "tests/green/green_fixture.h"

namespace green_green_file_test {

using green_test::At;
using testing_support::PrintTo;
using testing_support::Rig;

bool TrailerIsHole12s(const core::MapBuffer& map) {
  const std::string texts = "124350 7";
  return std::equal(texts.begin(), texts.end(), map.begin() + core::trailer::kHoleNumber);
}

struct DigitsCase {
  const char* name;
  char tens, units;
  const char* file;
};

class LoadGreenFile : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(LoadGreenFile, TakesTheHoleFilesDigits) {
  const DigitsCase& c = GetParam();
  Rig rig;
  // Each file a picture of its own code.
  rig.WriteFile("GREEN12.DAT", green_test::PairsOf(green_test::Filled(0x12)));
  rig.WriteFile("GREEN07.DAT", green_test::PairsOf(green_test::Filled(0x07)));
  core::SetHoleFileDigits(rig.state(), c.tens, c.units);

  EXPECT_EQ(green::LoadGreenFile(rig.ctx()), course::CourseFileLoad::Complete);
  EXPECT_EQ(rig.state().GreenFile.DottedName(), c.file);
  const std::uint8_t code = static_cast<std::uint8_t>((c.tens - '0') * 16 + (c.units - '0'));
  EXPECT_EQ(std::count(rig.state().Map.begin(), rig.state().Map.end(), code), 64000);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadGreenFile,
                         ::testing::Values(DigitsCase{"Hole12", '1', '2', "GREEN12.DAT"},
                                           DigitsCase{"Hole7", '0', '7', "GREEN07.DAT"}),
                         testing_support::CaseName{});

TEST(LoadGreenFile, KeepsTheTrailerBehindThePicture) {
  Rig rig;
  rig.state().Map = green_test::HoleMap({80, 120, 100, 153});
  // 252 pairs of 255 cells: 64,260 cells, 260 more than the picture holds.
  std::vector<std::uint8_t> pairs;
  for (int i = 0; i < 252; ++i) pairs.insert(pairs.end(), {255, 0x01});
  green_test::WriteGreenFile(rig, pairs);
  core::SetHoleFileDigits(rig.state(), '1', '2');

  EXPECT_EQ(green::LoadGreenFile(rig.ctx()), course::CourseFileLoad::Complete);
  const core::MapBuffer& map = rig.state().Map;
  EXPECT_EQ(std::count(map.begin(), map.begin() + core::kMapCells, 0x01), 64000);
  EXPECT_TRUE(TrailerIsHole12s(map));
  EXPECT_EQ(rig.notes().GreenFileMissing, 0);
}

struct LostCase {
  const char* name;
  std::optional<std::size_t> pairBytes;  // of the file; none: no file at all
  std::uint8_t missing, isShort;
};

class GreenFileLost : public ::testing::TestWithParam<LostCase> {};

// The round cannot go on without the green: PlayGreen takes the quit path, and the
// file is noted for the message at the program's end.
TEST_P(GreenFileLost, EndsTheRound) {
  const LostCase& c = GetParam();
  Rig rig;
  green_test::WriteHoleFile(rig, green_test::HoleMap({80, 120, 100, 153}));
  if (c.pairBytes) {
    std::vector<std::uint8_t> pairs =
        green_test::PairsOf(green_test::GreenPicture({40, 60, 159, 259}));
    pairs.resize(*c.pairBytes);
    green_test::WriteGreenFile(rig, pairs);
  }
  green_test::RestOnTheGreen(rig, At(90, 136), At(81, 136), green_test::kEast);

  EXPECT_THROW(green::PlayGreen(rig.ctx()), input::QuitGame);
  const core::GameState& state = rig.state();
  const core::RunNotes& notes = rig.notes();
  EXPECT_EQ(notes.GreenFileMissing, c.missing);
  EXPECT_EQ(notes.CourseFileShort, c.isShort);
  EXPECT_EQ(state.GreenFile.DottedName(), "GREEN12.DAT");
  if (c.isShort) {
    EXPECT_EQ(notes.ShortCourseFile.DottedName(), "GREEN12.DAT");
  }
  if (!c.pairBytes) {
    EXPECT_EQ(state.Map[At(90, 125)], 0x67) << "the hole map is still there";
  }
  EXPECT_TRUE(TrailerIsHole12s(state.Map));
  EXPECT_EQ(state.StrokeNumber, 2) << "no putt was counted";
}

INSTANTIATE_TEST_SUITE_P(Cases, GreenFileLost,
                         ::testing::Values(LostCase{"Missing", std::nullopt, 0xFF, 0},
                                           LostCase{"Empty", 0, 0, 0xFF},
                                           LostCase{"CutShort", 20, 0, 0xFF}),
                         testing_support::CaseName{});

}  // namespace green_green_file_test
