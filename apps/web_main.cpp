// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a web page: the program the page names (golf320 or golf640) over the
// web back end, with the course preloaded into the page's files at /course and
// the saved game and the top-ten tables in the browser's storage.
//
//   main PROGRAM [--input KEYFILE --input-name NAME] [--speed F] [--colours MODE]
//
// as the page's address asks: a key file to play first, counted in keyboard checks
// as --input plays it, then the page's keyboard; the speed as --speed; and the
// colour mode the player chose on the page, which the browser keeps. The page keeps
// the key file under a name of its own, and names it in messages as NAME: as its
// address did, or as a link's keys.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/chained_keys.h"
#include "apps/data_dirs.h"
#include "apps/output_files.h"
#include "apps/run_report.h"
#include "apps/speed_option.h"
#include "core/build_profile.h"
#include "core/session.h"
#include "game/run_game.h"
#include "host/colour_modes.h"
#include "host/files/shown_text.h"
#include "host/web/web_host.h"
#include "platform/host.h"
#include "platform/host_with_keys.h"
#include "platform/keyboard.h"
#include "platform/pc.h"

namespace {

struct WebProgram {
  const char* name;
  const core::BuildProfile& (*profile)();
};

// The programs the page offers, one line each.
constexpr WebProgram kPrograms[] = {
    {"golf320", &core::Golf320Profile},
    {"golf640", &core::Golf640Profile},
};

// The keys of the session, written as a key file (docs/keys.md) that replays it
// with --headless --input. Kept in the page's memory only.
constexpr const char* kRecordingFolder = "/recordings";

// What the page asks of the program besides its name.
struct PageRequest {
  std::string keyFile;  // in the page's files, fetched from the site; empty for none
  std::string keyName;  // the key file as messages name it
  std::string speed;    // as the address wrote it; empty for none
  std::string colours;  // the colour mode's name; empty for the PC's own
};

PageRequest ReadRequest(int argc, char** argv) {
  PageRequest request;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--input") request.keyFile = argv[i + 1];
    if (option == "--input-name") request.keyName = argv[i + 1];
    if (option == "--speed") request.speed = argv[i + 1];
    if (option == "--colours") request.colours = argv[i + 1];
  }
  return request;
}

// The key file's keys, or nothing with the page told why (the game then does not start).
std::optional<std::vector<platform::ScriptedKey>> ReadReplay(const PageRequest& request) {
  // A link's keys are named so; a file by the name its address gave.
  const std::string shown = request.keyName.starts_with("the link")
                                ? request.keyName
                                : "the key file " + host::ShownText(request.keyName);
  std::string text;
  std::string error;
  if (!apps::ReadKeyFile(request.keyFile, text, error)) {
    host::ShowPageMessage(shown + " cannot be read: " + error, true);
    return std::nullopt;
  }
  std::optional<std::vector<platform::ScriptedKey>> keys = platform::ParseKeyScript(text, error);
  if (!keys) host::ShowPageMessage(shown + ": " + error, true);
  return keys;
}

}  // namespace

// The names of the programs, separated by spaces, for the page to offer.
extern "C" const char* golf_web_programs() {
  static const std::string names = [] {
    std::string all;
    for (const WebProgram& program : kPrograms)
      all += (all.empty() ? "" : " ") + std::string(program.name);
    return all;
  }();
  return names.c_str();
}

// The names of the colour modes, separated by spaces, in the order of
// golf_page_colours's numbers, for the page's choice.
extern "C" const char* golf_web_colour_modes() {
  static const std::string names = [] {
    std::string all;
    for (const host::ColourMode mode : host::kColourModes)
      all += (all.empty() ? "" : " ") + std::string(host::ColourModeName(mode));
    return all;
  }();
  return names.c_str();
}

int main(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : kPrograms[0].name;
  const core::BuildProfile* profile = nullptr;
  for (const WebProgram& program : kPrograms) {
    if (name == program.name) profile = &program.profile();
  }
  if (profile == nullptr) {
    std::cerr << "no program " << name << " on this page\n";
    return 2;
  }

  const PageRequest request = ReadRequest(argc, argv);
  std::vector<platform::ScriptedKey> script;
  if (!request.keyFile.empty()) {
    std::optional<std::vector<platform::ScriptedKey>> keys = ReadReplay(request);
    if (!keys) return 2;
    script = std::move(*keys);
  }

  host::WebOptions options;
  options.programName = profile->programName;
  options.turnSeconds = profile->machine.turnSeconds;
  if (!request.speed.empty() && !apps::ParseSpeed(request.speed, options.speed)) {
    host::ShowPageMessage("speed=" + host::ShownText(request.speed) +
                              " is not a speed from 0.01 to 100, so the game runs at "
                              "the original's pace",
                          false);
  }
  // A mode the page kept from another version of it is passed over.
  if (const std::optional<host::ColourMode> colours = host::ColourModeNamed(request.colours)) {
    options.colours = *colours;
  }
  host::WebHost host(options);
  const std::filesystem::path course = "/course";
  const std::filesystem::path data = host.OpenDataFolder();
  std::string error;
  if (!apps::PrepareDataDirectory(data, course, error)) std::cerr << name << ": " << error << '\n';

  std::filesystem::create_directories(kRecordingFolder);
  std::ofstream recordFile(std::filesystem::path(kRecordingFolder) / (name + "-keys.txt"));
  recordFile << "# keys typed into " << name << " on the web page; play back with --input\n";
  // The key file plays first, then the page's keyboard. A closing line, where the
  // recorded window was closed, ends the game there, as in the window.
  const bool scriptCloses = !script.empty() && script.back().close;
  platform::RecordingKeys* recording = nullptr;
  platform::ScriptedKeys replay(std::move(script), [&recording, scriptCloses] {
    if (!scriptCloses) return;
    if (recording != nullptr) recording->RecordClose();
    throw platform::HostQuit{};
  });
  apps::ChainedKeys typed(replay, host.Keys());
  platform::RecordingKeys keys(typed, recordFile);
  recording = &keys;

  platform::HostWithKeys keyed(host, keys);
  core::Session session(*profile, keyed, {course.string(), data.string()});
  game::RunGame(session.Ctx());

  for (const std::string& line : apps::RunReport(session, data)) {
    std::cerr << name << ": " << line << '\n';
  }
  host.Ended(session.Pc().Now(), session.Pc().Screen());
  return 0;
}
