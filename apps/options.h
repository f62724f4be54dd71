// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options: one table serves the command line, the settings file,
// --help and the manual page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/colour_modes.h"
#include "host/picture_layout.h"
#include "manual/page.h"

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
  std::string linkKeys;    // key file to print the web page's link of, then stop
  std::string page;        // the web page's address for that link
  int scale = 0;           // the window's pixels per picture pixel; 0 fits the desktop
  bool fullscreen = false;
  double speed = 1.0;  // times the original's pace
  int volumePercent = 100;
  bool mute = false;
  host::ScalingMode scaling = host::ScalingMode::Smooth;
  bool pauseInBackground = true;  // the game stands still while the window is away
  host::ColourMode colours = host::ColourMode::Pc;  // how the picture's colours are shown
  bool help = false;
  bool version = false;
  bool manual = false;  // write the manual page
  bool operator==(const Options&) const = default;
};

constexpr int kMaxScale = 16;
constexpr double kMinSpeed = 0.01;
constexpr double kMaxSpeed = 100.0;
constexpr int kMaxVolumePercent = 100;

struct ParsedOptions {
  std::optional<Options> options;  // nothing when the command line is wrong
  std::string error;               // one line naming the problem
};

// Options as "--name VALUE" or "--name=VALUE", applied over `base` (the settings
// file's); a later option overrides an earlier.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const Options& base = {});

// The options a settings file holds ("key = value" lines, '#' or ';' comments),
// applied over `base`. A line that is not a setting, an unknown key or a bad value
// is passed over, and named in `problems` ("line 3: unknown key 'colour'"): the
// first kMaxSettingsProblems of them, the rest only counted in `moreProblems`, so
// that a file of thousands of bad lines is said in a few.
constexpr std::size_t kMaxSettingsProblems = 20;
struct SettingsRead {
  Options options;
  std::vector<std::string> problems;
  std::size_t moreProblems = 0;
};
SettingsRead ReadSettings(std::string_view text, const Options& base = {});

// The keys of the settings file, in the table's order.
std::vector<std::string> SettingKeys();
// The value of setting `key` in `options`, as the settings file writes it.
std::string SettingValue(std::string_view key, const Options& options);

// The table as the manual shows it: the command-line options of a program whose
// window at scale 1 is `windowWidth` x `windowHeight` pixels, and the settings file
// of `program`.
manual::Section OptionsSection(int windowWidth, int windowHeight);
manual::Section SettingsSection(const std::string& program);

}  // namespace apps
