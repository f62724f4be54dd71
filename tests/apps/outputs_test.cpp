// SPDX-License-Identifier: GPL-3.0-or-later
// The files golf320 writes, tried as a careless user and an attacker would: devices
// and standard output as outputs, planted links, a full disk, kill -9 in the middle
// of a recording, and many runs at once on one data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/keyboard.h"
#include "tests/apps/golf_process.h"
#include "tests/game/fixture_course.h"
#include "tests/support/device_nodes.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace apps_outputs_test {

namespace fs = std::filesystem;
using apps_test::Outcome;
using apps_test::RunGolf;
using testing_support::ReadText;

// A folder with the fixture course in game/, outputs in out/ and the key file.
class Outputs : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Dir() / "game");
    fs::create_directories(Dir() / "out");
    game_test::WriteFixtureCourse(Dir() / "game", {0, 1});
    testing_support::WriteText(Dir() / "keys.txt", "0 esc\n");
  }
  const fs::path& Dir() const { return dir_.path(); }
  Outcome Golf(const std::string& args, const std::string& setup = "") const {
    return RunGolf(Dir(), "--headless --dir game --input keys.txt " + args, setup);
  }

  testing_support::TempDir dir_;
};

// A device is written as it is and stays a device; standard output, as `-` or as
// a link like /dev/stdout, gets the file itself. (Run as root, the devices are the
// test's own nodes, so a fault could never spoil the machine's.)
TEST_F(Outputs, DevicesAndStandardOutputAreWrittenDirectly) {
  fs::create_directories(Dir() / "dev");
  const fs::path null = testing_support::OwnDevice(Dir() / "dev", testing_support::kNull);
  const fs::path full = testing_support::OwnDevice(Dir() / "dev", testing_support::kFull);
  if (null.empty() || full.empty()) GTEST_SKIP() << "no device nodes can be made here";
  const fs::path stdoutLink = testing_support::OwnStdoutLink(Dir() / "dev");
  const std::string noRoom =
      "golf320: cannot write " + full.string() + ": No space left on device\n";
  struct Case {
    std::string args;
    int exitCode;
    std::string errors;
    std::string outputStarts;
  };
  const Case cases[] = {
      {"--state " + null.string() + " --wav " + null.string() + " --screenshot " + null.string(), 0,
       "", ""},
      {"--state " + full.string(), 1, noRoom, ""},
      {"--dump-map " + full.string() + " --wav " + full.string(), 1, noRoom + noRoom, ""},
      {"--state -", 0, "", "{\n"},
      {"--screenshot " + stdoutLink.string(), 0, "", "\x89PNG"},
      {"--record " + stdoutLink.string(), 0, "", "# keys typed into golf320"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome run = Golf(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_TRUE(run.output.starts_with(c.outputStarts)) << run.output.substr(0, 40);
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(null)));
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(full)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(stdoutLink)));
  }
}

// Links planted at the outputs' names and at the temporary names writers once used
// never lead a write outside: the victim keeps its bytes.
TEST_F(Outputs, PlantedLinksLeaveTheVictimAlone) {
  fs::create_directories(Dir() / "victim");
  testing_support::WriteText(Dir() / "victim" / "file", "precious");
  const char* outputs[] = {"st.json", "shot.png", "map.bin", "sound.wav", "keys.rec"};
  for (const char* name : outputs) {
    fs::create_symlink("../victim/file", Dir() / "out" / name);
    fs::create_symlink("../victim/file", Dir() / "out" / (std::string(name) + ".new"));
  }
  const Outcome run = Golf(
      "--state out/st.json --screenshot out/shot.png --dump-map out/map.bin "
      "--wav out/sound.wav --record out/keys.rec");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadText(Dir() / "victim" / "file"), "precious");
  for (const char* name : outputs) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Dir() / "out" / name)));
    EXPECT_GT(fs::file_size(Dir() / "out" / name), 8u);
  }
  EXPECT_EQ(testing_support::FileNames(Dir() / "out").size(), 10u) << "no temporary file left";
}

// A disk with no room, through the limit on the size of the files the program may
// write (the program itself keeps the limit's signal from ending it): each output
// says why it failed, its name is not taken, nothing is left.
TEST_F(Outputs, AFullDiskNamesEachOutputAndItsReason) {
  const char* cases[][2] = {
      {"--state", "out/st.json"}, {"--screenshot", "out/shot.png"}, {"--dump-map", "out/map.bin"},
      {"--wav", "out/sound.wav"}, {"--record", "out/keys.rec"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    const Outcome run = Golf(std::string(c[0]) + " " + c[1], "ulimit -f 0;");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, std::string("golf320: cannot write ") + c[1] + ": File too large\n");
    EXPECT_EQ(testing_support::FileNames(Dir() / "out"), std::vector<std::string>{});
  }
}

