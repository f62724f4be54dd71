// SPDX-License-Identifier: GPL-3.0-or-later
// The one write-whole routine every output goes through, and the reading of files
// that must be regular ones.
#include "host/files/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/device_nodes.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace host_files_whole_file_test {

namespace fs = std::filesystem;
using host::WriteFileWhole;

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Links planted where the writer might be led astray: at the destination itself,
// at the fixed temporary name writers once used, and both. The victim outside the
// output's folder keeps its bytes; the output becomes a regular file.
TEST(WriteFileWhole, APlantedLinkNeverRedirectsTheWrite) {
  struct Case {
    const char* name;
    bool atDestination;
    bool atOldTempName;
  };
  const Case cases[] = {
      {"link at the destination", true, false},
      {"link at st.json.new", false, true},
      {"links at both", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    fs::create_directories(dir.path() / "victim");
    fs::create_directories(dir.path() / "out");
    testing_support::WriteText(dir.path() / "victim" / "file", "precious");
    const fs::path out = dir.path() / "out" / "st.json";
    if (c.atDestination) fs::create_symlink("../victim/file", out);
    if (c.atOldTempName) fs::create_symlink("../victim/file", out.string() + ".new");
    std::string error;
    ASSERT_TRUE(WriteFileWhole(out, Bytes("{\"new\": 1}"), error)) << error;
    EXPECT_EQ(testing_support::ReadText(dir.path() / "victim" / "file"), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
    EXPECT_EQ(testing_support::ReadText(out), "{\"new\": 1}");
    EXPECT_EQ(testing_support::FileNames(dir.path() / "out").size(), c.atOldTempName ? 2u : 1u)
        << "no temporary left";
  }
}

TEST(WriteFileWhole, TheTemporaryIsCreatedExclusivelyAndNeverThroughALink) {
  testing_support::TempDir dir;
  testing_support::WriteText(dir.path() / "victim", "precious");
  const fs::path planted = dir.path() / "taken";
  fs::create_symlink(dir.path() / "victim", planted);
  errno = 0;
  EXPECT_LT(host::CreateTempFile(planted), 0);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(testing_support::ReadText(dir.path() / "victim"), "precious");
}

// A device given as the output is written directly and stays the device; its
// errors are reported with their reason. (Run as root, the devices are the test's
// own nodes, so a fault could never spoil the machine's.)
TEST(WriteFileWhole, ADeviceIsWrittenDirectlyAndNeverReplaced) {
  testing_support::TempDir dir;
  const fs::path null = testing_support::OwnDevice(dir.path(), testing_support::kNull);
  const fs::path full = testing_support::OwnDevice(dir.path(), testing_support::kFull);
  if (null.empty() || full.empty()) GTEST_SKIP() << "no device nodes can be made here";
  struct Case {
    fs::path device;
    bool ok;
    std::string reason;
  };
  const Case cases[] = {
      {null, true, ""},
      {full, false, "cannot write " + full.string() + ": No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    std::string error;
    EXPECT_EQ(WriteFileWhole(c.device, Bytes("{}"), error), c.ok);
    EXPECT_EQ(error, c.reason);
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(c.device)));
  }
}

TEST(WriteFileWhole, APipeIsWrittenDirectly) {
  testing_support::TempDir dir;
  const fs::path fifo = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string error;
  EXPECT_TRUE(WriteFileWhole(fifo, Bytes("through the pipe"), error)) << error;
  char got[32] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 16);
  EXPECT_STREQ(got, "through the pipe");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
}

// The write seam: the temporary file exists, but its bytes go to a full disk, or
// to a descriptor that cannot be flushed to the disk. The old file stays whole,
// the temporary is removed, and the error gives the reason.
TEST(WriteFileWhole, AFailedWriteOrSyncLeavesTheOldFileWhole) {
  struct Case {
    const char* name;
    int (*descriptor)();
    const char* reason;
  };
  const Case cases[] = {
      {"full disk", [] { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); },
       "No space left on device"},
      {"sync refused",
       [] {
         int ends[2];
         if (::pipe(ends) != 0) return -1;
         return ends[1];  // its read end stays open, so the write goes through
       },
       "Invalid argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const fs::path out = dir.path() / "st.json";
    testing_support::WriteText(out, "old");
    std::vector<fs::path> temps;
    const auto opener = [&](const fs::path& temp) {
      temps.push_back(temp);
      ::close(host::CreateTempFile(temp));
      return c.descriptor();
    };
    std::string error;
    EXPECT_FALSE(
        WriteFileWhole(out, Bytes("new bytes"), error, host::WhenPresent::Replace, opener));
    EXPECT_EQ(error, "cannot write " + out.string() + ": " + c.reason);
    EXPECT_EQ(testing_support::ReadText(out), "old");
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(temps[0].parent_path(), dir.path());
    EXPECT_TRUE(temps[0].filename().string().starts_with("st.json.new-")) << temps[0];
    EXPECT_EQ(testing_support::FileNames(dir.path()), std::vector<std::string>{"st.json"});
  }
}

