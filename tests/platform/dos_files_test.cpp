// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>

#include "tests/support/device_nodes.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace platform_dos_files_test {

using platform::DosFiles;
using platform::Fcb;
using platform::ReadResult;
using testing_support::TempDir;

std::vector<std::uint8_t> Counting(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return bytes;
}

struct ReadCase {
  std::uint16_t recordSize;
  std::size_t fileBytes;
  friend void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << "record size " << c.recordSize << ", " << c.fileBytes << " bytes";
  }
};

class SequentialReadTest : public ::testing::TestWithParam<ReadCase> {};

// Every record arrives whole until the last, which is zero-padded and reported as
// partial; the read after it finds the end of the file.
TEST_P(SequentialReadTest, RecordsThenPaddedLastRecordThenEndOfFile) {
  const ReadCase c = GetParam();
  TempDir dir;
  const std::vector<std::uint8_t> content = Counting(c.fileBytes);
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "HOLE03.DAT", content));

  DosFiles files(dir.path());
  Fcb fcb = Fcb::Named("HOLE03.DAT");
  ASSERT_TRUE(files.Open(fcb));
  EXPECT_EQ(fcb.fileSize, c.fileBytes);
  EXPECT_EQ(fcb.recordSize, 128);
  EXPECT_EQ(fcb.currentBlock, 0);
  fcb.recordSize = c.recordSize;
  fcb.currentRecord = 0;

  std::vector<std::uint8_t> area(c.recordSize, 0xEE);
  files.SetTransferArea(area);
  const std::size_t wholeRecords = c.fileBytes / c.recordSize;
  for (std::size_t r = 0; r < wholeRecords; ++r) {
    ASSERT_EQ(files.SequentialRead(fcb), ReadResult::Complete) << "record " << r;
    EXPECT_TRUE(std::equal(area.begin(), area.end(), content.begin() + r * c.recordSize));
  }
  const std::size_t rest = c.fileBytes % c.recordSize;
  ASSERT_NE(rest, 0u) << "each case ends in a short record";
  ASSERT_EQ(files.SequentialRead(fcb), ReadResult::Partial);
  EXPECT_TRUE(std::equal(area.begin(), area.begin() + rest, content.end() - rest));
  EXPECT_TRUE(std::all_of(area.begin() + rest, area.end(), [](auto b) { return b == 0; }));
  EXPECT_EQ(files.SequentialRead(fcb), ReadResult::EndOfFile);
  EXPECT_TRUE(files.Close(fcb));
}

INSTANTIATE_TEST_SUITE_P(RecordSizes, SequentialReadTest,
                         ::testing::Values(ReadCase{128, 128 * 3 + 5}, ReadCase{256, 300},
                                           ReadCase{360, 332}, ReadCase{128, 1}),
                         [](const ::testing::TestParamInfo<ReadCase>& param) {
                           return "Record" + std::to_string(param.param.recordSize) + "File" +
                                  std::to_string(param.param.fileBytes);
                         });

TEST(DosFilesTest, CurrentRecordWrapsIntoTheNextBlock) {
  TempDir dir;
  const std::vector<std::uint8_t> content = Counting(129 * 4 + 2);
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "GREEN01.DAT", content));
  DosFiles files(dir.path());
  Fcb fcb = Fcb::Named("GREEN01.DAT");
  ASSERT_TRUE(files.Open(fcb));
  fcb.recordSize = 4;
  std::array<std::uint8_t, 4> area{};
  files.SetTransferArea(area);
  for (int r = 0; r < 128; ++r) ASSERT_EQ(files.SequentialRead(fcb), ReadResult::Complete);
  EXPECT_EQ(fcb.currentBlock, 1);
  EXPECT_EQ(fcb.currentRecord, 0);
  ASSERT_EQ(files.SequentialRead(fcb), ReadResult::Complete);
  EXPECT_TRUE(std::equal(area.begin(), area.end(), content.begin() + 128 * 4));
  // Block 1, record 1 of 4-byte records starts at byte 129 * 4.
  ASSERT_EQ(files.SequentialRead(fcb), ReadResult::Partial);
  EXPECT_EQ(area[0], content[129 * 4]);
  EXPECT_EQ(area[2], 0);
}

