// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/program.h"

#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/chained_keys.h"
#include "apps/data_dirs.h"
#include "apps/end_at_close.h"
#include "apps/key_link.h"
#include "apps/options.h"
#include "apps/output_files.h"
#include "apps/pictures_dir.h"
#include "apps/program_manual.h"
#include "apps/recording_file.h"
#include "apps/run_report.h"
#include "apps/screenshot_file.h"
#include "apps/settings_file.h"
#include "apps/state_json.h"
#include "apps/window_icon.h"
#include "core/session.h"
#include "game/run_game.h"
#include "host/files/shown_text.h"
#include "host/files/whole_file.h"
#include "host/headless/headless_host.h"
#include "host/png_writer.h"
#include "host/scan_out.h"
#include "host/wav_recorder.h"
#include "host/window/window_host.h"
#include "platform/dos_files.h"
#include "platform/host_with_keys.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "scoring/top_ten_table.h"

namespace apps {

namespace {

// The window at scale 1: the build's picture at its width, 4:3.
int WindowBaseWidth(const core::BuildProfile& profile) { return profile.pictureWidth; }
int WindowBaseHeight(const core::BuildProfile& profile) { return profile.pictureWidth * 3 / 4; }

// One run of the program: the game over a back end with the outputs the options
// ask for.
class ProgramRun {
 public:
  ProgramRun(const ProgramInfo& info, const Options& options, const GameDirectories& dirs)
      : info_(info),
        options_(options),
        dirs_(dirs),
        wav_(info.profile.machine.turnSeconds / options.speed) {}

  void Report(const std::string& message) const {
    std::cerr << info_.profile.programName << ": " << message << '\n';
  }

  // Ends the session here, at a keyboard check (the keys used up, or the first check
  // after the window was closed): the recording gets its closing line, the files
  // asked for are written, and the game takes its quit path.
  [[noreturn]] void EndSession() {
    if (recording_ != nullptr) recording_->RecordClose();
    WriteSnapshots();
    throw platform::HostQuit{};
  }

  // The screen, the state and the map as they are now: written once, at the first
  // of the moments the options name (keys used up, window closed, program's end).
  void WriteSnapshots() {
    if (snapshotsWritten_ || session_ == nullptr) return;
    snapshotsWritten_ = true;
    const platform::Pc& pc = session_->Pc();
    const core::GameState& state = session_->State();
    std::string error;
    if (!options_.screenshot.empty()) {
      host::Frame frame;
      host::ScanOut(pc.Screen(), pc.Now(), frame);
      if (!host::WritePng(frame, options_.screenshot, error)) Fail(error);
    }
    if (!options_.state.empty() &&
        !WriteWholeFile(options_.state, StateJson(state, session_->Notes(), pc.Screen(), pc.Now()),
                        error)) {
      Fail(error);
    }
    if (!options_.dumpMap.empty() && !host::WriteFileWhole(options_.dumpMap, state.Map, error)) {
      Fail(error);
    }
  }

  // Print Screen in the window: the picture shown goes into `folder` under a name of
  // its own, which is said on standard output; a failure is said and the game goes on.
  // Returns what the window's title says of it, where a desktop launch shows it.
  std::string TakeScreenshot(const host::Frame& frame, const std::filesystem::path& folder) const {
    const std::time_t now = std::time(nullptr);
    std::tm when{};
    localtime_r(&now, &when);
    std::filesystem::path written;
    std::string error;
    if (WriteScreenshot(frame, folder, info_.profile.programName, when, written, error)) {
      std::cout << "screenshot: " << host::ShownPath(written) << std::endl;
      return "screenshot " + host::ShownPath(written);
    }
    Report(error);
    return error;
  }