// A limit of one block (1,024 bytes) met in the middle of a recording: the write
// past it fails as on a full disk, and no temporary ending mid-line is left.
TEST_F(Outputs, ARecordingPastTheFileSizeLimitFailsAndLeavesNothing) {
  std::string keys = "0 n\n0 1\n0 n\n0 1\n";
  for (int i = 0; i < 300; ++i) keys += "1 space\n";  // some 2 KB as recorded
  testing_support::WriteText(Dir() / "keys.txt", keys);
  const Outcome run = Golf("--record out/keys.rec", "ulimit -f 1;");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, "golf320: cannot write out/keys.rec: File too large\n");
  EXPECT_EQ(testing_support::FileNames(Dir() / "out"), std::vector<std::string>{});
}

// The game's own files in its data folder are only ever regular files: a save
// over a FIFO or a link to a device, and the first-use copies of the tables over
// the same, replace what stood there; nothing is written through it, nothing
// blocks.
TEST_F(Outputs, TheGamesOwnFilesReplaceFifosAndLinksToDevices) {
  fs::create_directories(Dir() / "dev");
  const fs::path full = testing_support::OwnDevice(Dir() / "dev", testing_support::kFull);
  if (full.empty()) GTEST_SKIP() << "no device nodes can be made here";
  ASSERT_EQ(::mkfifo((Dir() / "dev" / "fifo").c_str(), 0600), 0);
  const std::string save = "0 n\n0 1\n0 n\n0 1\n1 esc\n0 s\n";
  struct Plant {
    const char* name;
    std::function<void(const fs::path&)> at;
  };
  // FIFOs are held open for reading, so that a write through one would not block
  // the test but fail it.
  std::vector<int> readers{::open((Dir() / "dev" / "fifo").c_str(), O_RDONLY | O_NONBLOCK)};
  const Plant plants[] = {
      {"a FIFO",
       [&](const fs::path& at) {
         ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
         readers.push_back(::open(at.c_str(), O_RDONLY | O_NONBLOCK));
       }},
      {"a link to a device", [&](const fs::path& at) { fs::create_symlink(full, at); }},
      {"a link to a FIFO",
       [&](const fs::path& at) { fs::create_symlink(Dir() / "dev" / "fifo", at); }},
  };
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(plants[kind].name);
    const auto plant = [&](const fs::path& at) {
      fs::remove(at);
      plants[kind].at(at);
    };
    plant(Dir() / "game" / "SAVEGOLF.DAT");
    testing_support::WriteText(Dir() / "keys.txt", save);
    // What stands at the saved game's name is first set aside at start-up as a
    // saved game that cannot be read (named on standard error); the save then
    // writes a new file.
    const Outcome saved = Golf("");
    EXPECT_EQ(saved.exitCode, 0);
    EXPECT_EQ(saved.errors.find("cannot write"), std::string::npos) << saved.errors;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Dir() / "game" / "SAVEGOLF.DAT")));
    std::error_code ec;
    EXPECT_EQ(fs::file_size(Dir() / "game" / "SAVEGOLF.DAT", ec), 332u);

    // A fresh data folder whose table names hold the same: the bundled course's
    // tables are copied over them.
    const fs::path data = Dir() / ("xdg" + std::to_string(kind)) / "golf320";
    fs::create_directories(data);
    for (const char* table : {"topten1.dat", "topten2.dat", "topten3.dat", "topten4.dat"}) {
      plant(data / table);
    }
    const Outcome copied = RunGolf(Dir(), "--headless --input keys.txt",
                                   "XDG_DATA_HOME=" + data.parent_path().string() + ";");
    EXPECT_EQ(copied.exitCode, 0);
    EXPECT_EQ(copied.errors, "");
    const fs::path bundled = fs::path(GOLF320_PATH).parent_path() / "course";
    for (const char* table : {"topten1.dat", "topten2.dat", "topten3.dat", "topten4.dat"}) {
      const bool regular = fs::is_regular_file(fs::symlink_status(data / table));
      EXPECT_TRUE(regular) << table;
      if (regular) {
        EXPECT_EQ(ReadText(data / table), ReadText(bundled / table)) << table;
      }
    }
    fs::remove(data / "SAVEGOLF.DAT");
    EXPECT_EQ(testing_support::FileNames(data).size(), 4u) << "no temporary file left";
  }
  EXPECT_TRUE(fs::is_character_file(full));
  EXPECT_TRUE(fs::is_fifo(Dir() / "dev" / "fifo"));
  for (const int fd : readers) {
    char drained[512];
    EXPECT_LT(::read(fd, drained, sizeof drained), 1) << "nothing went into a FIFO";
    ::close(fd);
  }
}