TEST(DosFilesTest, ATransferAreaSmallerThanTheRecordIsNotOverrun) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "HOLE01.DAT", Counting(256)));
  DosFiles files(dir.path());
  Fcb fcb = Fcb::Named("HOLE01.DAT");
  ASSERT_TRUE(files.Open(fcb));
  fcb.recordSize = 256;
  std::array<std::uint8_t, 140> storage{};
  storage.fill(0xAA);
  files.SetTransferArea(std::span(storage).first(100));
  EXPECT_EQ(files.SequentialRead(fcb), ReadResult::Complete);
  EXPECT_EQ(storage[99], Counting(256)[99]);
  EXPECT_TRUE(std::all_of(storage.begin() + 100, storage.end(), [](auto b) { return b == 0xAA; }));
}

// The saved game: created, written as one 332-byte record from a 360-byte buffer,
// and read back with record size 360.
TEST(DosFilesTest, WrittenRecordReadsBack) {
  TempDir dir;
  DosFiles files(dir.path());
  Fcb fcb = Fcb::Named("SAVEGOLF.DAT");
  fcb.recordSize = 360;
  fcb.currentRecord = 9;
  ASSERT_TRUE(files.Create(fcb));
  EXPECT_EQ(fcb.recordSize, 128);
  EXPECT_EQ(fcb.currentRecord, 0);
  std::vector<std::uint8_t> record = Counting(360);
  files.SetTransferArea(record);
  fcb.recordSize = 332;
  ASSERT_TRUE(files.SequentialWrite(fcb));
  ASSERT_TRUE(files.Close(fcb));
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "SAVEGOLF.DAT"),
            std::vector<std::uint8_t>(record.begin(), record.begin() + 332));

  Fcb again = Fcb::Named("SAVEGOLF.DAT");
  ASSERT_TRUE(files.Open(again));
  EXPECT_EQ(again.fileSize, 332u);
  again.recordSize = 360;
  std::vector<std::uint8_t> back(360, 0xFF);
  files.SetTransferArea(back);
  EXPECT_EQ(files.SequentialRead(again), ReadResult::Partial);
  EXPECT_TRUE(std::equal(back.begin(), back.begin() + 332, record.begin()));
  EXPECT_TRUE(std::all_of(back.begin() + 332, back.end(), [](auto b) { return b == 0; }));
  EXPECT_TRUE(files.Close(again));
  EXPECT_TRUE(files.Delete(again));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "SAVEGOLF.DAT"));
}

// The top-ten table: opened, read, rewritten in place as record 0.
TEST(DosFilesTest, RecordRewrittenInAnOpenedFile) {
  TempDir dir;
  const std::vector<std::uint8_t> old = Counting(256);
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "topten2.dat", old));
  DosFiles files(dir.path());
  Fcb fcb = Fcb::Named("topten2.dat");
  ASSERT_TRUE(files.Open(fcb));
  fcb.recordSize = 256;
  std::vector<std::uint8_t> record(256);
  files.SetTransferArea(record);
  ASSERT_EQ(files.SequentialRead(fcb), ReadResult::Complete);
  record[0] = 'Z';
  fcb.currentRecord = 0;
  ASSERT_TRUE(files.SequentialWrite(fcb));
  // Until the close the file on disk is the old one.
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "topten2.dat"), old);
  ASSERT_TRUE(files.Close(fcb));
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "topten2.dat"), record);
  EXPECT_EQ(testing_support::FileNames(dir.path()), std::vector<std::string>{"topten2.dat"});
}

