// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/data_dirs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace apps_data_dirs_test {

namespace fs = std::filesystem;
using apps::ChooseDirectories;
using apps::Environment;

// Checks which folders are chosen for the course and for the player's data. Machine lays out a
// current directory and a program folder under a temp folder, using Touch to plant files, and puts
// their paths in an Environment. Each ChooseDirectories test builds its own Machine, alters it,
// and then checks either the chosen paths or the exit code and error text. The UserDataDirectory
// test needs no Machine, since it compares paths only.
void Touch(const fs::path& path, const std::string& contents = "x") {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the contents can be read back
  // straight after. A file already there is replaced, not added to.
  std::ofstream(path, std::ios::binary) << contents;
}

// A machine of temp folders: a current directory, the program's folder with its
// bundled course, and a home.
struct Machine {
  // Declared before env because the constructor builds env's paths from it.
  testing_support::TempDir root;
  Environment env;
  Machine() {
    env.currentDirectory = root.path() / "cwd";
    env.executableDirectory = root.path() / "build";
    // The home folder is only named here, not made, so a test can tell whether the call created
    // anything in it.
    env.home = (root.path() / "home").string();
    fs::create_directories(env.currentDirectory);
    Touch(env.executableDirectory / "course" / "HOLE01.DAT", "bundled");
    // Each table has its own text, so a copy shows which one it came from. There is no table 2,
    // which the first-use test relies on.
    Touch(env.executableDirectory / "course" / "topten1.dat", "bundled table 1");
    Touch(env.executableDirectory / "course" / "topten3.dat", "bundled table 3");
  }
  fs::path Bundled() const { return env.executableDirectory / "course"; }
  fs::path HomeData() const { return fs::path(env.home) / ".local" / "share" / "golf320"; }
};

TEST(UserDataDirectory, FollowsXdgDataHomeWhenAbsolute) {
  struct Case {
    std::string xdg, home;
    // std::nullopt when neither variable gives an absolute path.
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/ann", fs::path("/data/xdg/golf320")},
      {"", "/home/ann", fs::path("/home/ann/.local/share/golf320")},
      // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
      {"relative/xdg", "/home/ann", fs::path("/home/ann/.local/share/golf320")},
      // And a relative HOME is ignored too.
      {"", "home/ann", std::nullopt},
      {"/data/xdg", "home/ann", fs::path("/data/xdg/golf320")},
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) {
    Environment env;
    env.xdgDataHome = c.xdg;
    env.home = c.home;
    EXPECT_EQ(apps::UserDataDirectory(env, "golf320"), c.expected) << c.xdg << " " << c.home;
  }
}

TEST(ChooseDirectories, DirOptionHoldsEverything) {
  Machine m;
  const fs::path dir = m.root.path() / "game";
  fs::create_directories(dir);
  // The folder is empty and a bundled course exists, so this shows that a named folder is taken
  // without a search for HOLE01.DAT.
  const apps::DirectoryChoice choice = ChooseDirectories(dir.string(), "golf320", m.env);
  ASSERT_TRUE(choice.dirs) << choice.error;
  EXPECT_EQ(choice.dirs->course, dir);
  EXPECT_EQ(choice.dirs->data, dir);
  EXPECT_FALSE(fs::exists(m.HomeData())) << "nothing is made in the home folder";
}

TEST(ChooseDirectories, MissingDirIsBadInput) {
  Machine m;
  Touch(m.root.path() / "plainfile");
  // One path does not exist and the other is a regular file; both must be refused alike.
  for (const fs::path& bad : {m.root.path() / "nowhere", m.root.path() / "plainfile"}) {
    const apps::DirectoryChoice choice = ChooseDirectories(bad.string(), "golf320", m.env);
    EXPECT_FALSE(choice.dirs);
    // A bad --dir gives 2, while the failures further down, where no folder was named, give 1.
    EXPECT_EQ(choice.exitCode, 2);
    EXPECT_NE(choice.error.find(bad.string()), std::string::npos) << choice.error;
  }
}

