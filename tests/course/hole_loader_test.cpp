// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/hole_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "course/run_length.h"
#include "tests/support/rig.h"

namespace course_hole_loader_test {

using testing_support::Rig;
using Bytes = std::vector<std::uint8_t>;

// Writes course files made of pairs, a count and then a value, loads them and checks the decoded
// map and the flags the loader leaves. A load has to fill the whole buffer of 64,018 bytes, the
// map's 64,000 cells and the trailer behind them. CourseFileMissing says that the hole cannot be
// played, and the run notes tell a short file from one with a position off the map.
Bytes Repeat(const Bytes& pair, std::size_t times) {
  Bytes out;
  for (std::size_t i = 0; i < times; ++i) out.insert(out.end(), pair.begin(), pair.end());
  return out;
}

// A map whose runs have many lengths and values, so that runs start and end at
// every place of the 128-byte records.
core::MapBuffer VariedMap() {
  core::MapBuffer map{};
  std::uint32_t seed = 99;
  std::size_t at = 0;
  while (at < map.size()) {
    // The seed is fixed and unsigned arithmetic wraps, so every test run gets the same map.
    // Lengths and values come from different bits of the seed.
    seed = seed * 1103515245u + 12345u;
    const std::size_t run = 1 + (seed >> 16) % 60;
    const auto value = static_cast<std::uint8_t>(seed >> 8);
    // The second condition cuts the last run off at the end of the buffer.
    for (std::size_t i = 0; i < run && at < map.size(); ++i) map[at++] = value;
  }
  return map;
}

// The file has to be written under the same name first, unless the test wants it missing.
void LoadAs(Rig& rig, const char* name) {
  rig.state().HoleFile = platform::Fcb::Named(name);
  course::LoadHoleFile(rig.ctx());
}

TEST(LoadHoleFile, FullRunsFillTheTrailerAndTheSurplusIsDropped) {
  Rig rig;
  // 252 pairs of 255 give 64,260 bytes: 242 more than the buffer holds.
  rig.WriteFile("HOLE01.DAT", Repeat({255, 0x66}, 252));
  LoadAs(rig, "HOLE01.DAT");
  EXPECT_EQ(rig.state().CourseFileMissing, 0);
  const core::MapBuffer& map = rig.state().Map;
  EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](std::uint8_t b) { return b == 0x66; }));
}

TEST(LoadHoleFile, EveryRunDecodesAcrossRecordBoundaries) {
  Rig rig;
  const core::MapBuffer source = VariedMap();
  const Bytes file = course::EncodePairs(source);
  // A short file would pass without crossing many record boundaries, so the test insists on more
  // than ten records.
  ASSERT_GT(file.size(), 10 * core::kRecordBytes);
  rig.WriteFile("HOLE02.DAT", file);
  LoadAs(rig, "HOLE02.DAT");
  EXPECT_EQ(rig.state().CourseFileMissing, 0);
  EXPECT_TRUE(rig.state().Map == source);
}

TEST(LoadHoleFile, APairWithCountZeroWritesNothing) {
  Rig rig;
  // Only the middle pair writes: cells 0 to 2 become 62h and 66h follows from cell 3. A count
  // taken down before it is tested would wrap round from 0 and write a long run instead.
  Bytes file = {0, 0x11, 3, 0x62, 0, 0x22};
  const Bytes rest = Repeat({255, 0x66}, 252);
  file.insert(file.end(), rest.begin(), rest.end());
  rig.WriteFile("HOLE03.DAT", file);
  LoadAs(rig, "HOLE03.DAT");
  const core::MapBuffer& map = rig.state().Map;
  EXPECT_EQ(rig.state().CourseFileMissing, 0);
  EXPECT_EQ(map[0], 0x62);
  EXPECT_EQ(map[2], 0x62);
  EXPECT_EQ(map[3], 0x66);
  EXPECT_EQ(std::count(map.begin(), map.end(), 0x62), 3);
}

TEST(LoadHoleFile, MissingFileLeavesTheBufferAndALaterLoadClearsTheFlag) {
  Rig rig;
  // A value of its own in every cell shows up any write by a load that found no file.
  std::fill(rig.state().Map.begin(), rig.state().Map.end(), 0x77);
  LoadAs(rig, "HOLE00.DAT");
  EXPECT_EQ(rig.state().CourseFileMissing, 0xFF);
  // A file that is not there is not a short one: this note stays 0.
  EXPECT_EQ(rig.notes().CourseFileShort, 0);
  EXPECT_TRUE(std::all_of(rig.state().Map.begin(), rig.state().Map.end(),
                          [](std::uint8_t b) { return b == 0x77; }));

  // The same rig is used again, so the flag still holds FFh from the failed load when this one
  // starts.
  rig.WriteFile("HOLE01.DAT", Repeat({255, 0x65}, 252));
  LoadAs(rig, "HOLE01.DAT");
  EXPECT_EQ(rig.state().CourseFileMissing, 0);
  EXPECT_EQ(rig.state().Map[64017], 0x65);
}