// No name outside the game's own can be opened, created or deleted, so nothing can
// reach out of the game's folder.
TEST(DosFilesTest, OnlyTheGamesOwnNamesAreAllowed) {
  TempDir outer;
  const std::filesystem::path game = outer.path() / "game";
  std::filesystem::create_directory(game);
  ASSERT_TRUE(testing_support::WriteBytes(outer.path() / "HOLE01.DAT", Counting(10)));
  ASSERT_TRUE(testing_support::WriteBytes(game / "NOTES.TXT", Counting(10)));
  DosFiles files(game);

  std::vector<Fcb> blocks;
  for (const char* dotted : {"../HOLE01.DAT", "HOLE01.DAT/..", "AB/CD.DAT", "..", "NOTES.TXT",
                             "HOLE1.DAT", "HOLE001.DAT", "HOLEAB.DAT", "GREEN1.DAT", "TOPTEN.DAT",
                             "TOPTEN12.DAT", "SAVEGOLF.TXT", "SAVEGOLF", "HOLE01.DA", ""}) {
    blocks.push_back(Fcb::Named(dotted));
  }
  Fcb slash = Fcb::Named("HOLE01.DAT");
  slash.name[2] = '/';
  blocks.push_back(slash);
  Fcb control = Fcb::Named("HOLE01.DAT");
  control.ext[1] = '\n';
  blocks.push_back(control);

  for (Fcb fcb : blocks) {
    SCOPED_TRACE("name '" + fcb.DottedName() + "'");
    EXPECT_TRUE(files.Resolve(fcb).empty());
    EXPECT_FALSE(files.Open(fcb));
    EXPECT_FALSE(files.Delete(fcb));
    EXPECT_FALSE(files.Create(fcb));
    EXPECT_FALSE(files.Close(fcb));
  }
  EXPECT_EQ(testing_support::FileNames(game), std::vector<std::string>{"NOTES.TXT"});
  EXPECT_EQ(testing_support::FileNames(outer.path()),
            (std::vector<std::string>{"HOLE01.DAT", "game"}));
}

TEST(DosFilesTest, NamesMatchWithoutRegardToCaseExactSpellingFirst) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "hole07.dat", {1}));
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "TOPTEN1.DAT", {2}));
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "Green05.Dat", {3}));
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "GREEN05.DAT", {4}));
  DosFiles files(dir.path());
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {{"HOLE07.DAT", "hole07.dat"},
               {"topten1.dat", "TOPTEN1.DAT"},
               {"GREEN05.DAT", "GREEN05.DAT"},
               {"Green05.Dat", "Green05.Dat"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(files.Resolve(Fcb::Named(c.asked)), dir.path() / c.found);
  }
  Fcb missing = Fcb::Named("HOLE08.DAT");
  EXPECT_FALSE(files.Open(missing));
}

TEST(DosFilesTest, CreateReplacesAnyCaseMatchOrUsesTheGamesSpelling) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "savegolf.dat", Counting(50)));
  DosFiles files(dir.path());
  std::array<std::uint8_t, 4> record{9, 8, 7, 6};
  files.SetTransferArea(record);
  for (const char* dotted : {"SAVEGOLF.DAT", "topten3.dat"}) {
    Fcb fcb = Fcb::Named(dotted);
    ASSERT_TRUE(files.Create(fcb));
    fcb.recordSize = 4;
    ASSERT_TRUE(files.SequentialWrite(fcb));
    ASSERT_TRUE(files.Close(fcb));
  }
  EXPECT_EQ(testing_support::FileNames(dir.path()),
            (std::vector<std::string>{"savegolf.dat", "topten3.dat"}));
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "savegolf.dat"),
            std::vector<std::uint8_t>(record.begin(), record.end()));
}

TEST(DosFilesTest, CourseAndPlayerFilesLiveInTheirOwnFolders) {
  TempDir course;
  TempDir data;
  ASSERT_TRUE(testing_support::WriteBytes(course.path() / "HOLE01.DAT", {1}));
  ASSERT_TRUE(testing_support::WriteBytes(course.path() / "GREEN01.DAT", {1}));
  ASSERT_TRUE(testing_support::WriteBytes(course.path() / "TOPTEN1.DAT", {1}));
  ASSERT_TRUE(testing_support::WriteBytes(data.path() / "HOLE02.DAT", {2}));
  ASSERT_TRUE(testing_support::WriteBytes(data.path() / "topten1.dat", {2}));
  DosFiles files(course.path(), data.path());
  EXPECT_EQ(files.Resolve(Fcb::Named("HOLE01.DAT")), course.path() / "HOLE01.DAT");
  EXPECT_EQ(files.Resolve(Fcb::Named("GREEN01.DAT")), course.path() / "GREEN01.DAT");
  EXPECT_TRUE(files.Resolve(Fcb::Named("HOLE02.DAT")).empty());
  EXPECT_EQ(files.Resolve(Fcb::Named("topten1.dat")), data.path() / "topten1.dat");

  Fcb save = Fcb::Named("SAVEGOLF.DAT");
  ASSERT_TRUE(files.Create(save));
  ASSERT_TRUE(files.Close(save));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "SAVEGOLF.DAT"));
  EXPECT_FALSE(std::filesystem::exists(course.path() / "SAVEGOLF.DAT"));
}

