// The game on a web page: the program the page names (golf320 or golf640) over the
// web back end, with the course preloaded into the page's files at /course and
// the saved game and the top-ten tables in the browser's storage.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "apps/course_file_notes.h"
#include "apps/data_dirs.h"
#include "core/build_profile.h"
#include "core/context.h"
#include "core/game_state.h"
#include "game/run_game.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/web/web_host.h"
#include "savegame/saved_game_check.h"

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

  platform::WebOptions options;
  options.programName = profile->programName;
  options.turnSeconds = profile->machine.turnSeconds;
  platform::WebHost host(options);
  const std::filesystem::path course = "/course";
  const std::filesystem::path data = host.OpenDataFolder();
  std::string error;
  if (!apps::PrepareDataDirectory(data, course, error)) std::cerr << name << ": " << error << '\n';

  std::filesystem::create_directories(kRecordingFolder);
  std::ofstream recordFile(std::filesystem::path(kRecordingFolder) / (name + "-keys.txt"));
  recordFile << "# keys typed into " << name << " on the web page; play back with --input\n";
  platform::RecordingKeys keys(host.Keys(), recordFile);

  platform::PcConfig config;
  config.directory = course;
  config.dataDirectory = data;
  config.textFont = profile->textFont;
  config.machine = profile->machine;
  platform::Pc pc(config, host, keys);
  pc.SpeakerPort().AddListener(host);
  const auto state = std::make_unique<core::GameState>();
  core::Context ctx{pc, *state, *profile};
  game::RunGame(ctx);

  // A saved game found at start-up that could not be resumed.
  if (const std::string saved = savegame::SavedGameReport(*state, (data / "SAVEGOLF.DAT").string());
      !saved.empty()) {
    std::cerr << name << ": " << saved << '\n';
  }
  const auto why = [&pc](const platform::Fcb& file) { return pc.Files().WhyNotOpened(file); };
  for (const std::string& note : apps::CourseFileNotes(*state, why)) {
    std::cerr << name << ": " << note << '\n';
  }
  // A top-ten table kept its old scores because the new ones could not be stored.
  if (state->TopTenNotWritten != 0) {
    const std::string reason = pc.Files().WhyNotWritten(state->UnwrittenTopTen);
    std::cerr << name << ": " << state->UnwrittenTopTen.DottedName()
              << " could not be written back, so the entry shown in it is lost"
              << (reason.empty() ? std::string() : " (" + reason + ")") << '\n';
  }
  host.Ended(pc.Now(), pc.Screen());
  return 0;
}
