// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace apps {

// Exit codes: 0 after the game ended (whichever way), 1 when something the program
// was asked to write could not be written or the machine could not be set up, 2 for
// bad input (an unknown option, a malformed key file, a missing directory); then
// nothing runs.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

struct Options {
  bool headless = false;   // no window, no audio, the clock unthrottled
  std::string input;       // key file to play
  std::string record;      // key file to write what was typed into
  std::string screenshot;  // PNG of the screen when the keys run out (or at the end)
  std::string state;       // JSON of the game's state at the same moment
  std::string dumpMap;     // the 64,018 bytes of the map buffer at the same moment
  std::string wav;         // what the speaker played over the whole run
  std::string dir;         // the game's current directory
  int scale = 0;           // window of N x 320 by N x 240; 0 fits the desktop
  bool fullscreen = false;
  double speed = 1.0;  // times the original's pace
  bool help = false;
  bool version = false;
  bool operator==(const Options&) const = default;
};

constexpr int kMaxScale = 16;
constexpr double kMinSpeed = 0.01;
constexpr double kMaxSpeed = 100.0;

struct ParsedOptions {
  std::optional<Options> options;  // nothing when the command line is wrong
  std::string error;               // one line naming the problem
};

// Options as "--name VALUE" or "--name=VALUE"; a later option overrides an earlier.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The --help text for `program`, whose window at scale 1 is `windowWidth` x
// `windowHeight` pixels.
std::string HelpText(const std::string& program, int windowWidth = 320, int windowHeight = 240);

}  // namespace apps