// A disk that fills up during the close: the close reports it, the old file stays
// whole and no temporary file is left behind.
TEST(DosFilesTest, AWriteThatFailsAtCloseLeavesTheOldFileWhole) {
  TempDir dir;
  const std::vector<std::uint8_t> old = Counting(256);
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "topten4.dat", old));
  DosFiles files(dir.path());
  std::vector<std::filesystem::path> temps;
  files.SetTempFileOpener([&temps](const std::filesystem::path& temp) {
    temps.push_back(temp);
    // The temporary exists, but its bytes go to a device that is always full.
    std::ofstream{temp}.put('x');
    return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  });

  Fcb fcb = Fcb::Named("topten4.dat");
  ASSERT_TRUE(files.Open(fcb));
  fcb.recordSize = 256;
  std::vector<std::uint8_t> record(256, 'n');
  files.SetTransferArea(record);
  ASSERT_TRUE(files.SequentialWrite(fcb));
  EXPECT_FALSE(files.Close(fcb));

  ASSERT_EQ(temps.size(), 1u);
  EXPECT_EQ(temps[0].parent_path(), dir.path());
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "topten4.dat"), old);
  EXPECT_EQ(testing_support::FileNames(dir.path()), std::vector<std::string>{"topten4.dat"});

  // A file that was only read writes nothing at its close.
  files.SetTempFileOpener({});
  ASSERT_TRUE(files.Open(fcb));
  EXPECT_TRUE(files.Close(fcb));
  EXPECT_EQ(temps.size(), 1u);
}

TEST(DosFilesTest, DeleteOfAMissingFileFails) {
  TempDir dir;
  DosFiles files(dir.path());
  Fcb fcb = Fcb::Named("SAVEGOLF.DAT");
  EXPECT_FALSE(files.Delete(fcb));
  EXPECT_FALSE(files.Open(fcb));
  // Close of a block that was never opened reports failure and harms nothing.
  EXPECT_FALSE(files.Close(fcb));
}

// A saved game that cannot be resumed is renamed aside: the new name replaces an
// older file of that name (found without regard to case), and nothing but the
// game's own names, in the data folder, can be renamed.
TEST(DosFilesTest, RenameReplacesAnOlderFileOfTheNewName) {
  TempDir course;
  TempDir data;
  ASSERT_TRUE(testing_support::WriteBytes(data.path() / "SAVEGOLF.DAT", Counting(332)));
  ASSERT_TRUE(testing_support::WriteBytes(data.path() / "savegolf.bad", {1, 2, 3}));
  ASSERT_TRUE(testing_support::WriteBytes(course.path() / "HOLE01.DAT", {4}));
  DosFiles files(course.path(), data.path());

  EXPECT_TRUE(files.Rename(Fcb::Named("SAVEGOLF.DAT"), Fcb::Named("SAVEGOLF.BAD")));
  EXPECT_EQ(testing_support::FileNames(data.path()), std::vector<std::string>{"savegolf.bad"});
  EXPECT_EQ(testing_support::ReadBytes(data.path() / "savegolf.bad"), Counting(332));

  EXPECT_FALSE(files.Rename(Fcb::Named("SAVEGOLF.DAT"), Fcb::Named("SAVEGOLF.BAD")))
      << "no such file any more";
  EXPECT_FALSE(files.Rename(Fcb::Named("SAVEGOLF.BAD"), Fcb::Named("OTHER.TXT")));
  EXPECT_FALSE(files.Rename(Fcb::Named("HOLE01.DAT"), Fcb::Named("SAVEGOLF.BAD")))
      << "a course file is not in the data folder";
  EXPECT_EQ(testing_support::FileNames(course.path()), std::vector<std::string>{"HOLE01.DAT"});
  EXPECT_EQ(testing_support::FileNames(data.path()), std::vector<std::string>{"savegolf.bad"});
}

