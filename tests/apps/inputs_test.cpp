// SPDX-License-Identifier: GPL-3.0-or-later
// What golf320 reads, and how it starts, given bad things: key files that are not
// files, course files that cannot be read, a relative XDG_DATA_HOME, no display.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/apps/golf_process.h"
#include "tests/game/fixture_course.h"
#include "tests/support/temp_dir.h"

namespace apps_inputs_test {

namespace fs = std::filesystem;
using apps_test::Outcome;
using apps_test::RunGolf;

class Inputs : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Game());
    game_test::WriteFixtureCourse(Game(), {0, 1});
  }
  const fs::path& Dir() const { return dir_.path(); }
  fs::path Game() const { return Dir() / "game"; }

  testing_support::TempDir dir_;
};

// A key file must be a regular file within its limit: a FIFO without a writer and
// an endless device are refused at once, before anything runs.
TEST_F(Inputs, AKeyFileThatIsNotAFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((Dir() / "fifo").c_str(), 0600), 0);
  {
    std::ofstream big(Dir() / "big.txt", std::ios::binary);
    big.seekp(64 * 1024 * 1024);
    big.put('\n');
  }
  struct Case {
    const char* input;
    const char* reason;
  };
  const Case cases[] = {
      {"/dev/zero", "cannot read /dev/zero: it is a character device, not a regular file"},
      {"/dev/urandom", "cannot read /dev/urandom: it is a character device, not a regular file"},
      {"fifo", "cannot read fifo: it is a FIFO, not a regular file"},
      {"game", "cannot read game: it is a directory, not a regular file"},
      {"big.txt", "cannot read big.txt: it is larger than 64 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Outcome run =
        RunGolf(Dir(), std::string("--headless --dir game --state s.json --input ") + c.input);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, std::string("golf320: ") + c.reason + "\n");
    EXPECT_FALSE(fs::exists(Dir() / "s.json"));
  }
}

// Ways to have no usable first hole: the round ends at once, as when the file is
// missing, and once back in text mode the program says which file and why.
TEST_F(Inputs, AnUnreadableHoleFileIsNamedWithItsReason) {
  const fs::path hole = Game() / "HOLE01.DAT";
  struct Case {
    const char* name;
    void (*plant)(const fs::path& file);
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f); },
       "it is a directory, not a regular file"},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       "it is a character device, not a regular file"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "it is a FIFO, not a regular file"},
      {"a dangling link", [](const fs::path& f) { fs::create_symlink("gone", f); },
       "No such file or directory"},
      {"a link loop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
       "Too many levels of symbolic links"},
      {"a file over 1 MiB",
       [](const fs::path& f) { testing_support::WriteText(f, std::string(1024 * 1024 + 1, 'x')); },
       "it is larger than 1 MiB"},
      {"a 4 GiB sparse file",
       [](const fs::path& f) {
         std::ofstream sparse(f, std::ios::binary);
         sparse.seekp((std::streamoff{1} << 32) - 1);
         sparse.put('\0');
       },
       "it is larger than 1 MiB"},
      {"no course at all", [](const fs::path& f) { fs::remove(f.parent_path() / "HOLE00.DAT"); },
       "No such file or directory"},
  };
  testing_support::WriteText(Dir() / "keys.txt", "0 n\n0 1\n0 n\n0 1\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(hole);
    c.plant(hole);
    const Outcome run = RunGolf(Dir(), "--headless --dir game --input keys.txt --state s.json");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "golf320: cannot read " + hole.string() + ": " + c.reason + "\n");
    EXPECT_NE(testing_support::ReadText(Dir() / "s.json").find("\"VideoMode\": 2,"),
              std::string::npos)
        << "back in text mode";
  }
}

TEST_F(Inputs, ARelativeXdgDataHomeIsIgnoredAndTheMessageSaysSo) {
  struct Case {
    const char* env;
    int exitCode;
    const char* errors;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME=rel; unset HOME;", 1,
       "golf320: cannot tell where to keep the saved game: XDG_DATA_HOME ('rel') is not an "
       "absolute path, so it is ignored, and HOME is not set\n"},
      {"unset XDG_DATA_HOME HOME;", 1,
       "golf320: cannot tell where to keep the saved game: neither XDG_DATA_HOME nor HOME is "
       "set\n"},
      {"XDG_DATA_HOME=rel; HOME=$PWD/home;", 0, ""},
      // A relative HOME is ignored as a relative XDG_DATA_HOME is: nothing is kept
      // under the folder the program happened to start in.
      {"unset XDG_DATA_HOME; HOME=home;", 1,
       "golf320: cannot tell where to keep the saved game: HOME ('home') is not an absolute "
       "path, so it is ignored, and XDG_DATA_HOME is not set\n"},
      {"XDG_DATA_HOME=rel; HOME=home;", 1,
       "golf320: cannot tell where to keep the saved game: XDG_DATA_HOME ('rel') and HOME "
       "('home') are not absolute paths, so they are ignored\n"},
  };
  testing_support::WriteText(Dir() / "keys.txt", "0 esc\n");
  fs::create_directories(Dir() / "cwd");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    // Without --dir, from a folder without a course: the bundled course, and the
    // data folder from the environment.
    const Outcome run = RunGolf(Dir(), "--headless --input ../keys.txt",
                                std::string(c.env) + " export XDG_DATA_HOME HOME; cd cwd;");
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.errors, c.errors);
  }
  EXPECT_TRUE(fs::exists(Dir() / "home" / ".local" / "share" / "golf320" / "topten1.dat"));
  EXPECT_FALSE(fs::exists(Dir() / "cwd" / "rel")) << "nothing made under the relative path";
  EXPECT_FALSE(fs::exists(Dir() / "cwd" / "home")) << "nothing made under the relative home";
}

