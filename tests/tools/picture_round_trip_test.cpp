// SPDX-License-Identifier: GPL-3.0-or-later
// A file drawn in the false-colour view and painted back in gives the same file.
#include <gtest/gtest.h>

#include <set>

#include "course/run_length.h"
#include "tests/support/temp_dir.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/picture_import.h"
#include "tools/golfcourse/render.h"
#include "tools/golfcourse/source_lines.h"
#include "tools/golfcourse/terrain_palette.h"

namespace tools_picture_round_trip_test {

using namespace golfcourse;

// Every byte value appears, in runs of varied length, so every colour of the
// palette and every fallback colour is exercised.
core::MapBuffer EveryCode() {
  // The braces zero the whole buffer, and the loops stop at the last cell, so the bytes after the
  // cells stay zero until the caller puts a trailer there.
  core::MapBuffer map{};
  std::size_t i = 0;
  // A run is 1 + (c + round) % 5 cells long: in round 0, code 0 fills one cell, code 4 five and
  // code 5 one again. A round takes about 766 cells, and the next one makes code 0 two cells long.
  for (int round = 0; i < core::kMapCells; ++round)
    for (int c = 0; c < 256 && i < core::kMapCells; ++c)
      for (int n = 0; n < 1 + (c + round) % 5 && i < core::kMapCells; ++n)
        map[i++] = std::uint8_t(c);
  return map;
}

struct Case {
  // The file's name in the temporary folder; the test's own label is made from `green` instead.
  const char* name;
  bool green;
};

class PictureRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(PictureRoundTrip, RenderTerrainThenImportGivesBackTheSameFile) {
  testing_support::TempDir dir;
  core::MapBuffer map = EveryCode();
  // Seventeen characters are written here, and the literal's closing zero is the eighteenth byte
  // copied below.
  const char trailer[] = "1A4x50 \x12\x34\x56\x78\x9a\xbc\xde\xf0\x01\x02";  // odd fields too
  std::copy(trailer, trailer + 18, map.begin() + core::kMapCells);
  // The buffer holds cells and trailer in both cases; this size alone decides how much of it is
  // packed into the file.
  const std::size_t size = GetParam().green ? kGreenFileBytes : kHoleFileBytes;
  const std::vector<std::uint8_t> original =
      course::EncodePairs(std::span<const std::uint8_t>(map.data(), size));
  const std::string dat = (dir.path() / GetParam().name).string();
  WriteWholeFile(dat, original);

  const LoadedPicture pic = LoadPicture(dat);
  const std::string png = (dir.path() / "view.png").string();
  WritePng(RenderTerrain(std::span<const std::uint8_t>(pic.map.data(), core::kMapCells)), png);
  // The picture is drawn from the cells only, so a hole's trailer has to travel separately, as
  // text formatted and parsed again. For a green it stays empty.
  std::optional<Trailer> t;
  if (!GetParam().green) {
    const SourceText side = SplitSource("side", FormatTrailer(ReadTrailer(pic.map)));
    TrailerReader reader;
    for (const SourceLine& line : side.lines) ASSERT_TRUE(reader.Take(side, line));
    t = reader.Finish(side);
  }
  // Comparing packed bytes, not cells, means the import must also split the runs into pairs
  // exactly as EncodePairs did.
  EXPECT_EQ(ImportPicture(ReadPng(png), png, t), original);
}

INSTANTIATE_TEST_SUITE_P(Files, PictureRoundTrip,
                         ::testing::Values(Case{"HOLE05.DAT", false}, Case{"GREEN05.DAT", true}),
                         [](const auto& tp) { return tp.param.green ? "Green" : "Hole"; });

TEST(TerrainPalette, EveryCodeHasItsOwnColour) {
  std::set<std::uint32_t> colours;
  for (int c = 0; c < 256; ++c) {
    const std::uint32_t rgb = TerrainColour(std::uint8_t(c));
    EXPECT_TRUE(colours.insert(rgb).second) << "code " << c;
    // Distinct colours are what make this way back possible.
    EXPECT_EQ(CodeOfColour(rgb), std::uint8_t(c));
  }
}

TEST(ImportPicture, NamesTheFirstPixelOutsideThePalette) {
  RgbImage image{320, 200, std::vector<std::uint32_t>(64000, TerrainColour(0x72))};
  // Pixels lie row by row, so this is column 12 of row 7, both counted from zero.
  image.pixels[7 * 320 + 12] = 0x123456;
  try {
    ImportPicture(image, "painted.png", std::nullopt);
    FAIL() << "a colour outside the palette was taken";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(),
                 "painted.png (column 12, row 7): colour #123456 is not in the terrain palette");
  }
  // One column short but painted in a palette colour, so only the size can be refused.
  RgbImage small{319, 200, std::vector<std::uint32_t>(319 * 200, TerrainColour(0x72))};
  EXPECT_THROW(ImportPicture(small, "small.png", std::nullopt), InputError);
}

}  // namespace tools_picture_round_trip_test
