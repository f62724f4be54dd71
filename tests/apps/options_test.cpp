// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/program_manual.h"

namespace apps_options_test {

using apps::Options;
using apps::ParseOptions;

// Runs the option parser over command lines and settings texts and checks either the Options that
// come out or the wording of the error. Expected values are built from a default Options with just
// the differing fields set, so the tables also pin the defaults. Settings cases go through two
// steps in a fixed order: the file's text is read first, and its options then become the base that
// the command line changes. The closing tests write settings out and read them back, and feed in a
// very long run of bad lines.
struct ValidCase {
  std::vector<std::string> args;
  Options expected;
};

// Takes a plain function pointer, which a lambda converts to only when it captures nothing, so a
// row has to spell out its values as constants. The Options starts at its defaults and is returned
// by value, so rows share no state.
Options With(void (*set)(Options&)) {
  Options options;
  set(options);
  return options;
}

// Rows that expect Options{} fix the defaults as well as the parsing. Asking for pc after amber
// must give back the default, and --scaling=smooth may change nothing but the volume beside it, so
// changing a default in Options means changing rows here too.
TEST(Options, ValidCommandLines) {
  const ValidCase cases[] = {
      {{}, Options{}},
      {{"--headless", "--input", "k.txt", "--screenshot", "s.png", "--state", "s.json"},
       With([](Options& o) {
         o.headless = true;
         o.input = "k.txt";
         o.screenshot = "s.png";
         o.state = "s.json";
       })},
      {{"--dump-map=map.bin", "--wav", "out.wav", "--dir", "/tmp"}, With([](Options& o) {
         // This row mixes the two spellings of a value: --dump-map=map.bin carries it after an
         // equals sign, while --wav and --dir take the next argument.
         o.dumpMap = "map.bin";
         o.wav = "out.wav";
         o.dir = "/tmp";
       })},
      {{"--scale", "3", "--fullscreen", "--speed", "2.5", "--record", "r.txt"},
       With([](Options& o) {
         o.scale = 3;
         o.fullscreen = true;
         o.speed = 2.5;
         o.record = "r.txt";
       })},
      {{"--speed", "0.5"}, With([](Options& o) { o.speed = 0.5; })},
      {{"--speed", "12"}, With([](Options& o) { o.speed = 12.0; })},
      {{"--speed", ".25"}, With([](Options& o) { o.speed = 0.25; })},
      {{"--scale=16", "--speed=0.01"}, With([](Options& o) {
         // Both values sit on the edge of their range and must be accepted: scale runs from 1 to
         // 16 and speed from 0.01 to 100. The error table tries 17 for scale, just past the edge.
         o.scale = 16;
         o.speed = 0.01;
       })},
      // A later option overrides an earlier one.
      {{"--scale", "2", "--scale", "4"}, With([](Options& o) { o.scale = 4; })},
      {{"--help"}, With([](Options& o) { o.help = true; })},
      {{"-h"}, With([](Options& o) { o.help = true; })},
      {{"--version"}, With([](Options& o) { o.version = true; })},
      {{"--manual"}, With([](Options& o) { o.manual = true; })},
      // The window's settings, each with its way back to the default.
      {{"--volume", "40", "--mute", "--scaling", "integer", "--no-pause-in-background"},
       With([](Options& o) {
         o.volumePercent = 40;
         o.mute = true;
         o.scaling = host::ScalingMode::Integer;
         // This switch is on by default, so it is the negated form that changes something. The
         // last row turns it off and on again and must end at Options{}.
         o.pauseInBackground = false;
       })},
      {{"--volume=0", "--scaling=smooth"}, With([](Options& o) { o.volumePercent = 0; })},
      {{"--colours", "deutan"}, With([](Options& o) { o.colours = host::ColourMode::Deutan; })},
      {{"--colours=amber", "--colours", "pc"}, Options{}},
      {{"--mute", "--no-mute", "--fullscreen", "--no-fullscreen", "--no-pause-in-background",
        "--pause-in-background"},
       Options{}},
  };
  for (const ValidCase& c : cases) {
    // The joined arguments label a failure, since the loop alone would not tell which row broke.
    // For the first row, which has no arguments, the label is empty.
    std::string joined;
    for (const std::string& a : c.args) joined += a + ' ';
    const apps::ParsedOptions parsed = ParseOptions(c.args);
    // This has to be an ASSERT because the next line dereferences the optional, which is undefined
    // when it is empty. A failure here ends the test, so later rows are not tried.
    ASSERT_TRUE(parsed.options.has_value()) << joined << ": " << parsed.error;
    EXPECT_EQ(*parsed.options, c.expected) << joined;
  }
}

struct ErrorCase {
  // Must hold at least one argument, because the loop prints args[0] in its messages.
  std::vector<std::string> args;
  // Matched as a substring: a row that gives just "--scale" asks that the option be mentioned,
  // while a longer text pins the wording.
  std::string errorNames;  // the error names the problem
};

// An argument that looks like an option is not taken as a value, so --input followed by --headless
// is a missing value. The no- prefix works only for switches that define it, hence --no-headless
// is unknown, and colour names are matched with their case. In the last row the argument has 202
// characters: the two dashes and 58 of the x's are echoed, 60 in all, followed by three dots.
TEST(Options, BadCommandLinesNameTheProblem) {
  const ErrorCase cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-x"}, "unknown option '-x'"},
      {{"course"}, "unexpected argument 'course'"},
      {{"--input"}, "'--input' needs a value"},
      {{"--input", "--headless"}, "'--input' needs a value"},
      {{"--state="}, "'--state' needs a value"},
      {{"--headless=yes"}, "'--headless' takes no value"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "17"}, "--scale"},
      {{"--scale", "2x"}, "'2x'"},
      {{"--scale", "1.5"}, "'1.5'"},
      {{"--speed", "0"}, "--speed"},
      {{"--speed", "-1"}, "--speed"},
      {{"--speed", "fast"}, "'fast'"},
      {{"--speed", "nan"}, "--speed"},
      {{"--speed", "1000"}, "--speed"},
      // Decimal numbers only, as for --scale.
      {{"--speed", " 1"}, "' 1'"},
      {{"--speed", "0x10"}, "'0x10'"},
      {{"--speed", "1e1"}, "'1e1'"},
      {{"--speed", "+2"}, "'+2'"},
      {{"--speed", "1.2.3"}, "'1.2.3'"},
      {{"--speed", "inf"}, "'inf'"},
      {{"--speed", "."}, "'.'"},
      {{"--volume", "101"}, "--volume wants a whole number from 0 to 100, not '101'"},
      {{"--volume", "-5"}, "--volume"},
      {{"--scaling", "sharp"}, "--scaling wants smooth or integer, not 'sharp'"},
      {{"--colours", "Green"},
       "--colours wants pc, deutan, protan, tritan, green, amber or white, not 'Green'"},
      {{"--colours"}, "'--colours' needs a value"},
      {{"--mute=yes"}, "'--mute' takes no value"},
      {{"--no-headless"}, "unknown option '--no-headless'"},
      {{"--no-scale", "2"}, "unknown option '--no-scale'"},
      {{"-help"}, "unknown option '-help'"},
      // What is echoed is cut short, its control bytes escaped.
      {{"--speed", "\x1b[2J"}, "'\\x1b[2J'"},
      {{"--" + std::string(200, 'x')}, "unknown option '--" + std::string(58, 'x') + "...'"},
  };
  for (const ErrorCase& c : cases) {
    const apps::ParsedOptions parsed = ParseOptions(c.args);
    // EXPECT is enough here, as nothing below reads the options, and so one run reports every
    // failing row.
    EXPECT_FALSE(parsed.options.has_value()) << c.args[0];
    EXPECT_NE(parsed.error.find(c.errorNames), std::string::npos)
        << c.args[0] << ": " << parsed.error;
    // The message must stay on one line whatever the argument contained.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line: " << parsed.error;
  }
}