// What stands at --dir when it is no folder is said as it is: a FIFO, a name past
// the host's limit, a missing folder.
TEST_F(Inputs, ADirThatIsNoFolderIsSaidAsWhatItIs) {
  testing_support::WriteText(Dir() / "keys.txt", "0 esc\n");
  ASSERT_EQ(::mkfifo((Dir() / "fifo").c_str(), 0600), 0);
  std::string deep = "d";
  while (deep.size() < 5000) deep += "/" + std::string(200, 'd');
  struct Case {
    std::string dir;
    std::string reason;
  };
  const Case cases[] = {
      {"fifo", "fifo: it is a FIFO, not a directory"},
      {"keys.txt", "keys.txt: it is a regular file, not a directory"},
      {"nowhere", "nowhere: No such file or directory"},
      {deep, "File name too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const Outcome run = RunGolf(Dir(), "--headless --input keys.txt --dir " + c.dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.starts_with("golf320: --dir ")) << run.errors;
    EXPECT_TRUE(run.errors.ends_with(c.reason + "\n")) << run.errors;
    EXPECT_LT(run.errors.size(), 300u);
  }
}

// File names in messages have their control bytes escaped and a long one is
// shortened, so a name cannot retitle or clear the terminal it is reported on, nor
// flood it: a folder named with escape sequences, missing and present (where the
// course files it lacks are named), and one of 20,000 sequences.
TEST_F(Inputs, FileNamesInMessagesAreEscapedAndShortened) {
  testing_support::WriteText(Dir() / "keys.txt", "0 esc\n");
  const std::string hostile = "esc\x1b]0;owned\a\x1b[2Jdir";
  std::string flood;
  for (int i = 0; i < 20000; ++i) flood += "\x1b[2J";
  struct Case {
    const char* name;
    std::string dir;
    bool made;
    std::string shown;
  };
  const Case cases[] = {
      {"missing", hostile, false, "esc\\x1b]0;owned\\x07\\x1b[2Jdir"},
      {"present", hostile, true, "esc\\x1b]0;owned\\x07\\x1b[2Jdir/HOLE00.DAT"},
      {"20,000 sequences", flood, false, "\\x1b[2J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.made) fs::create_directory(Dir() / c.dir);
    const pid_t pid =
        apps_test::StartGolf(Dir(), {"--headless", "--input", "keys.txt", "--dir", c.dir},
                             Dir() / "errors.txt", {"XDG_DATA_HOME=" + (Dir() / "xdg").string()});
    ASSERT_GT(pid, 0);
    apps_test::WaitForGolf(pid);
    const std::string errors = testing_support::ReadText(Dir() / "errors.txt");
    EXPECT_NE(errors, "");
    EXPECT_LT(errors.size(), 400u) << "shortened";
    EXPECT_NE(errors.find(c.shown), std::string::npos) << errors;
    for (const char byte : errors) {
      const auto code = static_cast<unsigned char>(byte);
      EXPECT_TRUE(byte == '\n' || (code >= 0x20 && code < 0x7F)) << "byte " << int(code);
    }
  }
}

// Without --headless and without a display, SDL's invisible drivers are not taken
// unless SDL_VIDEODRIVER names them: the program says so and exits 1.
TEST_F(Inputs, NoDisplayIsAnErrorUnlessAnInvisibleDriverIsAskedFor) {
  testing_support::WriteText(Dir() / "keys.txt", "0 esc\n");
  const Outcome refused = RunGolf(Dir(), "--dir game --input keys.txt");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.errors.find("golf320: cannot open a window: "), std::string::npos)
      << refused.errors;
  EXPECT_NE(refused.errors.find("--headless runs without a window"), std::string::npos)
      << refused.errors;

  // (Under the leak checker: what the libraries SDL loads and unloads keep from
  // their start is not ours; the window test checks the window back end's own.)
  const Outcome asked = RunGolf(Dir(), "--dir game --input keys.txt --speed 100 --state s.json",
                                "export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                                "ASAN_OPTIONS=detect_leaks=0;");
  EXPECT_EQ(asked.exitCode, 0) << asked.errors;
  EXPECT_NE(testing_support::ReadText(Dir() / "s.json").find("\"VideoMode\": 2,"),
            std::string::npos);
}

}  // namespace apps_inputs_test