TEST(LoadHoleFile, FileThatEndsBeforeTheBufferIsFullCountsAsMissing) {
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"empty file", {}},
      {"a few runs", {255, 0x66, 255, 0x72}},
      {"one byte short of a whole map",
       [] {
         Bytes f = Repeat({255, 0x66}, 251);  // 64,005 bytes
         f.insert(f.end(), {12, 0x66});       // 64,017
         return f;
       }()},
      // The zeros that pad the last record are pairs that write nothing.
      {"runs ending inside a short last record", Repeat({255, 0x66}, 50)},
  };
  // In the last case fifty pairs take 100 bytes, and 28 zeros fill the record up to 128. The map
  // gets 12,750 bytes and no more.
  for (const auto& c : cases) {
    Rig rig;
    rig.WriteFile("HOLE07.DAT", c.file);
    LoadAs(rig, "HOLE07.DAT");
    EXPECT_EQ(rig.state().CourseFileMissing, 0xFF) << c.what;
    EXPECT_EQ(rig.notes().CourseFileShort, 0xFF) << c.what;
    EXPECT_EQ(rig.notes().ShortCourseFile.DottedName(), "HOLE07.DAT") << c.what;
  }
}

// A trailer that puts a cup candidate or the tee past the map leaves the hole
// unplayable: it counts as missing, kept with the position for the message. The
// map's last cell is still on it.
TEST(LoadHoleFile, ACupOrTeePastTheMapCountsAsMissing) {
  const struct {
    const char* what;
    std::size_t at;  // the trailer's word
    core::MapOffset position;
    bool playable;
  } cases[] = {
      {"first cup at 64000", core::trailer::kCupCandidates, 64000, false},
      {"fourth cup at 65535", core::trailer::kCupCandidates + 6, 65535, false},
      {"tee at 64000", core::trailer::kTee, 64000, false},
      {"tee at 65535", core::trailer::kTee, 65535, false},
      {"tee on the last cell", core::trailer::kTee, 63999, true},
      {"cup on the last cell", core::trailer::kCupCandidates + 2, 63999, true},
  };
  for (const auto& c : cases) {
    core::MapBuffer map{};
    // All the other cup and tee words become 6666h, which is 26214 and on the map, so only the
    // word under test can make the load fail.
    map.fill(0x66);
    // Low byte first: 64000 is FA00h and is stored as 00h, FAh.
    map[c.at] = static_cast<std::uint8_t>(c.position & 0xFF);
    map[c.at + 1] = static_cast<std::uint8_t>(c.position >> 8);
    Rig rig;
    rig.WriteFile("HOLE05.DAT", course::EncodePairs(map));
    LoadAs(rig, "HOLE05.DAT");
    const core::GameState& s = rig.state();
    EXPECT_EQ(s.CourseFileMissing, c.playable ? 0 : 0xFF) << c.what;
    const core::RunNotes& notes = rig.notes();
    EXPECT_EQ(notes.CourseFileOffTheMap, c.playable ? 0 : 0xFF) << c.what;
    // The file decodes to a full buffer, so only the position is at fault.
    EXPECT_EQ(notes.CourseFileShort, 0) << c.what;
    if (!c.playable) {
      EXPECT_EQ(notes.OffTheMapCourseFile.DottedName(), "HOLE05.DAT") << c.what;
      EXPECT_EQ(notes.OffTheMapPosition, c.position) << c.what;
    }
  }
}

TEST(LoadHoleFile, ValueOfALastPairMayComeFromTheRecordsPadding) {
  Rig rig;
  // 251 full pairs and a last count of 13 whose value is the padding's zero.
  Bytes file = Repeat({255, 0x66}, 251);
  // 251 pairs give 64,005 bytes and 13 more make exactly 64,018. The count is byte 503 of the
  // file, so its value is read from the padding of the fourth record.
  file.push_back(13);
  rig.WriteFile("HOLE04.DAT", file);
  LoadAs(rig, "HOLE04.DAT");
  EXPECT_EQ(rig.state().CourseFileMissing, 0);
  EXPECT_EQ(rig.state().Map[64004], 0x66);
  EXPECT_EQ(rig.state().Map[64005], 0x00);
  EXPECT_EQ(rig.state().Map[64017], 0x00);
}

TEST(NextFileByte, ReadsTheNextRecordOnceTheBufferIsUsedUp) {
  Rig rig;
  Bytes file(256);
  // All 256 values differ, so reading the first record a second time would show at byte 128.
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i ^ 0x5A);
  rig.WriteFile("HOLE05.DAT", file);
  core::GameState& s = rig.state();
  s.HoleFile = platform::Fcb::Named("HOLE05.DAT");
  ASSERT_TRUE(rig.pc().Open(s.HoleFile));
  // The transfer area is set before the read because the record is delivered there. The test reads
  // the first record itself; NextFileByte has to fetch the second.
  rig.pc().SetTransferArea(s.RecordBuffer);
  rig.pc().SequentialRead(s.HoleFile);
  s.RecordIndex = 0;
  for (std::size_t i = 0; i < file.size(); ++i) {
    ASSERT_EQ(course::NextFileByte(rig.ctx()), file[i]) << "byte " << i;
  }
  rig.pc().Close(s.HoleFile);
}

}  // namespace course_hole_loader_test