// The names are a hand-kept list, not taken from the parser, so a new option has to be added here
// for its help text to be checked.
TEST(Options, HelpListsEveryOption) {
  const std::string help = apps::HelpText({"golf320", "", "", 320, 240});
  for (const char* name :
       {"--headless", "--input",  "--record", "--screenshot", "--state",   "--dump-map",
        "--wav",      "--dir",    "--scale",  "--fullscreen", "--speed",   "--help",
        "--version",  "--volume", "--mute",   "--no-mute",    "--scaling", "--pause-in-background",
        "-h",         "--manual", "--colours"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
}

struct SettingsCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and made of
  // letters and digits.
  const char* name;
  std::string text;
  std::vector<std::string> args;  // the command line over the file
  // The result after both steps: defaults, then the file, then the command line.
  Options expected;
  std::vector<std::string> problems;  // each names its line and what is wrong
};

class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, FileThenCommandLine) {
  const SettingsCase& c = GetParam();
  const apps::SettingsRead read = apps::ReadSettings(c.text);
  // Passing the file's options as the base is what lets the command line win: options it does not
  // name keep the file's value.
  const apps::ParsedOptions parsed = ParseOptions(c.args, read.options);
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  EXPECT_EQ(*parsed.options, c.expected);
  // Sizes are asserted equal first, because the loop indexes both lists with the same i.
  ASSERT_EQ(read.problems.size(), c.problems.size());
  for (std::size_t i = 0; i < c.problems.size(); ++i) {
    EXPECT_EQ(read.problems[i], c.problems[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, Settings,
    ::testing::Values(SettingsCase{"Empty", "", {}, Options{}, {}},
                      SettingsCase{"EveryKey",
                                   "# kept between runs\n"
                                   "scale = 3\n"
                                   "fullscreen = yes\n"
                                   "speed = 1.5\n"
                                   "volume = 70\n"
                                   "mute = on\n"
                                   "scaling = integer\n"
                                   "pause-in-background = false\n"
                                   "colours = tritan\n",
                                   {},
                                   With([](Options& o) {
                                     // Together the rows show several spellings of a switch being
                                     // accepted: yes, on and false here, and NO in capitals in the
                                     // next row.
                                     o.colours = host::ColourMode::Tritan;
                                     o.scale = 3;
                                     o.fullscreen = true;
                                     o.speed = 1.5;
                                     o.volumePercent = 70;
                                     o.mute = true;
                                     o.scaling = host::ScalingMode::Integer;
                                     o.pauseInBackground = false;
                                   }),
                                   {}},
                      SettingsCase{"BlanksCommentsAndCarriageReturns",
                                   "; a comment\r\n\r\n   scale=2   \r\n\tmute\t=\tNO\r\n",
                                   {},
                                   With([](Options& o) { o.scale = 2; }),
                                   {}},
                      SettingsCase{"TheLastLineOfAKeyWins",
                                   "scale = 2\nscale = 5\n",
                                   {},
                                   With([](Options& o) { o.scale = 5; }),
                                   {}},
                      SettingsCase{"UnknownKeysAndCommandLineOptionsArePassedOver",
                                   "colour = green\ninput = keys.txt\nvolume = 50\n",
                                   {},
                                   With([](Options& o) { o.volumePercent = 50; }),
                                   {"line 1: unknown key 'colour'", "line 2: unknown key 'input'"}},
                      SettingsCase{
                          "BadValuesArePassedOver",
                          "scale = 17\nspeed = fast\nmute = maybe\nscaling = sharp\nvolume = 80\n"
                          "colours = blue\n",
                          {},
                          With([](Options& o) { o.volumePercent = 80; }),
                          {"line 1: scale wants a whole number from 1 to 16, not '17'",
                           "line 2: speed wants a decimal number from 0.01 to 100, not 'fast'",
                           "line 3: mute wants yes or no, not 'maybe'",
                           "line 4: scaling wants smooth or integer, not 'sharp'",
                           "line 6: colours wants pc, deutan, protan, tritan, green, amber or "
                           "white, not 'blue'"}},
                      SettingsCase{"LinesThatAreNoSetting",
                                   "[golf320]\nfullscreen\n",
                                   {},
                                   Options{},
                                   {"line 1: '[golf320]' is not a setting (key = value)",
                                    "line 2: 'fullscreen' is not a setting (key = value)"}},
                      SettingsCase{"ControlBytesAreShownEscaped",
                                   "\x1b[2J = 1\n",
                                   {},
                                   Options{},
                                   {"line 1: unknown key '\\x1b[2J'"}},
                      SettingsCase{"TheCommandLineWins",
                                   "scale = 3\nfullscreen = yes\nmute = yes\nspeed = 2\n",
                                   {"--scale", "2", "--no-fullscreen", "--no-mute"},
                                   With([](Options& o) {
                                     // The command line's 2 replaces the file's 3. Fullscreen and
                                     // mute, both yes in the file, are switched off again and so
                                     // are back at their defaults, which is why they are not set
                                     // here.
                                     o.scale = 2;
                                     // Only the file sets the speed, so its 2 survives the command
                                     // line.
                                     o.speed = 2.0;
                                   }),
                                   {}}),
    [](const auto& tp) { return std::string(tp.param.name); });

// What the window writes back reads back as the same setting.
TEST(Options, SettingValuesReadBack) {
  // A field left at its default would prove nothing, since it would read back equal even if its
  // key were never written. A new setting therefore needs a changed value here.
  Options changed = With([](Options& o) {
    o.scale = 4;
    o.fullscreen = true;
    o.speed = 0.75;
    o.volumePercent = 30;
    o.mute = true;
    o.scaling = host::ScalingMode::Integer;
    o.pauseInBackground = false;
    o.colours = host::ColourMode::White;
  });
  std::string text;
  // Builds the text from the program's own key list, in the same key = value form the reader
  // takes.
  for (const std::string& key : apps::SettingKeys()) {
    text += key + " = " + apps::SettingValue(key, changed) + "\n";
  }
  const apps::SettingsRead read = apps::ReadSettings(text);
  // A key that is listed but unknown to the reader, or a value written in a form it refuses, shows
  // up as a problem here.
  EXPECT_TRUE(read.problems.empty()) << text;
  // Catches the opposite slip: a field changed above whose key is not listed would come back as
  // the default.
  EXPECT_EQ(read.options, changed) << text;
}

// A settings file of thousands of bad lines is said in a few: the first twenty are
// named, the rest counted.
TEST(SettingsFile, ThousandsOfBadLinesAreNamedTwentyAndCounted) {
  std::string text = "volume = 40\n";
  for (int i = 0; i < 32000; ++i) text += "colour = green\n";
  const apps::SettingsRead read = apps::ReadSettings(text);
  // Asserted before front() and back(), which are undefined on an empty list.
  ASSERT_EQ(read.problems.size(), apps::kMaxSettingsProblems);
  EXPECT_EQ(read.problems.front(), "line 2: unknown key 'colour'");
  EXPECT_EQ(read.problems.back(), "line 21: unknown key 'colour'");
  // With twenty named, 31,980 are left to be counted.
  EXPECT_EQ(read.moreProblems, 32000u - apps::kMaxSettingsProblems);
  EXPECT_EQ(read.options.volumePercent, 40) << "the good line is still taken";
}

}  // namespace apps_options_test
