// SPDX-License-Identifier: GPL-3.0-or-later
// The top-ten table at the end of a round: the name asked for, the total entered
// where it belongs, the table written back and shown; the file never created and
// the table of another skill level never touched; a table that cannot be written.
#include "scoring/top_ten.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "display/display.h"
#include "host/files/whole_file.h"
#include "scoring/scorecard.h"
#include "tests/scoring/card_fixture.h"
#include "tests/scoring/top_ten_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace scoring_top_ten_test {

using testing_support::PrintTo;

namespace fs = std::filesystem;
using scoring_test::FullTable;
using scoring_test::TopTenEntries;
using scoring_test::TopTenEntry;
using scoring_test::TopTenFile;
using scoring_test::Typed;
using testing_support::KeysUsedUp;
using testing_support::Rig;
using testing_support::ScreenText;

scoring::TopTenScore Score(const char* three) {
  return {static_cast<std::uint8_t>(three[0]), static_cast<std::uint8_t>(three[1]),
          static_cast<std::uint8_t>(three[2])};
}

// A machine at the end of a round at skill 2, the card on the screen, counting the
// files the DOS layer writes.
struct TopTenRig {
  explicit TopTenRig(const std::string& keys) : rig(keys) {
    rig.state().SkillLevel = 2;
    display::SetUpGraphicsScreen(rig.ctx(), 0);
    rig.pc().Files().SetTempFileOpener([this](const fs::path& temp) {
      ++writes;
      return host::CreateTempFile(temp);
    });
  }
  fs::path Table(int skill) const {
    return rig.dir() / ("topten" + std::to_string(skill) + ".dat");
  }

  Rig rig;
  int writes = 0;
};

struct TopTenCase {
  const char* name;
  std::optional<std::vector<std::uint8_t>> file;  // topten2.dat before; none: no file
  const char* score;
  std::string keys;  // the name typed, and the key a total that does not enter waits for
  std::vector<TopTenEntry> after;  // the table in the file afterwards
  bool written;                    // a new table went to the disk
  int shownRow;                    // where the new entry shows; -1: no table on the screen
};

class TopTen : public ::testing::TestWithParam<TopTenCase> {};

TEST_P(TopTen, EntersTheTotalWhereItBelongs) {
  const TopTenCase& c = GetParam();
  TopTenRig t(c.keys);
  if (c.file) t.rig.WriteFile("topten2.dat", *c.file);
  const std::vector<std::uint8_t> before = c.file.value_or(std::vector<std::uint8_t>{});

  scoring::ShowTopTen(t.rig.ctx(), Score(c.score));

  EXPECT_TRUE(t.rig.KeysExhausted()) << "every key typed was asked for";
  EXPECT_EQ(t.writes, c.written ? 1 : 0);
  EXPECT_EQ(t.rig.notes().TopTenNotWritten, 0);
  if (!c.file) {
    EXPECT_FALSE(fs::exists(t.Table(2))) << "a table is never created";
  } else if (!c.written) {
    EXPECT_EQ(testing_support::ReadBytes(t.Table(2)), before);
  } else {
    const std::vector<std::uint8_t> now = testing_support::ReadBytes(t.Table(2));
    EXPECT_EQ(TopTenEntries(now), c.after);
    ASSERT_EQ(now.size(), before.size());
    EXPECT_TRUE(std::equal(now.begin() + 250, now.end(), before.begin() + 250))
        << "the six bytes after the entries are written back as read";
  }
  EXPECT_EQ(ScreenText(t.rig.pc(), 23, 0, 40), "       Touch any key to continue        ");
  if (c.shownRow < 0) {
    EXPECT_EQ(ScreenText(t.rig.pc(), 0, 0, 10), "          ") << "the screen is left as it was";
    return;
  }
  EXPECT_EQ(ScreenText(t.rig.pc(), 0, 0, 40), "Top Ten Scores for Skill Level 2        ");
  const std::vector<TopTenEntry>& shown = c.written ? c.after : TopTenEntries(before);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    std::string line = shown[k].name;
    line.resize(19, ' ');
    EXPECT_EQ(ScreenText(t.rig.pc(), static_cast<int>(2 + k), 0, 23), line + shown[k].score + " ")
        << "entry " << k + 1 << " on its own line";
  }
  if (c.written) {
    std::string line = c.after[static_cast<std::size_t>(c.shownRow - 2)].name;
    EXPECT_EQ(ScreenText(t.rig.pc(), c.shownRow, 0, static_cast<int>(line.size())), line);
  }
}

