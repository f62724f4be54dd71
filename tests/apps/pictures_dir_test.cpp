// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/pictures_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace apps_pictures_dir_test {

namespace fs = std::filesystem;

// Checks how the folder for pictures is found, first the reading of a user-dirs.dirs text on its
// own and then the choice between the possible places. The order tested is the environment's
// variable, the entry under the config home, the entry under .config, an existing Pictures folder
// in the home, and last the program's data folder. The environment is handed over as a plain
// struct, so cases set it without touching the process's own variables. Each choice case builds
// its folders in a temporary folder of its own.
struct EntryCase {
  const char* name;
  const char* userDirs;
  std::optional<fs::path> expected;  // with the home folder /home/ann
};

class PicturesEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PicturesEntry, ReadsTheLineAsTheShellWould) {
  EXPECT_EQ(apps::PicturesEntry(GetParam().userDirs, "/home/ann"), GetParam().expected);
}

// The last line for the variable decides even when it is unusable: a relative "Bilder" after
// "/old" yields nothing, not /old. $HOME counts only as a whole name, so $HOMEWORK/x is not read
// as the home folder followed by WORK/x. An entry whose quote is never closed is dropped.
const EntryCase kEntryCases[] = {
    {"HomeRelative",
     "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
     "XDG_PICTURES_DIR=\"$HOME/Pictures\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
     fs::path("/home/ann/Pictures")},
    {"Absolute", "XDG_PICTURES_DIR=\"/srv/photos\"\n", fs::path("/srv/photos")},
    {"BareWordAndIndent", "  XDG_PICTURES_DIR=/srv/photos  # mine\n", fs::path("/srv/photos")},
    {"EscapesAndSpaces", "XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Shots\"\r\n",
     fs::path("/home/ann/My \"Best\" Shots")},
    {"JustHome", "XDG_PICTURES_DIR=\"$HOME\"", fs::path("/home/ann")},
    {"LastLineWins", "XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
     fs::path("/home/ann/Bilder")},
    {"LastLineRelativeIsIgnored", "XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"Bilder\"\n",
     std::nullopt},
    {"CommentedOut", "#XDG_PICTURES_DIR=\"/srv/photos\"\n", std::nullopt},
    {"OtherVariableOfThatHome", "XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
    {"UnclosedQuote", "XDG_PICTURES_DIR=\"/srv/photos\n", std::nullopt},
    {"NoLine", "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", std::nullopt},
};
// The names from the table become test names, so they must be unique and hold letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Lines, PicturesEntry, ::testing::ValuesIn(kEntryCases),
                         [](const auto& test) { return std::string(test.param.name); });

// With an empty home, plain substitution would turn $HOME/Pictures into /Pictures, an absolute
// path at the root. The entry must give nothing instead, while one that does not use $HOME still
// works.
TEST(PicturesEntryWithoutHome, HomeRelativeNamesNothing) {
  EXPECT_EQ(apps::PicturesEntry("XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", ""), std::nullopt);
  EXPECT_EQ(apps::PicturesEntry("XDG_PICTURES_DIR=\"/srv/photos\"\n", ""), "/srv/photos");
}

// Folders of a machine, all under one temp folder `T`.
enum class Where : std::uint8_t { Variable, ConfigHomeEntry, DotConfigEntry, HomePictures, Data };

struct DirCase {
  const char* name;
  const char* xdgPicturesDir;  // "T" stands for the temp folder
  // Empty stands for a variable that is not set, here and in the field above.
  const char* xdgConfigHome;
  // Sets only the variable; the files below are written under T/home whatever it says.
  bool home;                   // HOME set to T/home
  const char* configHomeFile;  // user-dirs.dirs in T/config, when not null
  const char* dotConfigFile;   // user-dirs.dirs in T/home/.config, when not null
  bool homePictures;           // T/home/Pictures exists
  Where expected;
};

class PicturesDirectory : public ::testing::TestWithParam<DirCase> {};

// Replaces only a leading T: "T/variable" becomes the temp folder's path plus /variable. Empty and
// relative texts pass through unchanged, which the ignored-variable cases rely on, so a relative
// value in the table must not begin with a T.
std::string InTemp(const char* text, const fs::path& temp) {
  std::string s = text;
  if (s.starts_with("T")) s = temp.string() + s.substr(1);
  return s;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the text is on file
  // before the code under test reads it.
  std::ofstream(path, std::ios::binary) << text;
}