// Temporaries that killed writes of the saved game and the tables left in the data
// folder are removed at the next start once a minute old; others are left alone.
TEST_F(Outputs, StaleTemporariesInTheDataFolderAreRemovedAtStart) {
  const auto plant = [&](const std::string& name, int ageSeconds) {
    testing_support::WriteText(Dir() / "game" / name, "part of a file");
    fs::last_write_time(Dir() / "game" / name,
                        fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
  };
  plant("SAVEGOLF.DAT.new-Ab12Cd", 3600);
  plant("topten2.dat.new-000111", 61 + 5);
  plant("SAVEGOLF.DAT.new-Fresh0", 5);
  plant("notes.txt.new-Ab12Cd", 3600);
  const Outcome run = Golf("");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> left = testing_support::FileNames(Dir() / "game");
  EXPECT_EQ(std::count(left.begin(), left.end(), "SAVEGOLF.DAT.new-Ab12Cd"), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), "topten2.dat.new-000111"), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), "SAVEGOLF.DAT.new-Fresh0"), 1);
  EXPECT_EQ(std::count(left.begin(), left.end(), "notes.txt.new-Ab12Cd"), 1);
}

// kill -9 in the middle of a recording: the recording's name holds nothing, and its
// temporary file holds every complete line typed until then.
TEST_F(Outputs, AKilledRecordingLeavesItsCompleteLinesInTheTemporaryFile) {
  std::string keys = "0 n\n0 1\n0 n\n0 1\n";
  for (int i = 0; i < 200; ++i) keys += "10000000 wait\n";  // many seconds headless
  testing_support::WriteText(Dir() / "long.txt", keys);
  const pid_t pid = apps_test::StartGolf(
      Dir(), {"--headless", "--dir", "game", "--input", "long.txt", "--record", "out/keys.rec"},
      Dir() / "errors.txt", {"XDG_DATA_HOME=" + (Dir() / "xdg").string()});
  ASSERT_GT(pid, 0);
  const auto growing = [&]() -> fs::path {
    for (const std::string& name : testing_support::FileNames(Dir() / "out")) {
      if (name.starts_with("keys.rec.new-")) return Dir() / "out" / name;
    }
    return {};
  };
  const auto lines = [](const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
  };
  for (int tries = 0; tries < 400 && (growing().empty() || lines(ReadText(growing())) < 7);
       ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid, SIGKILL);
  EXPECT_EQ(apps_test::WaitForGolf(pid), 128 + SIGKILL);

  EXPECT_FALSE(fs::exists(fs::symlink_status(Dir() / "out" / "keys.rec")));
  ASSERT_FALSE(growing().empty());
  const std::string kept = ReadText(growing());
  EXPECT_TRUE(kept.ends_with("\n")) << kept;
  EXPECT_TRUE(
      kept.starts_with("# keys typed into golf320; play back with --input\n"
                       "0 n\n0 1\n0 n\n0 1\n10000000 wait\n"))
      << kept;
  std::string error;
  EXPECT_TRUE(platform::ParseKeyScript(kept, error)) << error;
}

// 24 runs start at once on one fresh data folder, and share one WAV output: the
// first-use copies of the top-ten tables and the shared output never fail.
TEST_F(Outputs, TwentyFourRunsAtOnceOnOneFreshDataFolderNeverFail) {
  constexpr int kRuns = 24;
  constexpr int kRounds = 5;
  const fs::path bundled = fs::path(GOLF320_PATH).parent_path() / "course";
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const fs::path xdg = Dir() / ("xdg" + std::to_string(round));
    std::vector<pid_t> pids;
    for (int i = 0; i < kRuns; ++i) {
      pids.push_back(apps_test::StartGolf(
          Dir(),
          {"--headless", "--input", "keys.txt", "--wav", "out/shared.wav", "--state",
           "out/" + std::to_string(i) + ".json"},
          Dir() / ("errors" + std::to_string(i) + ".txt"), {"XDG_DATA_HOME=" + xdg.string()}));
    }
    for (int i = 0; i < kRuns; ++i) {
      EXPECT_EQ(apps_test::WaitForGolf(pids[static_cast<std::size_t>(i)]), 0) << i;
      EXPECT_EQ(ReadText(Dir() / ("errors" + std::to_string(i) + ".txt")), "") << i;
    }
    for (const char* table : {"topten1.dat", "topten2.dat", "topten3.dat", "topten4.dat"}) {
      EXPECT_EQ(ReadText(xdg / "golf320" / table), ReadText(bundled / table)) << table;
    }
    EXPECT_EQ(testing_support::FileNames(xdg / "golf320").size(), 4u) << "no temporary file left";
    EXPECT_EQ(testing_support::FileNames(Dir() / "out").size(), kRuns + 1u)
        << "no temporary file left";
    const std::string wav = ReadText(Dir() / "out" / "shared.wav");
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    const auto le32 = [&wav](std::size_t at) {
      std::uint32_t v = 0;
      for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(wav[at + i]);
      return v;
    };
    EXPECT_EQ(le32(40) + 44u, wav.size()) << "one run's whole file";
  }
}

}  // namespace apps_outputs_test