TEST(ChooseDirectories, CurrentDirectoryCourseComesBeforeTheBundledOne) {
  Machine m;
  Touch(m.env.currentDirectory / "hole01.dat", "own course");  // any case, as DOS matched
  const apps::DirectoryChoice choice = ChooseDirectories("", "golf320", m.env);
  ASSERT_TRUE(choice.dirs) << choice.error;
  EXPECT_EQ(choice.dirs->course, m.env.currentDirectory);
  // Only the course comes from the current directory; the data still goes under the home folder.
  EXPECT_EQ(choice.dirs->data, m.HomeData());
}

TEST(ChooseDirectories, BundledCourseWhenTheCurrentDirectoryHasNone) {
  Machine m;
  Touch(m.env.currentDirectory / "HOLE02.DAT");  // not the first hole: not a course
  const apps::DirectoryChoice choice = ChooseDirectories("", "golf320", m.env);
  ASSERT_TRUE(choice.dirs) << choice.error;
  EXPECT_EQ(choice.dirs->course, m.Bundled());
  EXPECT_EQ(choice.dirs->data, m.HomeData());
}

TEST(ChooseDirectories, NoCourseAnywhereIsAnError) {
  Machine m;
  // The current directory starts out empty, so removing the bundled folder leaves no course in
  // either place.
  fs::remove_all(m.Bundled());
  const apps::DirectoryChoice choice = ChooseDirectories("", "golf320", m.env);
  EXPECT_FALSE(choice.dirs);
  EXPECT_EQ(choice.exitCode, 1);
  EXPECT_NE(choice.error.find("no course"), std::string::npos) << choice.error;
}

TEST(ChooseDirectories, DataFolderMadeOnFirstUseWithTheCoursesTopTenTables) {
  Machine m;
  // Neither "xdg" nor "deeper" exists yet, so the call has to make the whole chain of folders.
  m.env.xdgDataHome = (m.root.path() / "xdg" / "deeper").string();
  const fs::path data = fs::path(m.env.xdgDataHome) / "golf320";
  const apps::DirectoryChoice first = ChooseDirectories("", "golf320", m.env);
  ASSERT_TRUE(first.dirs) << first.error;
  EXPECT_EQ(first.dirs->data, data);
  EXPECT_EQ(testing_support::ReadText(data / "topten1.dat"), "bundled table 1");
  EXPECT_EQ(testing_support::ReadText(data / "topten3.dat"), "bundled table 3");
  EXPECT_FALSE(fs::exists(data / "topten2.dat")) << "the course has no table 2 to copy";
  EXPECT_FALSE(fs::exists(data / "HOLE01.DAT")) << "the course itself stays where it is";

  // A table the player already has keeps its scores; a lost one comes back.
  Touch(data / "topten1.dat", "the player's scores");
  // With table 1 changed and table 3 gone, the second call must decide for each table separately:
  // keep the first, copy the third again.
  fs::remove(data / "topten3.dat");
  const apps::DirectoryChoice second = ChooseDirectories("", "golf320", m.env);
  ASSERT_TRUE(second.dirs) << second.error;
  EXPECT_EQ(testing_support::ReadText(data / "topten1.dat"), "the player's scores");
  EXPECT_EQ(testing_support::ReadText(data / "topten3.dat"), "bundled table 3");
  // No file under a temporary name may be left beside the finished copy.
  EXPECT_FALSE(fs::exists(data / "topten3.dat.new"));
}

TEST(ChooseDirectories, DataFolderThatCannotBeMadeIsAnError) {
  Machine m;
  Touch(m.root.path() / "blocker");
  // The path is absolute, so it is not ignored in favour of HOME. Making a folder beneath a
  // regular file fails whatever the user's permissions, so the test holds for root too.
  m.env.xdgDataHome = (m.root.path() / "blocker").string();  // a file where the folder goes
  const apps::DirectoryChoice choice = ChooseDirectories("", "golf320", m.env);
  EXPECT_FALSE(choice.dirs);
  EXPECT_EQ(choice.exitCode, 1);
  EXPECT_NE(choice.error.find("data folder"), std::string::npos) << choice.error;
}

}  // namespace apps_data_dirs_test
