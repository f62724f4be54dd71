// SPDX-License-Identifier: GPL-3.0-or-later
// The merge that puts one run's new entry into the table another run has written
// since: the entry the step inserted is found and put in by the step's own rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/top_ten_table.h"
#include "tests/scoring/top_ten_fixture.h"

namespace {

using scoring_test::TopTenEntries;
using scoring_test::TopTenEntry;
using scoring_test::TopTenFile;
using Bytes = std::vector<std::uint8_t>;

// `read` with `entry` put in as the step puts it.
Bytes Inserted(const Bytes& read, const TopTenEntry& entry) {
  scoring::TopTenRecord table{};
  std::copy_n(read.begin(), table.size(), table.begin());
  const scoring::TopTenScore score{static_cast<std::uint8_t>(entry.score[0]),
                                   static_cast<std::uint8_t>(entry.score[1]),
                                   static_cast<std::uint8_t>(entry.score[2])};
  const std::vector<std::uint8_t> name(entry.name.begin(), entry.name.end());
  EXPECT_TRUE(scoring::QualifiesForTopTen(table, score));
  scoring::InsertTopTenEntry(table, scoring::TopTenInsertionPlace(table, score), name, score);
  Bytes out = read;
  std::copy(table.begin(), table.end(), out.begin());
  return out;
}

TEST(MergeTopTenEntry, TheEntryJoinsWhatTheOtherRunsLeft) {
  struct Case {
    const char* name;
    std::vector<TopTenEntry> read;  // the table as this run read it
    TopTenEntry entered;            // what this run's player put in
    std::vector<TopTenEntry> disk;  // the table another run wrote meanwhile
    std::vector<TopTenEntry> merged;
  };
  const std::vector<TopTenEntry> full = scoring_test::FullTable();
  std::vector<TopTenEntry> nine(full.begin(), full.end() - 1);
  std::vector<TopTenEntry> fullTo96 = full;
  fullTo96.back() = {"Jo", " 96"};
  std::vector<TopTenEntry> fullWith97 = nine;
  fullWith97.push_back({"Kit", " 97"});
  const Case cases[] = {
      {"a tie on an empty table goes after the other run's",
       {},
       {"Kit", " 49"},
       {{"Ann", " 49"}},
       {{"Ann", " 49"}, {"Kit", " 49"}}},
      {"a better score the other run entered stays ahead",
       {{"Ben", " 72"}, {"Dot", " 80"}},
       {"Kit", " 75"},
       {{"Ada", " 70"}, {"Ben", " 72"}, {"Dot", " 80"}},
       {{"Ada", " 70"}, {"Ben", " 72"}, {"Kit", " 75"}, {"Dot", " 80"}}},
      {"the same name and score twice are two entries",
       {},
       {"Ann", " 49"},
       {{"Ann", " 49"}},
       {{"Ann", " 49"}, {"Ann", " 49"}}},
      {"no longer good enough for the table the others filled",
       nine,
       {"Kit", " 97"},
       fullTo96,
       fullTo96},
      {"the other run's entry dropped out by a better one", nine, {"Kit", " 97"}, full, fullWith97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes read = TopTenFile(c.read);
    const Bytes merged =
        scoring::MergeTopTenEntry(read, Inserted(read, c.entered), TopTenFile(c.disk));
    EXPECT_EQ(TopTenEntries(merged), c.merged);
    EXPECT_EQ(merged, TopTenFile(c.merged)) << "trailing bytes and the record's end kept";
  }
}

// The record's own bytes past the entries and the file's past the record are the
// disk's; what is not a table is left as this run wrote it.
TEST(MergeTopTenEntry, KeepsTheDisksOtherBytesAndPassesOverWhatIsNoTable) {
  const Bytes read = TopTenFile({});
  const Bytes written = Inserted(read, {"Kit", " 49"});
  Bytes disk = TopTenFile({{"Ann", " 49"}});
  disk[252] = 'X';      // in the six bytes the game never changes
  disk.push_back('+');  // past the record
  disk[22] = '*';       // Ann's trailing bytes: they stay with Ann
  const Bytes merged = scoring::MergeTopTenEntry(read, written, disk);
  ASSERT_EQ(merged.size(), 257u);
  EXPECT_EQ(merged[252], 'X');
  EXPECT_EQ(merged[256], '+');
  EXPECT_EQ(merged[22], '*');
  EXPECT_EQ(TopTenEntries(merged), (std::vector<TopTenEntry>{{"Ann", " 49"}, {"Kit", " 49"}}));

  const Bytes shortDisk(100, 'x');
  EXPECT_EQ(scoring::MergeTopTenEntry(read, written, shortDisk), written);
  EXPECT_EQ(scoring::MergeTopTenEntry(read, read, disk), disk) << "nothing was entered";
}

}  // namespace