TEST(WriteFileWhole, WhatItKeepsAndWhatItRefuses) {
  testing_support::TempDir dir;
  std::string error;
  // A replaced file keeps its permissions.
  const fs::path secret = dir.path() / "secret";
  testing_support::WriteText(secret, "old");
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteFileWhole(secret, Bytes("new"), error)) << error;
  EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Keep: a file another run made first stays; a missing one is written.
  ASSERT_TRUE(WriteFileWhole(secret, Bytes("other"), error, host::WhenPresent::Keep)) << error;
  EXPECT_EQ(testing_support::ReadText(secret), "new");
  ASSERT_TRUE(WriteFileWhole(dir.path() / "fresh", Bytes("made"), error, host::WhenPresent::Keep))
      << error;
  EXPECT_EQ(testing_support::ReadText(dir.path() / "fresh"), "made");
  // Refuse: the file there stays too, but the write says so; a missing one is written.
  EXPECT_FALSE(WriteFileWhole(secret, Bytes("other"), error, host::WhenPresent::Refuse));
  EXPECT_EQ(error, "cannot write " + secret.string() + ": File exists");
  EXPECT_EQ(testing_support::ReadText(secret), "new");
  ASSERT_TRUE(
      WriteFileWhole(dir.path() / "fresh2", Bytes("made"), error, host::WhenPresent::Refuse))
      << error;
  EXPECT_EQ(testing_support::ReadText(dir.path() / "fresh2"), "made");
  // A folder in the way, and a folder that is missing.
  fs::create_directory(dir.path() / "folder");
  EXPECT_FALSE(WriteFileWhole(dir.path() / "folder", Bytes("x"), error));
  EXPECT_EQ(error, "cannot write " + (dir.path() / "folder").string() + ": it is a directory");
  EXPECT_FALSE(WriteFileWhole(dir.path() / "missing" / "x", Bytes("x"), error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_EQ(testing_support::FileNames(dir.path()),
            (std::vector<std::string>{"folder", "fresh", "fresh2", "secret"}));
}

// A stream that is written as it goes, its header completed at the end.
TEST(OutputFile, StreamsAndPatchesItsStart) {
  testing_support::TempDir dir;
  const fs::path out = dir.path() / "sound.wav";
  host::OutputFile file;
  std::string error;
  ASSERT_TRUE(file.Open(out, error)) << error;
  ASSERT_TRUE(file.Write(Bytes("....-body-"), error)) << error;
  ASSERT_TRUE(file.Write(Bytes("more"), error)) << error;
  EXPECT_FALSE(fs::exists(out)) << "the name waits for the whole file";
  EXPECT_EQ(testing_support::ReadText(file.TempPath()), "....-body-more");
  ASSERT_TRUE(file.WriteAt(0, Bytes("HEAD"), error)) << error;
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(testing_support::ReadText(out), "HEAD-body-more");
  EXPECT_EQ(testing_support::FileNames(dir.path()), std::vector<std::string>{"sound.wav"});

  // Dropped before its end, it leaves nothing.
  {
    host::OutputFile dropped;
    ASSERT_TRUE(dropped.Open(dir.path() / "dropped", error)) << error;
    ASSERT_TRUE(dropped.Write(Bytes("half"), error)) << error;
  }
  EXPECT_EQ(testing_support::FileNames(dir.path()), std::vector<std::string>{"sound.wav"});
}

// Only a regular file is read, within its limit; anything else is refused before
// it is opened, so a FIFO without a writer does not block and a device does not
// run without end.
TEST(ReadRegularFile, RefusesWhatIsNotAFileOfItsSize) {
  testing_support::TempDir dir;
  const fs::path d = dir.path();
  testing_support::WriteText(d / "small", "12345");
  testing_support::WriteText(d / "large", std::string(100, 'x'));
  fs::create_directory(d / "folder");
  ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", d / "zero");
  fs::create_symlink(d / "nowhere", d / "dangling");
  fs::create_symlink(d / "loop", d / "loop");
  fs::create_symlink(d / "small", d / "link");
  {
    std::ofstream sparse(d / "sparse", std::ios::binary);
    sparse.seekp((std::streamoff{1} << 32) - 1);
    sparse.put('\0');
  }
  struct Case {
    const char* name;
    const char* reason;  // empty: read
  };
  const Case cases[] = {
      {"small", ""},
      {"link", ""},
      {"large", "it is larger than 64 bytes"},
      {"sparse", "it is larger than 64 bytes"},
      {"folder", "it is a directory, not a regular file"},
      {"fifo", "it is a FIFO, not a regular file"},
      {"zero", "it is a character device, not a regular file"},
      {"dangling", "No such file or directory"},
      {"loop", "Too many levels of symbolic links"},
      {"missing", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes;
    std::string error;
    const bool read = host::ReadRegularFile(d / c.name, 64, bytes, error);
    EXPECT_EQ(read, std::strlen(c.reason) == 0);
    if (read) {
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "12345");
    } else {
      EXPECT_EQ(error, "cannot read " + (d / c.name).string() + ": " + c.reason);
    }
  }
}

}  // namespace host_files_whole_file_test