// SAVEGOLF.RUN is each DOS layer's own file in the data folder, never one of
// another: a saved game renamed to it by one is gone for the other, and a file
// already there under another run's name is not found.
TEST(DosFilesTest, TheRunsOwnNameIsAFileNoOtherRunHas) {
  TempDir course;
  TempDir data;
  ASSERT_TRUE(testing_support::WriteBytes(data.path() / "SAVEGOLF.DAT", Counting(332)));
  DosFiles first(course.path().string(), data.path().string());
  DosFiles second(course.path().string(), data.path().string());
  const std::filesystem::path own(first.RunOwnPath());
  EXPECT_EQ(own.parent_path(), data.path());
  EXPECT_EQ(own.filename().string().rfind(DosFiles::kRunOwnPrefix, 0), 0u) << own;
  EXPECT_NE(first.RunOwnPath(), second.RunOwnPath());

  const Fcb taken = Fcb::Named("SAVEGOLF.RUN");
  EXPECT_TRUE(first.Rename(Fcb::Named("SAVEGOLF.DAT"), taken));
  EXPECT_FALSE(second.Rename(Fcb::Named("SAVEGOLF.DAT"), taken)) << "already taken";
  Fcb theirs = taken;
  EXPECT_FALSE(second.Open(theirs));
  Fcb mine = taken;
  ASSERT_TRUE(first.Open(mine));
  EXPECT_EQ(mine.fileSize, 332u);
  first.Close(mine);
  EXPECT_TRUE(first.Delete(mine));
  EXPECT_TRUE(testing_support::FileNames(data.path()).empty());
}

TEST(DosFilesTest, FilesAboveOneMebibyteAreRefused) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "HOLE05.DAT",
                                          std::vector<std::uint8_t>(1024 * 1024 + 1)));
  DosFiles files(dir.path());
  Fcb fcb = Fcb::Named("HOLE05.DAT");
  EXPECT_FALSE(files.Open(fcb));
}

// A course file that is not a regular file is not opened at all (a FIFO would
// block, a device would never end); each failed open keeps its reason for the
// program's message, until the name opens again.
TEST(DosFilesTest, OnlyARegularCourseFileOpensAndAFailureSaysWhy) {
  TempDir dir;
  const std::filesystem::path d = dir.path();
  struct Case {
    const char* name;
    void (*plant)(const std::filesystem::path& file);
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const auto& f) { std::filesystem::create_directory(f); },
       "it is a directory, not a regular file"},
      {"a link to /dev/zero",
       [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
       "it is a character device, not a regular file"},
      {"a FIFO", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "it is a FIFO, not a regular file"},
      {"a dangling link", [](const auto& f) { std::filesystem::create_symlink("nowhere", f); },
       "No such file or directory"},
      {"a link loop", [](const auto& f) { std::filesystem::create_symlink(f, f); },
       "Too many levels of symbolic links"},
      {"over 1 MiB",
       [](const auto& f) {
         ASSERT_TRUE(testing_support::WriteBytes(f, std::vector<std::uint8_t>(1024 * 1024 + 1)));
       },
       "it is larger than 1 MiB"},
      {"a 4 GiB sparse file",
       [](const auto& f) {
         std::ofstream sparse(f, std::ios::binary);
         sparse.seekp((std::streamoff{1} << 32) - 1);
         sparse.put('\0');
       },
       "it is larger than 1 MiB"},
      {"nothing", [](const auto&) {}, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(d / "HOLE01.DAT");
    c.plant(d / "HOLE01.DAT");
    DosFiles files(d);
    Fcb fcb = Fcb::Named("HOLE01.DAT");
    EXPECT_FALSE(files.Open(fcb));
    EXPECT_EQ(files.WhyNotOpened(fcb),
              "cannot read " + (d / "HOLE01.DAT").string() + ": " + c.reason);
    EXPECT_EQ(files.WhyNotOpened(Fcb::Named("HOLE02.DAT")), "");
  }
  std::filesystem::remove(d / "HOLE01.DAT");
  DosFiles files(d);
  Fcb fcb = Fcb::Named("hole01.dat");
  EXPECT_FALSE(files.Open(fcb));
  ASSERT_TRUE(testing_support::WriteBytes(d / "HOLE01.DAT", Counting(300)));
  EXPECT_TRUE(files.Open(fcb));
  EXPECT_EQ(files.WhyNotOpened(fcb), "") << "forgotten once the file opens";
}