std::vector<TopTenEntry> FullTableWith(std::size_t place, TopTenEntry entry) {
  std::vector<TopTenEntry> table = FullTable();
  table.insert(table.begin() + static_cast<std::ptrdiff_t>(place), entry);
  table.pop_back();
  return table;
}

const std::vector<TopTenEntry> kThree = {{"Ann", " 85"}, {"Bob", " 90"}, {"Cy", " 72"}};

const TopTenCase kCases[] = {
    {"EmptyNameShowsTheTableUnchanged", TopTenFile(FullTable()), " 60", Typed(""), {}, false, 2},
    {"NameStartingWithABlankShowsTheTableUnchanged",
     TopTenFile({{"Ann", " 85"}}),
     " 60",
     Typed(" Zed"),
     {},
     false,
     2},
    {"EmptyTableTakesTheFirstTotalAsEntry1",
     TopTenFile({}),
     " 85",
     Typed("Ann"),
     {{"Ann", " 85"}},
     true,
     2},
    {"AHigherSecondTotalGoesToEntry2",
     TopTenFile({{"Ann", " 85"}}),
     " 90",
     Typed("Bob"),
     {{"Ann", " 85"}, {"Bob", " 90"}},
     true,
     3},
    {"ALowerThirdTotalGoesFirstAndMovesTheOthersDown",
     TopTenFile({{"Ann", " 85"}, {"Bob", " 90"}}),
     " 72",
     Typed("Cy"),
     {{"Cy", " 72"}, {"Ann", " 85"}, {"Bob", " 90"}},
     true,
     2},
    {"TotalEqualToEntry10DoesNotEnterAFullTable",
     TopTenFile(FullTable()),
     " 98",
     Typed("Kit") + "0 space\n",
     {},
     false,
     2},
    {"TotalBelowEntry10EntersAndDropsIt", TopTenFile(FullTable()), " 97", Typed("Kit"),
     FullTableWith(9, {"Kit", " 97"}), true, 11},
    {"TotalEqualToOthersGoesAfterThem", TopTenFile(FullTable()), " 80", Typed("Kit"),
     FullTableWith(4, {"Kit", " 80"}), true, 6},
    {"HundredSortsAfterNinetyNine",
     TopTenFile({{"Ann", " 99"}, {"Bob", "101"}}),
     "100",
     Typed("Cy"),
     {{"Ann", " 99"}, {"Cy", "100"}, {"Bob", "101"}},
     true,
     3},
    // The line holds 19 characters: a twentieth is refused with a beep.
    {"NineteenCharacterNameFillsTheField",
     TopTenFile({}),
     " 77",
     Typed("Abcdefghijklmnopqrst"),
     {{"Abcdefghijklmnopqrs", " 77"}},
     true,
     2},
    {"NoTableFileOnlyClosesTheStep", std::nullopt, " 80", "", {}, false, -1},
    {"ShortTableFileIsRefused", std::vector<std::uint8_t>(255, ' '), " 80", "", {}, false, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, TopTen, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A 3-character name is followed by 16 blanks in the file, and the entry keeps the
// three trailing bytes that stood at its place, while those of the entries moved
// down go with them.
TEST(TopTenFile, NewEntryIsPaddedAndTrailingBytesStayWithTheirEntries) {
  TopTenRig t(Typed("Ann"));
  scoring::TopTenRecord table = scoring_test::TopTenTable({{"Bob", " 90"}, {"Cy", " 95"}});
  for (std::size_t k = 0; k < 10; ++k) table[k * 25 + 22] = static_cast<std::uint8_t>('a' + k);
  t.rig.WriteFile("topten2.dat", {table.begin(), table.end()});

  scoring::ShowTopTen(t.rig.ctx(), Score(" 80"));

  const std::vector<std::uint8_t> now = testing_support::ReadBytes(t.Table(2));
  ASSERT_EQ(now.size(), 256u);
  EXPECT_EQ(std::string(now.begin(), now.begin() + 25), "Ann" + std::string(16, ' ') + " 80a\r\n");
  EXPECT_EQ(std::string(now.begin() + 25, now.begin() + 50), "Bob                 90a\r\n");
  EXPECT_EQ(std::string(now.begin() + 50, now.begin() + 75), "Cy                  95b\r\n");
  for (std::size_t k = 3; k < 10; ++k) EXPECT_EQ(now[k * 25 + 22], 'a' + k - 1) << "entry " << k;
}

// The table of skill 3 is neither written nor changed by a round at skill 2.
TEST(TopTenFile, AnotherSkillLevelsTableIsUntouched) {
  TopTenRig t(Typed("Ann"));
  const std::vector<std::uint8_t> three = TopTenFile({{"Old", " 99"}});
  t.rig.WriteFile("topten3.dat", three);
  t.rig.WriteFile("topten2.dat", TopTenFile({}));

  scoring::ShowTopTen(t.rig.ctx(), Score(" 80"));

  EXPECT_EQ(testing_support::ReadBytes(t.Table(3)), three);
  EXPECT_EQ(TopTenEntries(testing_support::ReadBytes(t.Table(2))),
            (std::vector<TopTenEntry>{{"Ann", " 80"}}));
  EXPECT_EQ(t.writes, 1);
}

// The lower-case name finds the table whatever case it has on the disk.
TEST(TopTenFile, NameMatchesWithoutRegardToCase) {
  TopTenRig t(Typed("Ann"));
  t.rig.WriteFile("TopTen2.DAT", TopTenFile({}));
  scoring::ShowTopTen(t.rig.ctx(), Score(" 80"));
  EXPECT_EQ(testing_support::FileNames(t.rig.dir()), std::vector<std::string>{"TopTen2.DAT"});
  EXPECT_EQ(TopTenEntries(testing_support::ReadBytes(t.rig.dir() / "TopTen2.DAT")),
            (std::vector<TopTenEntry>{{"Ann", " 80"}}));
}

// The prompts under the card: the name asked for on row 19 and echoed after it, and
// for a total that does not enter, the closing line with its key before the table.
TEST(TopTenScreen, AskForTheNameUnderTheCardAndWaitWhenTheTotalDoesNotEnter) {
  TopTenRig t(Typed("Kit"));
  t.rig.WriteFile("topten2.dat", TopTenFile(FullTable()));
  EXPECT_THROW(scoring::ShowTopTen(t.rig.ctx(), Score("120")), KeysUsedUp);
  EXPECT_EQ(ScreenText(t.rig.pc(), 19, 0, 20), "Enter your name: Kit");
  EXPECT_EQ(ScreenText(t.rig.pc(), 23, 7, 25), "Touch any key to continue");
  EXPECT_EQ(ScreenText(t.rig.pc(), 0, 0, 3), "   ") << "the table comes after the key";
}

// After hole 18 the card hands its total to the table; then the card's own wait.
TEST(TopTenScreen, TheCardOfHole18HandsItsTotalOver) {
  TopTenRig t(Typed("Ann") + "0 space\n");
  t.rig.WriteFile("topten2.dat", TopTenFile({{"Bob", " 79"}, {"Cy", " 81"}}));
  scoring_test::SetUpTurnEnd(t.rig.state(), 1, 1, scoring_test::kFixtureRound);

  scoring::ShowScorecard(t.rig.ctx());

  EXPECT_TRUE(t.rig.KeysExhausted());
  EXPECT_EQ(TopTenEntries(testing_support::ReadBytes(t.Table(2))),
            (std::vector<TopTenEntry>{{"Bob", " 79"}, {"Ann", " 80"}, {"Cy", " 81"}}));
  EXPECT_EQ(t.rig.state().HoleNumber, 19);
}

// Faults that keep the close from writing the table. Each is met in a child
// process (the real read-only folder needs one that has given up root). The
// screen shows the new entry all the same, the file keeps its old scores whole,
// nothing is left beside it, and the table is remembered, with the reason, for the
// program to name.
struct WriteFault {
  const char* name;
  bool (*makeFail)(TopTenRig& t);  // false: the fault cannot be made here
  const char* reason;
};

bool DiskFull(TopTenRig& t) {
  t.rig.pc().Files().SetTempFileOpener([](const fs::path& temp) {
    std::ofstream{temp}.put('x');  // the temporary is made, and then the disk is full
    return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  });
  return true;
}

bool ReadOnlyThroughTheSeam(TopTenRig& t) {
  t.rig.pc().Files().SetTempFileOpener([](const fs::path&) {
    errno = EROFS;
    return -1;
  });
  return true;
}

// The folder made read-only, and the child giving up root (which could write there
// all the same) for the unprivileged user "nobody".
bool ReadOnlyFolder(TopTenRig& t) {
  constexpr uid_t kNobody = 65534;
  if (::chmod(t.rig.dir().c_str(), 0555) != 0) return false;
  if (::geteuid() == 0 && (::setresgid(kNobody, kNobody, kNobody) != 0 ||
                           ::setresuid(kNobody, kNobody, kNobody) != 0)) {
    return false;
  }
  const int fd = ::open((t.rig.dir() / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

class UnwritableTable : public ::testing::TestWithParam<WriteFault> {};

TEST_P(UnwritableTable, IsShownWithItsEntryAndRemembered) {
  const WriteFault& c = GetParam();
  TopTenRig t(Typed("Ann"));
  const std::vector<std::uint8_t> old = TopTenFile({{"Bob", " 90"}});
  t.rig.WriteFile("topten2.dat", old);
  const std::string expectedReason = "cannot write " + t.Table(2).string() + ": " + c.reason;

  enum : int { kAsExpected = 0, kWrongScreen = 1, kNotRemembered = 2, kCannotMakeFault = 77 };
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!c.makeFail(t)) ::_exit(kCannotMakeFault);
    scoring::ShowTopTen(t.rig.ctx(), Score(" 80"));
    const core::RunNotes& s = t.rig.notes();
    if (ScreenText(t.rig.pc(), 2, 0, 23) != "Ann                 80 " ||
        ScreenText(t.rig.pc(), 3, 0, 23) != "Bob                 90 ") {
      ::_exit(kWrongScreen);
    }
    const bool remembered = s.TopTenNotWritten == 0xFF &&
                            s.UnwrittenTopTen.DottedName() == "topten2.dat" &&
                            t.rig.pc().Files().WhyNotWritten(s.UnwrittenTopTen) == expectedReason;
    ::_exit(remembered ? kAsExpected : kNotRemembered);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  fs::permissions(t.rig.dir(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMakeFault) GTEST_SKIP() << "the fault cannot be made here";
  EXPECT_EQ(WEXITSTATUS(status), kAsExpected) << "1: the screen, 2: GameState or the reason";
  EXPECT_EQ(testing_support::ReadBytes(t.Table(2)), old);
  EXPECT_EQ(testing_support::FileNames(t.rig.dir()), std::vector<std::string>{"topten2.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnwritableTable,
    ::testing::Values(WriteFault{"DiskFull", DiskFull, "No space left on device"},
                      WriteFault{"ReadOnlyThroughTheSeam", ReadOnlyThroughTheSeam,
                                 "Read-only file system"},
                      WriteFault{"ReadOnlyFolder", ReadOnlyFolder, "Permission denied"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace scoring_top_ten_test