  // Plays the game on `backEnd` with `keys` (its own, or a key file's before them);
  // returns the exit code.
  int Play(platform::Host& backEnd, platform::KeySource& keys) {
    RecordingFile recordFile;
    std::optional<platform::RecordingKeys> recording;
    platform::KeySource* source = &keys;
    std::string error;
    if (!options_.record.empty()) {
      if (!recordFile.Open(options_.record, error)) {
        Report(error);
        return kExitFailed;
      }
      recordFile.Stream() << "# keys typed into " << info_.profile.programName
                          << "; play back with --input\n"
                          << std::flush;
      recording.emplace(keys, recordFile.Stream());
      source = &*recording;
      recording_ = &*recording;
    }
    // The sound is rendered into its file while the game runs; a file that cannot
    // be made is reported at the end, with the other outputs.
    std::string wavError;
    const bool wavOpen = !options_.wav.empty() && wav_.Open(options_.wav, wavError);
    EndAtClose endAtClose(*source, backEnd, [this] { EndSession(); });
    platform::HostWithKeys host(backEnd, endAtClose);

    core::Session session(info_.profile, host, {dirs_.course.string(), dirs_.data.string()});
    session_ = &session;
    // Runs that finish together share the data folder: each one's entry joins the
    // table the others left, rather than replacing it (docs/top-ten.md).
    session.Pc().Files().SetMergeRule("TOPTEN", scoring::MergeTopTenEntry);
    if (wavOpen) session.Pc().SpeakerPort().AddListener(wav_);
    game::RunGame(session.Ctx());

    // The host ended the session itself after a close (no keyboard check came in
    // time): the replay ends at the first check after this session's last one.
    if (recording_ != nullptr && backEnd.CloseRequested()) recording_->RecordClose();
    recording_ = nullptr;
    WriteSnapshots();
    if (!options_.wav.empty() && !(wavOpen && wav_.Finish(session.Pc().Now(), wavError))) {
      Fail(wavError);
    }
    if (recordFile.IsOpen() && !recordFile.Finish(error)) Fail(error);
    for (const std::string& line : RunReport(session, dirs_.data)) Report(line);
    session_ = nullptr;
    return failed_ ? kExitFailed : kExitOk;
  }

 private:
  void Fail(const std::string& error) {
    Report(error);
    failed_ = true;
  }

  const ProgramInfo& info_;
  const Options& options_;
  const GameDirectories& dirs_;
  host::WavRecorder wav_;
  core::Session* session_ = nullptr;
  platform::RecordingKeys* recording_ = nullptr;
  bool snapshotsWritten_ = false;
  bool failed_ = false;
};

// A temporary file of the game's own files this much older than now is no write
// under way: those last milliseconds.
constexpr unsigned kStaleTemporarySeconds = 60;

// The icon the window carries: the desktop scales it for its panels.
constexpr int kWindowIconPixels = 64;

// The options of a window session: the settings file's, then the command line's
// over them. Problems with the file are reported and passed over.
Options WindowSessionOptions(const std::vector<std::string>& args,
                             const std::optional<std::filesystem::path>& path,
                             const std::function<void(const std::string&)>& report) {
  Options base;
  if (path) {
    std::string text;
    std::string error;
    if (!ReadSettingsFile(*path, text, error)) {
      report(error + "; the settings are passed over");
    } else {
      SettingsRead read = ReadSettings(text);
      for (const std::string& problem : read.problems) {
        report(host::ShownPath(*path) + ": " + problem + "; it is passed over");
      }
      if (read.moreProblems != 0) {
        report(host::ShownPath(*path) + ": " + std::to_string(read.moreProblems) +
               " more lines like these are passed over");
      }
      base = read.options;
    }
  }
  // The command line parsed once already, so it parses again over any base.
  return *ParseOptions(args, base).options;
}

// Writes back into the settings file what the player changed in the window.
void RememberSettings(const host::WindowHost& host,
                      const std::optional<std::filesystem::path>& path, const std::string& program,
                      const std::function<void(const std::string&)>& report) {
  const host::WindowSettings opened = host.OpenedWith();
  const host::WindowSettings now = host.Settings();
  if (!path || now == opened) return;
  Options left;
  left.scale = now.scale;
  left.fullscreen = now.fullscreen;
  left.volumePercent = now.volumePercent;
  left.mute = now.mute;
  left.colours = now.colours;
  SettingChanges changes;
  const auto change = [&](const char* key, bool changed) {
    if (changed) changes.emplace_back(key, SettingValue(key, left));
  };
  change("scale", now.scale != opened.scale);
  change("fullscreen", now.fullscreen != opened.fullscreen);
  change("volume", now.volumePercent != opened.volumePercent);
  change("mute", now.mute != opened.mute);
  change("colours", now.colours != opened.colours);
  std::string text;
  std::string error;
  if (!ReadSettingsFile(*path, text, error) ||
      !WriteSettingsFile(*path, WithSettings(text, changes, program), error)) {
    report(error);
  }
}

}  // namespace

int RunProgram(const ProgramInfo& info, int argc, char** argv) {
  // A limit on the size of the files the program may write (ulimit -f) would end it
  // at the first write past the limit, leaving a temporary file behind and saying
  // nothing; ignored, the write fails with EFBIG and is reported like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string program = info.profile.programName;
  const auto report = [&](const std::string& message) {
    std::cerr << program << ": " << message << '\n';
  };

  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.options) {
    report(parsed.error + " (see --help)");
    return kExitBadInput;
  }
  const ProgramDescription description{program, ScreenOfMode(info.profile.graphicsMode),
                                       info.version, WindowBaseWidth(info.profile),
                                       WindowBaseHeight(info.profile)};
  if (parsed.options->help) {
    std::cout << manual::HelpText(ProgramManual(description));
    return kExitOk;
  }
  if (parsed.options->version) {
    std::cout << program << ' ' << info.version << '\n';
    return kExitOk;
  }
  if (parsed.options->manual) {
    std::cout << manual::ManPage(ProgramManual(description));
    return kExitOk;
  }
  const Environment env = Environment::OfThisProcess(argc > 0 ? argv[0] : nullptr);
  // A headless run is the same on every machine: the settings file is a window's.
  const std::optional<std::filesystem::path> settingsPath =
      parsed.options->headless ? std::nullopt : SettingsPath(env, program);
  const Options options =
      parsed.options->headless ? *parsed.options : WindowSessionOptions(args, settingsPath, report);