// The file a close replaces is written to a fresh temporary name: neither a link
// planted at the file's name nor one at the name writers once used for the
// temporary leads the write outside the folder.
TEST(DosFilesTest, AClosePlantedLinksCannotRedirect) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "data");
  ASSERT_TRUE(testing_support::WriteBytes(dir.path() / "victim", Counting(10)));
  std::filesystem::create_symlink("../victim", dir.path() / "data" / "SAVEGOLF.DAT");
  std::filesystem::create_symlink("../victim", dir.path() / "data" / "SAVEGOLF.DAT.new");
  DosFiles files(dir.path(), dir.path() / "data");
  Fcb fcb = Fcb::Named("SAVEGOLF.DAT");
  ASSERT_TRUE(files.Create(fcb));
  std::vector<std::uint8_t> record(128, 's');
  files.SetTransferArea(record);
  ASSERT_TRUE(files.SequentialWrite(fcb));
  ASSERT_TRUE(files.Close(fcb));
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "victim"), Counting(10));
  EXPECT_TRUE(std::filesystem::is_regular_file(
      std::filesystem::symlink_status(dir.path() / "data" / "SAVEGOLF.DAT")));
  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "data" / "SAVEGOLF.DAT"), record);
  EXPECT_EQ(testing_support::FileNames(dir.path() / "data"),
            (std::vector<std::string>{"SAVEGOLF.DAT", "SAVEGOLF.DAT.new"}));
}

TEST(FcbTest, NamesArePaddedAndTrimmed) {
  const Fcb fcb = Fcb::Named("topten1.dat");
  EXPECT_EQ(std::string(fcb.name.begin(), fcb.name.end()), "topten1 ");
  EXPECT_EQ(std::string(fcb.ext.begin(), fcb.ext.end()), "dat");
  EXPECT_EQ(fcb.DottedName(), "topten1.dat");
  EXPECT_EQ(Fcb::Named("SAVEGOLF.DAT").DottedName(), "SAVEGOLF.DAT");
  // A name that does not fit 8.3 gives a blank block, which names no file.
  for (const char* unfit : {"HOLE01.DAT/..", "HOLE0123A.DAT", "A.B.DAT"}) {
    EXPECT_EQ(Fcb::Named(unfit).DottedName(), "") << unfit;
  }
}

// Writes `record` as `name` through a create and a close.
bool SaveThrough(DosFiles& files, const std::string& name, std::vector<std::uint8_t>& record) {
  Fcb fcb = Fcb::Named(name);
  if (!files.Create(fcb)) return false;
  files.SetTransferArea(record);
  fcb.recordSize = static_cast<std::uint16_t>(record.size());
  return files.SequentialWrite(fcb) && files.Close(fcb);
}

