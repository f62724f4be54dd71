// SPDX-License-Identifier: GPL-3.0-or-later
// Hole and green files: the encoder's pairs, read back by the game's own loader.
#include "tools/golfcourse/course_file.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>

#include "course/hole_loader.h"
#include "course/run_length.h"
#include "tests/support/rig.h"

namespace tools_course_file_test {

using golfcourse::DecodeCourseFile;

// Maps of different grain: long runs past 255, runs of exactly 255 and 256, single
// cells, and enough pairs to run on over hundreds of 128-byte records.
std::vector<std::uint8_t> Pattern(int kind) {
  std::vector<std::uint8_t> map(golfcourse::kHoleFileBytes);
  for (std::size_t i = 0; i < map.size(); ++i) {
    switch (kind) {
      case 0:
        map[i] = 0x66;
        break;  // one run
      case 1:
        map[i] = std::uint8_t(0x60 + (i / 255) % 2);
        break;  // runs of 255
      case 2:
        map[i] = std::uint8_t(0x60 + (i / 256) % 2);
        break;  // runs of 256
      case 3:
        map[i] = std::uint8_t(i % 7 == 0 ? 0x74 : 0x72);
        break;  // short runs
      default:
        map[i] = std::uint8_t((i * 2654435761u) >> 24);
        break;  // no runs at all
    }
  }
  return map;
}

// The kinds of Pattern by name, for the names of the tests.
std::string PatternName(const ::testing::TestParamInfo<int>& test) {
  constexpr std::array<const char*, 5> kNames = {"OneRun", "RunsOf255", "RunsOf256", "ShortRuns",
                                                 "NoRuns"};
  return kNames[static_cast<std::size_t>(test.param)];
}

// The fewest pairs: one per started 255 cells of each run.
std::size_t FewestPairs(const std::vector<std::uint8_t>& map) {
  std::size_t pairs = 0;
  for (std::size_t i = 0; i < map.size();) {
    std::size_t run = 1;
    while (i + run < map.size() && map[i + run] == map[i]) ++run;
    pairs += (run + 254) / 255;
    i += run;
  }
  return pairs;
}

class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, TheGamesLoaderReadsBackWhatTheEncoderWrote) {
  const std::vector<std::uint8_t> map = Pattern(GetParam());
  const std::vector<std::uint8_t> file = course::EncodePairs(map);
  EXPECT_EQ(file.size(), 2 * FewestPairs(map));

  testing_support::Rig rig;
  rig.WriteFile("HOLE07.DAT", file);
  rig.state().HoleFile = platform::Fcb::Named("HOLE07.DAT");
  course::LoadHoleFile(rig.ctx());
  ASSERT_EQ(rig.state().CourseFileMissing, 0);
  EXPECT_TRUE(std::equal(map.begin(), map.end(), rig.state().Map.begin()));

  const auto decoded = DecodeCourseFile(file, golfcourse::kHoleFileBytes);
  EXPECT_TRUE(decoded.complete);
  EXPECT_EQ(decoded.bytes, map);
  EXPECT_EQ(decoded.bytesUsed, file.size()) << "no byte beyond the last pair";
}

INSTANTIATE_TEST_SUITE_P(Maps, RoundTrip, ::testing::Range(0, 5), PatternName);

TEST(DecodeCourseFile, TellsAShortFileAndAFileLongerThanItsPairs) {
  std::vector<std::uint8_t> file = course::EncodePairs(Pattern(3));
  // A short last record reads as zero pairs, so padding a file out to its record
  // is not "longer than its pairs".
  auto whole = DecodeCourseFile(file, golfcourse::kHoleFileBytes);
  EXPECT_LE(whole.fileBytes, whole.bytesUsed);

  std::vector<std::uint8_t> longer = file;
  longer.insert(longer.end(), 300, 0);
  auto l = DecodeCourseFile(longer, golfcourse::kHoleFileBytes);
  EXPECT_TRUE(l.complete);
  EXPECT_EQ(l.fileBytes - l.bytesUsed, 300u);

  std::vector<std::uint8_t> shorter(file.begin(), file.end() - 2);
  EXPECT_FALSE(DecodeCourseFile(shorter, golfcourse::kHoleFileBytes).complete);
  // The green size is reached sooner: the same pairs fill a green picture.
  EXPECT_TRUE(DecodeCourseFile(shorter, golfcourse::kGreenFileBytes).complete);
}

}  // namespace tools_course_file_test
