// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace apps_settings_file_test {

namespace fs = std::filesystem;

// Settings pass through separate steps: SettingsPath picks the file from the environment,
// WithSettings turns old text and changes into new text, and ReadSettingsFile and
// WriteSettingsFile move whole texts from and to disk. The first two are checked on plain values;
// the last test works in a temp folder, where the stages follow on from each other at one path.
TEST(SettingsFile, WhereItLives) {
  struct Case {
    std::string xdgConfigHome, home;
    std::optional<fs::path> path;
  };
  // An absolute XDG_CONFIG_HOME wins, then .config under HOME; a relative HOME is refused as well,
  // which leaves no path at all.
  const Case cases[] = {
      {"/home/ann/.cfg", "/home/ann", fs::path("/home/ann/.cfg/golf320/settings.ini")},
      {"", "/home/ann", fs::path("/home/ann/.config/golf320/settings.ini")},
      // A relative XDG_CONFIG_HOME is ignored, as the base directory rules say.
      {"relative/cfg", "/home/ann", fs::path("/home/ann/.config/golf320/settings.ini")},
      {"", "home/ann", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) {
    apps::Environment env;
    env.xdgConfigHome = c.xdgConfigHome;
    env.home = c.home;
    EXPECT_EQ(apps::SettingsPath(env, "golf320"), c.path) << c.xdgConfigHome << " " << c.home;
  }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores; written is the whole expected text, so a lost or moved line fails too.
struct RewriteCase {
  const char* name;
  std::string text;
  apps::SettingChanges changes;
  std::string written;
};

class SettingsRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SettingsRewrite, OnlyTheChangedKeysLinesChange) {
  EXPECT_EQ(apps::WithSettings(GetParam().text, GetParam().changes, "golf320"), GetParam().written);
}

// Spacing is loose on reading and fixed on writing: "  scale=3  " becomes "scale = 4". Of two
// scale lines the later one changes, as changing the first would leave 3 in force. An unterminated
// "speed = 2" gets its newline before a key is added, or the two would join.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, SettingsRewrite,
    ::testing::Values(
        RewriteCase{"ANewFileSaysWhatItIs",
                    "",
                    {{"scale", "4"}, {"mute", "yes"}},
                    "# Settings of golf320 (see golf320(6)); the command line overrides them.\n"
                    "scale = 4\nmute = yes\n"},
        RewriteCase{"CommentsAndOtherLinesStay",
                    "# mine\nspeed = 2\n  scale=3  \ncolour = green\nvolume = loud\n",
                    {{"scale", "4"}},
                    "# mine\nspeed = 2\nscale = 4\ncolour = green\nvolume = loud\n"},
        RewriteCase{"TheLastLineOfAKeyIsTheOneThatCounts",
                    "scale = 2\n# scale = 9\nscale = 3\n",
                    {{"scale", "5"}},
                    "scale = 2\n# scale = 9\nscale = 5\n"},
        RewriteCase{"AKeyWithoutALineGetsOneAtTheEnd",
                    "speed = 2",
                    {{"volume", "60"}},
                    "speed = 2\nvolume = 60\n"},
        RewriteCase{
            "ALineInErrorIsRewrittenToo", "volume = loud\n", {{"volume", "70"}}, "volume = 70\n"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(SettingsFile, WrittenWholeIntoANewFolderAndThroughALink) {
  testing_support::TempDir dir;
  const fs::path path = dir.path() / "config" / "golf320" / "settings.ini";
  std::string text, error;
  ASSERT_TRUE(apps::ReadSettingsFile(path, text, error)) << "no file is no settings";
  EXPECT_TRUE(text.empty());
  // The config and golf320 folders do not exist yet; writing makes them.
  ASSERT_TRUE(apps::WriteSettingsFile(path, "scale = 4\n", error)) << error;
  ASSERT_TRUE(apps::ReadSettingsFile(path, text, error)) << error;
  EXPECT_EQ(text, "scale = 4\n");

  // A settings file kept elsewhere and linked in stays linked.
  const fs::path kept = dir.path() / "dotfiles" / "settings.ini";
  fs::create_directories(kept.parent_path());
  { std::ofstream(kept) << "scale = 2\n"; }
  fs::remove(path);
  fs::create_symlink(kept, path);
  // Renaming a new file onto the link itself would replace it with a plain file, so the text has
  // to land in the link's target.
  ASSERT_TRUE(apps::WriteSettingsFile(path, "scale = 5\n", error)) << error;
  EXPECT_TRUE(fs::is_symlink(path));
  ASSERT_TRUE(apps::ReadSettingsFile(kept, text, error)) << error;
  EXPECT_EQ(text, "scale = 5\n");

  // A folder where the file should be cannot be read, and says so.
  fs::remove(path);
  fs::create_directory(path);
  // Only a missing file reads as empty text with success.
  EXPECT_FALSE(apps::ReadSettingsFile(path, text, error));
  EXPECT_NE(error.find("settings.ini"), std::string::npos) << error;
}

}  // namespace apps_settings_file_test