// The game's own files are only ever regular files: a FIFO, a device or a link to
// one planted at their name is replaced by the new file and never opened for
// writing (a FIFO would block, a device would take the record raw); a directory
// there is refused with its reason.
TEST(DosFilesTest, TheGamesOwnFilesReplaceWhateverIsNotARegularFile) {
  TempDir dir;
  const std::filesystem::path d = dir.path();
  std::filesystem::create_directories(d / "dev");
  const std::filesystem::path full = testing_support::OwnDevice(d / "dev", testing_support::kFull);
  const std::filesystem::path null = testing_support::OwnDevice(d / "dev", testing_support::kNull);
  ASSERT_EQ(::mkfifo((d / "dev" / "fifo").c_str(), 0600), 0);
  // FIFOs are held open for reading, so that a write through one would not block
  // the test but fail it.
  const int reader = ::open((d / "dev" / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
  };
  std::vector<int> readers{reader};
  std::vector<Case> cases = {
      {"a FIFO",
       [&](const auto& f) {
         ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         readers.push_back(::open(f.c_str(), O_RDONLY | O_NONBLOCK));
       }},
      {"a link to a FIFO",
       [&](const auto& f) { std::filesystem::create_symlink(d / "dev" / "fifo", f); }},
      {"a dangling link", [](const auto& f) { std::filesystem::create_symlink("nowhere", f); }},
  };
  if (!full.empty()) {
    cases.push_back({"a link to a full device",
                     [&](const auto& f) { std::filesystem::create_symlink(full, f); }});
  }
  if (!null.empty() && ::geteuid() == 0) {
    // The test's own node of the null device, moved to the name.
    cases.push_back({"a device", [&](const auto& f) {
                       const auto node = testing_support::OwnDevice(d, testing_support::kNull);
                       ASSERT_FALSE(node.empty());
                       std::filesystem::rename(node, f);
                     }});
  }
  for (const char* name : {"SAVEGOLF.DAT", "SAVEGOLF.BAD", "topten3.dat"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " as " + c.name);
      std::filesystem::remove(d / "data" / name);
      std::filesystem::create_directories(d / "data");
      c.plant(d / "data" / name);
      DosFiles files(d, d / "data");
      std::vector<std::uint8_t> record = Counting(256);
      EXPECT_TRUE(SaveThrough(files, name, record)) << files.WhyNotWritten(Fcb::Named(name));
      const bool regular =
          std::filesystem::is_regular_file(std::filesystem::symlink_status(d / "data" / name));
      EXPECT_TRUE(regular);
      if (regular) {
        EXPECT_EQ(testing_support::ReadBytes(d / "data" / name), record);
      }
    }
  }
  for (const int fd : readers) {
    char drained[512];
    EXPECT_LT(::read(fd, drained, sizeof drained), 1) << "nothing went into a FIFO";
    ::close(fd);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(d / "dev" / "fifo"));
  if (!full.empty()) {
    EXPECT_TRUE(std::filesystem::is_character_file(full));
  }
  EXPECT_EQ(testing_support::FileNames(d / "data"),
            (std::vector<std::string>{"SAVEGOLF.BAD", "SAVEGOLF.DAT", "topten3.dat"}))
      << "no temporary file left";

  std::filesystem::remove(d / "data" / "SAVEGOLF.DAT");
  std::filesystem::create_directories(d / "data" / "SAVEGOLF.DAT");
  DosFiles files(d, d / "data");
  std::vector<std::uint8_t> record = Counting(128);
  EXPECT_FALSE(SaveThrough(files, "SAVEGOLF.DAT", record));
  EXPECT_EQ(files.WhyNotWritten(Fcb::Named("SAVEGOLF.DAT")),
            "cannot write " + (d / "data" / "SAVEGOLF.DAT").string() + ": it is a directory");
}

// A file with a merge rule is merged at close only when another run changed it on
// the disk since it was opened; the rule sees the file as read, as written and as
// the disk holds it.
TEST(DosFilesTest, AMergedFileTakesTheRulesBytesOnlyWhenTheDiskChanged) {
  TempDir dir;
  const std::filesystem::path table = dir.path() / "TOPTEN2.DAT";
  int calls = 0;
  std::vector<std::uint8_t> seenRead, seenWritten, seenDisk;
  const auto rule = [&](std::span<const std::uint8_t> asRead,
                        std::span<const std::uint8_t> asWritten,
                        std::span<const std::uint8_t> onDisk) {
    ++calls;
    seenRead.assign(asRead.begin(), asRead.end());
    seenWritten.assign(asWritten.begin(), asWritten.end());
    seenDisk.assign(onDisk.begin(), onDisk.end());
    return std::vector<std::uint8_t>(5, 'm');
  };
  const auto rewrite = [&](bool otherRunWrites) {
    DosFiles files(dir.path());
    files.SetMergeRule("topten", rule);
    Fcb fcb = Fcb::Named("topten2.dat");
    EXPECT_TRUE(files.Open(fcb));
    std::vector<std::uint8_t> record(8, 'w');
    files.SetTransferArea(record);
    fcb.recordSize = 8;
    EXPECT_TRUE(files.SequentialWrite(fcb));
    if (otherRunWrites) {
      EXPECT_TRUE(testing_support::WriteBytes(table, std::vector<std::uint8_t>(8, 'o')));
    }
    EXPECT_TRUE(files.Close(fcb));
  };
  EXPECT_TRUE(testing_support::WriteBytes(table, std::vector<std::uint8_t>(8, 'r')));
  rewrite(false);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(testing_support::ReadBytes(table), std::vector<std::uint8_t>(8, 'w'));

  EXPECT_TRUE(testing_support::WriteBytes(table, std::vector<std::uint8_t>(8, 'r')));
  rewrite(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenRead, std::vector<std::uint8_t>(8, 'r'));
  EXPECT_EQ(seenWritten, std::vector<std::uint8_t>(8, 'w'));
  EXPECT_EQ(seenDisk, std::vector<std::uint8_t>(8, 'o'));
  EXPECT_EQ(testing_support::ReadBytes(table), std::vector<std::uint8_t>(5, 'm'));
}