TEST_P(PicturesDirectory, TakesTheFirstPlaceThatApplies) {
  const DirCase& c = GetParam();
  testing_support::TempDir temp;
  const fs::path t = temp.path();
  apps::Environment env;
  env.xdgPicturesDir = InTemp(c.xdgPicturesDir, t);
  env.xdgConfigHome = InTemp(c.xdgConfigHome, t);
  if (c.home) env.home = (t / "home").string();
  // Written even when the config home variable does not point there, so a case can show that the
  // file is then left unread.
  if (c.configHomeFile) Write(t / "config" / "user-dirs.dirs", c.configHomeFile);
  if (c.dotConfigFile) Write(t / "home" / ".config" / "user-dirs.dirs", c.dotConfigFile);
  if (c.homePictures) fs::create_directories(t / "home" / "Pictures");
  // Neither this folder nor T/variable is created: both are expected as answers without existing,
  // unlike T/home/Pictures, which counts only when it is there.
  const fs::path data = t / "data" / "golf320";

  const fs::path expected = [&] {
    switch (c.expected) {
      case Where::Variable:
        return t / "variable";
      case Where::ConfigHomeEntry:
        // Must match the folder named in kConfigHomeFile, as the Shots folder below must match
        // kDotConfigFile.
        return fs::path("/srv/config-home");
      case Where::DotConfigEntry:
        return t / "home" / "Shots";
      case Where::HomePictures:
        return t / "home" / "Pictures";
      case Where::Data:
        break;
    }
    return data;
  }();
  EXPECT_EQ(apps::PicturesDirectory(env, data), expected);
}

// The two files name different folders, so the answer tells which of them was read.
constexpr const char* kConfigHomeFile = "XDG_PICTURES_DIR=\"/srv/config-home\"\n";
constexpr const char* kDotConfigFile = "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
// A readable file with no pictures entry, which must send the search on to the next place.
constexpr const char* kNoPictures = "XDG_MUSIC_DIR=\"$HOME/Music\"\n";

// Many rows also fill places further down the order, so a wrong precedence gives a different
// answer instead of passing by luck.
const DirCase kDirCases[] = {
    {"VariableFirst", "T/variable", "T/config", true, kConfigHomeFile, kDotConfigFile, true,
     Where::Variable},
    {"VariableMissingIsStillTaken", "T/variable", "", true, nullptr, nullptr, false,
     Where::Variable},
    {"RelativeVariableIgnored", "variable", "T/config", true, kConfigHomeFile, nullptr, true,
     Where::ConfigHomeEntry},
    {"ConfigHomeBeforeDotConfig", "", "T/config", true, kConfigHomeFile, kDotConfigFile, true,
     Where::ConfigHomeEntry},
    {"DotConfigWithoutConfigHome", "", "", true, kConfigHomeFile, kDotConfigFile, true,
     Where::DotConfigEntry},
    {"RelativeConfigHomeIgnored", "", "config", true, kConfigHomeFile, kDotConfigFile, true,
     Where::DotConfigEntry},
    {"FileWithoutEntry", "", "", true, nullptr, kNoPictures, true, Where::HomePictures},
    {"NoFileHomePictures", "", "", true, nullptr, nullptr, true, Where::HomePictures},
    {"NoPicturesFolderTheData", "", "", true, nullptr, kNoPictures, false, Where::Data},
    {"NoHomeTheData", "", "", false, nullptr, nullptr, false, Where::Data},
};
INSTANTIATE_TEST_SUITE_P(Places, PicturesDirectory, ::testing::ValuesIn(kDirCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Opening a FIFO to read normally waits for a writer, and none ever comes here, so a plain open
// would hang the test.
TEST(PicturesDirectoryFile, AFifoForUserDirsIsPassedOverWithoutWaiting) {
  testing_support::TempDir temp;
  apps::Environment env;
  env.home = (temp.path() / "home").string();
  fs::create_directories(temp.path() / "home" / ".config");
  // Asserted because without the FIFO the data folder would be the answer anyway and the test
  // would prove nothing.
  ASSERT_EQ(::mkfifo((temp.path() / "home" / ".config" / "user-dirs.dirs").c_str(), 0600), 0);
  EXPECT_EQ(apps::PicturesDirectory(env, temp.path() / "data"), temp.path() / "data");
}

}  // namespace apps_pictures_dir_test
