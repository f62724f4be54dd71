// SPDX-License-Identifier: GPL-3.0-or-later
// golfcourse: builds, draws, imports and checks the game's course files.
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/golfcourse/course_build.h"
#include "tools/golfcourse/course_check.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/picture_import.h"
#include "tools/golfcourse/render.h"
#include "tools/golfcourse/tool_manual.h"
#include "tools/golfcourse/trailer.h"

namespace {

using namespace golfcourse;

// Runs the command line: main picks the command by its first word and hands the remaining words to
// Build, Render, Import or Check. Each of these checks its arguments before doing any work and
// returns the exit status. Faults in the input travel up as exceptions and end in one message on
// stderr with status 2, while status 1 is kept for a check that ran and found problems.
constexpr int kProblemsFound = 1;
constexpr int kBadInput = 2;

// Returns the status for bad input, so callers can report and leave in one statement.
int Usage(const std::string& why) {
  std::fprintf(stderr, "golfcourse: %s (see golfcourse --help)\n", why.c_str());
  return kBadInput;
}

int Build(const std::vector<std::string>& args) {
  if (args.size() != 2) return Usage("build takes SRC and OUT");
  // BuildCourse finishes before WriteCourse is called, so a source that fails to build writes
  // nothing.
  WriteCourse(BuildCourse(args[0]), args[1]);
  return 0;
}

int Render(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  bool terrain = false;
  int pin = 0;
  std::string trailerOut;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--terrain") {
      // Terrain drawing takes precedence: a pin given along with it is accepted but has no effect.
      terrain = true;
    } else if (args[i] == "--pin" && i + 1 < args.size()) {
      // The value is consumed together with its option. A "--pin" at the very end has no value,
      // fails the test above and is reported as an unknown option.
      const std::string& n = args[++i];
      if (n.size() != 1 || n[0] < '1' || n[0] > '4') return Usage("--pin takes 1-4");
      pin = n[0] - '0';
    } else if (args[i] == "--trailer" && i + 1 < args.size()) {
      trailerOut = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      return Usage("render does not know " + Quoted(args[i]));
    } else {
      plain.push_back(args[i]);
    }
  }
  if (plain.size() != 2) return Usage("render takes FILE and OUT.png");
  const LoadedPicture picture = LoadPicture(plain[0]);
  const RgbImage image =
      terrain ? RenderTerrain(std::span<const std::uint8_t>(picture.map.data(), core::kMapCells))
              : RenderGolf320(picture, pin);
  if (!trailerOut.empty()) {
    // Checked before either output is written, so this refusal leaves no file behind.
    if (picture.green) return Usage("a green picture has no trailer of its own");
    const std::string text = FormatTrailer(ReadTrailer(picture.map));
    WriteWholeFile(trailerOut, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  WritePng(image, plain[1]);
  return 0;
}

int Import(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  std::string trailerFile;
  std::string optionLines;  // trailer options as the lines of a side file
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--trailer" && i + 1 < args.size()) {
      trailerFile = args[++i];
    } else if ((a == "--hole" || a == "--par" || a == "--yards" || a == "--handicap" ||
                a == "--tee" || a == "--cup") &&
               i + 1 < args.size()) {
      std::string value = args[++i];
      // Turns an option into a line as a side file would have it: "--tee 12,30" becomes "tee 12
      // 30". Repeated options such as "--cup" each add a line, in the order given.
      for (char& ch : value)
        if (ch == ',') ch = ' ';
      optionLines += a.substr(2) + " " + value + "\n";
    } else if (a.rfind("--", 0) == 0) {
      return Usage("import does not know " + Quoted(a));
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() != 2) return Usage("import takes IN.png and OUT.DAT");
  // The name of the output alone decides whether a green or a hole is made, and with it whether a
  // trailer is wanted.
  const bool green = IsGreenFileName(BaseName(plain[1]));
  std::optional<Trailer> trailer;
  if (!green) {
    if (!trailerFile.empty() && !optionLines.empty())
      return Usage("give the trailer as --trailer or as options, not both");
    // Both ways of giving the trailer end up as the same kind of source text, so one reader serves
    // them. Errors in the options name "trailer options" in place of a file.
    const SourceText src =
        trailerFile.empty() ? SplitSource("trailer options", optionLines) : ReadSource(trailerFile);
    TrailerReader reader;
    for (const SourceLine& line : src.lines)
      if (!reader.Take(src, line))
        FailAtLine(src.file, line.number, Quoted(line.words[0]) + " is not a trailer field");
    trailer = reader.Finish(src);
  } else if (!trailerFile.empty() || !optionLines.empty()) {
    return Usage("a green picture has no trailer");
  }
  const RgbImage image = ReadMapPng(plain[0]);
  // For a green the trailer is passed on empty. The conversion is complete before the output file
  // is touched.
  WriteWholeFile(plain[1], ImportPicture(image, plain[0], trailer));
  return 0;
}

int Check(const std::vector<std::string>& args) {
  if (args.size() != 1) return Usage("check takes DIR");
  std::error_code ec;
  // The overloads with an error code report failure as false and do not throw, so an unreadable
  // path gets the plain message below.
  if (!std::filesystem::is_directory(args[0], ec)) {
    std::fprintf(stderr, "golfcourse: %s: %s\n", args[0].c_str(),
                 std::filesystem::exists(args[0], ec) ? "is not a folder" : "no such folder");
    return kBadInput;
  }
  const CheckReport report = CheckCourse(args[0]);
  for (const GreenReached& g : report.greens)
    std::printf("%s: green in %d (par %d)\n", g.file.c_str(), g.strokes, g.par);
  for (const Problem& p : report.problems) std::printf("%s\n", FormatProblem(p).c_str());
  std::printf("course par %d\n", report.coursePar);
  if (!report.problems.empty()) {
    std::printf("%zu problem%s\n", report.problems.size(), report.problems.size() == 1 ? "" : "s");
    // The problems themselves go to stdout as the result of the check; the status lets a script
    // tell them from a run that could not be done.
    return kProblemsFound;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A limit on the size of the files the tool may write (ulimit -f) would end it at
  // the first write past the limit, with no word and a temporary left behind;
  // ignored, the write fails with EFBIG and is reported as any failed write is.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  const std::string command = args[0];
  // The command word is removed, so each handler counts only its own arguments.
  args.erase(args.begin());
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      std::printf("%s", manual::HelpText(ToolManual(GOLF_VERSION)).c_str());
      return 0;
    }
    if (command == "--version") {
      std::printf("golfcourse %s\n", GOLF_VERSION);
      return 0;
    }
    if (command == "--manual") {
      std::printf("%s", manual::ManPage(ToolManual(GOLF_VERSION)).c_str());
      return 0;
    }
    if (command == "build") return Build(args);
    if (command == "render") return Render(args);
    if (command == "import") return Import(args);
    if (command == "check") return Check(args);
    return Usage("unknown command " + Quoted(command));
  } catch (const InputError& e) {
    // This handler has to come before the general one, since InputError derives from
    // std::exception and would otherwise be caught there.
    std::fprintf(stderr, "golfcourse: %s\n", e.what());
    return kBadInput;
  } catch (const std::exception& e) {
    // Other library failures, such as running out of memory, also end with a message and status 2.
    std::fprintf(stderr, "golfcourse: %s\n", e.what());
    return kBadInput;
  }
}