// Temporaries the write-whole routine left for the player's files when the program
// was killed are removed once they are a minute old; nothing else is touched.
TEST(DosFilesTest, StaleTemporariesOfThePlayersFilesAreRemoved) {
  TempDir dir;
  const std::filesystem::path d = dir.path();
  const auto plant = [&](const std::string& name, std::chrono::seconds age) {
    EXPECT_TRUE(testing_support::WriteBytes(d / name, Counting(10)));
    std::filesystem::last_write_time(d / name, std::filesystem::file_time_type::clock::now() - age);
  };
  const std::chrono::seconds old{120};
  const std::chrono::seconds fresh{10};
  const std::vector<std::string> removed = {"SAVEGOLF.DAT.new-AbC123", "topten1.dat.new-xyZ789",
                                            "TopTen4.Dat.new-000000", "SAVEGOLF.BAD.new-q1w2e3"};
  const std::vector<std::string> kept = {
      "SAVEGOLF.DAT.new-Fresh1",   // still being written, perhaps
      "SAVEGOLF.DAT.new-AbC12",    // five characters
      "SAVEGOLF.DAT.new-AbC1234",  // seven
      "SAVEGOLF.DAT.new-AbC-12",   // not a letter or digit
      "SAVEGOLF.DAT.old-AbC123",  "HOLE01.DAT.new-AbC123", "notes.txt.new-AbC123",
      "topten12.dat.new-AbC123",  "SAVEGOLF.DAT",
  };
  for (const std::string& name : removed) plant(name, old);
  for (const std::string& name : kept) plant(name, name.ends_with("Fresh1") ? fresh : old);
  std::filesystem::create_symlink("SAVEGOLF.DAT", d / "topten2.dat.new-LinkOK");
  std::filesystem::create_directory(d / "topten3.dat.new-Folder");
  std::filesystem::last_write_time(d / "topten3.dat.new-Folder",
                                   std::filesystem::file_time_type::clock::now() - old);

  EXPECT_EQ(platform::RemoveStaleTemporaries(d.string(), 60), removed.size());
  std::vector<std::string> left = kept;
  left.push_back("topten2.dat.new-LinkOK");
  left.push_back("topten3.dat.new-Folder");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(testing_support::FileNames(d), left);
}

// A folder whose path is longer than the host takes says so, not "no such file".
TEST(DosFilesTest, APathPastTheHostsLimitIsSaidToBeTooLong) {
  TempDir dir;
  // 21 names of 200 characters: past PATH_MAX (4096), each within NAME_MAX.
  std::filesystem::path deep = dir.path();
  for (int level = 0; level < 21; ++level) deep /= std::string(200, 'd');
  DosFiles files(deep);
  Fcb fcb = Fcb::Named("HOLE01.DAT");
  EXPECT_FALSE(files.Open(fcb));
  const std::string why = files.WhyNotOpened(fcb);
  EXPECT_TRUE(why.ends_with(": File name too long")) << why;
  EXPECT_LT(why.size(), 200u) << "the name is shortened";
}

}  // namespace platform_dos_files_test
