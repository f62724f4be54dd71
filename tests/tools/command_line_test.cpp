// SPDX-License-Identifier: GPL-3.0-or-later
// The tool as a user runs it: exit status, messages, and no half-written output.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/tools/tool_run.h"

namespace tools_command_line_test {

namespace fs = std::filesystem;

using Outcome = tools_test::ToolRun;
Outcome Golfcourse(const std::string& args) { return tools_test::RunTool(args); }

struct Case {
  const char* name;
  std::string args;  // {dir} stands for the test's folder
  int status;
  // Looked for anywhere in the captured output, so a case pins the telling part of a message
  // without the temporary path around it.
  const char* says;
  const char* mustNotExist;  // an output file that must not be left behind
};

class CommandLine : public ::testing::TestWithParam<Case> {};

// Runs the tool once per case in a fresh folder that already holds a file that is no PNG and a
// plain text file. The tool's output is streamed into the status and message checks, so a failure
// shows what it printed.
TEST_P(CommandLine, ExitStatusMessageAndNoPartialOutput) {
  testing_support::TempDir dir;
  {
    // The inner block closes both streams, which puts their contents on disk before the tool reads
    // them.
    std::ofstream bad(dir.path() / "bad.png");
    bad << "not a picture";
    std::ofstream hole(dir.path() / "hole.txt");
    hole << "hole 3\npar 3\nyards 150\nhandicap 1\ntee 10 10\ncup 1 1\n";
  }
  std::string args = GetParam().args;
  // Replaces one placeholder per pass until none is left; 5 is the length of "{dir}". "render
  // {dir}/HOLE01.DAT {dir}/out.png" takes two passes.
  for (std::size_t at; (at = args.find("{dir}")) != std::string::npos;)
    args.replace(at, 5, dir.path().string());
  const Outcome r = Golfcourse(args);
  EXPECT_EQ(r.status, GetParam().status) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
  // A case with an empty name here skips both checks. Otherwise neither the output nor its ".part"
  // sibling may exist: for out.png that also rules out out.png.part.
  if (GetParam().mustNotExist[0] != 0) {
    EXPECT_FALSE(fs::exists(dir.path() / GetParam().mustNotExist));
    EXPECT_FALSE(fs::exists(dir.path() / (std::string(GetParam().mustNotExist) + ".part")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandLine,
    ::testing::Values(
        Case{"Help", "--help", 0, "#2C6BE0  77h  water", ""},
        Case{"BuildTheBundledCourse", std::string("build ") + COURSE_SOURCE_DIR + " {dir}/course",
             0, "", ""},
        Case{"CheckAnEmptyFolder", "check {dir}", 1, "HOLE01.DAT: is missing", ""},
        Case{"RenderAMissingFile", "render {dir}/HOLE01.DAT {dir}/out.png", 2,
             "HOLE01.DAT: cannot be read", "out.png"},
        Case{"ImportNotAPicture", "import {dir}/bad.png {dir}/GREEN01.DAT", 2,
             "bad.png: cannot be read as a PNG picture", "GREEN01.DAT"},
        Case{"ImportWithoutAFullTrailer", "import {dir}/bad.png {dir}/HOLE01.DAT --par 4", 2,
             "the trailer needs a 'hole' line", "HOLE01.DAT"},
        Case{"BuildFromABadSource", "build {dir} {dir}/out", 2, "hole00.txt: cannot be read",
             "out"},
        Case{"UnknownCommand", "draw", 2, "unknown command 'draw'", ""},
        Case{"Version", "--version", 0, "golfcourse " GOLF_VERSION "\n", ""},
        Case{"ShortHelp", "-h", 0, "golfcourse check DIR", ""},
        Case{"CheckAFileThatIsNoFolder", "check {dir}/hole.txt", 2, "hole.txt: is not a folder",
             ""},
        Case{"CheckAMissingFolder", "check {dir}/nowhere", 2, "nowhere: no such folder", ""}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The bundled course, which the build makes with the same command: every hole's
// green reached in regulation, one line a hole, then the course par.
TEST(CommandLine, BuiltCourseChecksCleanAndRenders) {
  testing_support::TempDir dir;
  const fs::path course = BUNDLED_COURSE_DIR;
  const Outcome check = Golfcourse("check " + course.string());
  EXPECT_EQ(check.status, 0) << check.output;
  std::istringstream lines(check.output);
  // The groups are hole number, strokes and par. regex_match must consume the whole line, so extra
  // text on a line fails too.
  const std::regex reached(R"(HOLE(\d\d)\.DAT: green in (\d) \(par (\d)\))");
  std::string line;
  for (int hole = 1; hole <= 18; ++hole) {
    ASSERT_TRUE(std::getline(lines, line)) << check.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, reached)) << line;
    // Ties the line to its place in the output, so a hole skipped, repeated or out of order fails.
    EXPECT_EQ(std::stoi(m[1]), hole) << line;
    EXPECT_GE(std::stoi(m[2]), 1) << line;
    // Regulation leaves two strokes of par for putting: a par 3 must be reached in 1, a par 4 in
    // at most 2, a par 5 in at most 3.
    EXPECT_LE(std::stoi(m[2]), std::stoi(m[3]) - 2) << line;
  }
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "course par 72");
  EXPECT_FALSE(std::getline(lines, line)) << check.output;
  const Outcome render = Golfcourse("render " + (course / "GREEN07.DAT").string() + " " +
                                    (dir.path() / "g.png").string() + " --pin 2");
  EXPECT_EQ(render.status, 0) << render.output;
  // This overload of file_size throws when the file is missing, which gtest also reports as a
  // failure.
  EXPECT_GT(fs::file_size(dir.path() / "g.png"), 500u);
}

}  // namespace tools_command_line_test
