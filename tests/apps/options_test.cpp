#include "apps/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apps::Options;
using apps::ParseOptions;

struct ValidCase {
  std::vector<std::string> args;
  Options expected;
};

Options With(void (*set)(Options&)) {
  Options options;
  set(options);
  return options;
}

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
         o.scale = 16;
         o.speed = 0.01;
       })},
      // A later option overrides an earlier one.
      {{"--scale", "2", "--scale", "4"}, With([](Options& o) { o.scale = 4; })},
      {{"--help"}, With([](Options& o) { o.help = true; })},
      {{"--version"}, With([](Options& o) { o.version = true; })},
  };
  for (const ValidCase& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + ' ';
    const apps::ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_TRUE(parsed.options.has_value()) << joined << ": " << parsed.error;
    EXPECT_EQ(*parsed.options, c.expected) << joined;
  }
}

struct ErrorCase {
  std::vector<std::string> args;
  std::string errorNames;  // the error names the problem
};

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
      // What is echoed is cut short, its control bytes escaped.
      {{"--speed", "\x1b[2J"}, "'\\x1b[2J'"},
      {{"--" + std::string(200, 'x')}, "unknown option '--" + std::string(58, 'x') + "...'"},
  };
  for (const ErrorCase& c : cases) {
    const apps::ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_FALSE(parsed.options.has_value()) << c.args[0];
    EXPECT_NE(parsed.error.find(c.errorNames), std::string::npos)
        << c.args[0] << ": " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line: " << parsed.error;
  }
}

TEST(Options, HelpListsEveryOption) {
  const std::string help = apps::HelpText("golf320");
  for (const char* name :
       {"--headless", "--input", "--record", "--screenshot", "--state", "--dump-map", "--wav",
        "--dir", "--scale", "--fullscreen", "--speed", "--help", "--version"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
}

}  // namespace