  if (!options.linkKeys.empty()) {
    std::string text;
    std::string error;
    if (!ReadKeyFile(options.linkKeys, text, error)) {
      report(error);
      return kExitBadInput;
    }
    if (!platform::ParseKeyScript(text, error)) {
      report(options.linkKeys + ": " + error);
      return kExitBadInput;
    }
    const std::string page = options.page.empty() ? std::string(kDefaultPageUrl) : options.page;
    std::cout << KeyLink(page, program, text) << '\n';
    return kExitOk;
  }

  std::vector<platform::ScriptedKey> script;
  if (!options.input.empty()) {
    // A link (or its #keys= part) carries the key file itself; it is named as a
    // link in messages, for it is too long to show.
    const bool link = IsKeyLink(options.input);
    std::string text;
    std::string error;
    if (!(link ? KeyFileOfLink(options.input, text, error)
               : ReadKeyFile(options.input, text, error))) {
      report(error);
      return kExitBadInput;
    }
    std::optional<std::vector<platform::ScriptedKey>> keys = platform::ParseKeyScript(text, error);
    if (!keys) {
      report((link ? std::string("the link's keys") : host::ShownPath(options.input)) + ": " +
             error);
      return kExitBadInput;
    }
    script = std::move(*keys);
  }

  const DirectoryChoice choice = ChooseDirectories(options.dir, program, env);
  if (!choice.dirs) {
    report(choice.error);
    return choice.exitCode;
  }

  // What writes of the saved game and the tables left when a run was killed there.
  platform::RemoveStaleTemporaries(choice.dirs->data.string(), kStaleTemporarySeconds);

  ProgramRun run(info, options, *choice.dirs);
  if (options.headless) {
    // The keys of the key file, if any; at the first keyboard check after them (or
    // after a closing line's empty checks) the session ends.
    host::HeadlessHost host;
    platform::ScriptedKeys keys(std::move(script), [&run] { run.EndSession(); });
    return run.Play(host, keys);
  }

  host::WindowOptions windowOptions;
  windowOptions.program = program;
  windowOptions.baseWidth = WindowBaseWidth(info.profile);
  windowOptions.baseHeight = WindowBaseHeight(info.profile);
  windowOptions.scale = options.scale;
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.speed = options.speed;
  windowOptions.turnSeconds = info.profile.machine.turnSeconds;
  windowOptions.volumePercent = options.volumePercent;
  windowOptions.mute = options.mute;
  windowOptions.scaling = options.scaling;
  windowOptions.pauseInBackground = options.pauseInBackground;
  windowOptions.colours = options.colours;
  windowOptions.icon = DrawIcon(kWindowIconPixels);
  std::unique_ptr<host::WindowHost> host;
  try {
    host = std::make_unique<host::WindowHost>(windowOptions);
  } catch (const host::WindowError& error) {
    report(std::string(error.what()) + "; --headless runs without a window");
    return kExitFailed;
  }
  if (!host->ScaleNotice().empty()) report(host->ScaleNotice());
  host->SetOnClose([&run] { run.WriteSnapshots(); });
  host->SetOnScreenshot(
      [&run, pictures = PicturesDirectory(env, choice.dirs->data)](const host::Frame& frame) {
        return run.TakeScreenshot(frame, pictures);
      });
  // A key file plays first; the keyboard takes over once it has run out, unless it
  // ends with a close, where the recorded window was closed and the session ends.
  const bool scriptCloses = !script.empty() && script.back().close;
  platform::ScriptedKeys scripted(std::move(script), [&run, scriptCloses] {
    if (scriptCloses) run.EndSession();
  });
  ChainedKeys chained(scripted, host->Keys());
  platform::KeySource& keys = options.input.empty()
                                  ? static_cast<platform::KeySource&>(host->Keys())
                                  : static_cast<platform::KeySource&>(chained);
  const int exitCode = run.Play(*host, keys);
  RememberSettings(*host, settingsPath, program, report);
  return exitCode;
}

}  // namespace apps
