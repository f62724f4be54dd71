// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of the swing: one step and one full turn of the club face, one step and
// one full sweep of the power line, for every skill level with the Driver, the
// 5 Iron and the Putter; then a 250-yard drive's flight on each map scale, and the
// sounds: the tones and each tune with the music on and off. Each is timed on the
// virtual clock and, with --window (under a real or virtual X display), against
// the wall clock of the window back end, which sleeps through every pause as the
// game does when it is played. With --flight-cpu it flies that drive over and over
// in a window for a while and prints the processor it used. golf320's build unless
// --golf640 is given.
//
//   build/bench/swing_pace [--golf640] [--window | --flight-cpu [SECONDS]]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "core/session.h"
#include "display/display.h"
#include "display/screen.h"
#include "host/headless/headless_host.h"
#include "host/window/window_host.h"
#include "platform/host_with_keys.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/turns.h"
#include "shot/club_face.h"
#include "shot/flight.h"
#include "shot/power_bar.h"
#include "sound/effects.h"
#include "sound/tones.h"
#include "sound/tunes.h"

namespace {

constexpr core::MapOffset kBall = 100 * core::kMapColumns + 160;

struct Timed {
  double virtualMs;
  double wallMs;
};

// The build being timed: golf320's, or golf640's with --golf640.
const core::BuildProfile* build = &core::Golf320Profile();

// The keys of one stage: `emptyChecks` checks find nothing, then Space.
std::vector<platform::ScriptedKey> SpaceAfter(int emptyChecks) {
  std::string error;
  return platform::ParseKeyScript(std::to_string(emptyChecks) + " space\n", error).value();
}

struct Machine {
  platform::ScriptedKeys keys;
  platform::HostWithKeys host;
  core::Session session;
  platform::Pc* pc;
  core::GameState* state;
  core::Context* ctx;

  Machine(platform::Host& backEnd, int emptyChecks, int skill, int club)
      : keys(SpaceAfter(emptyChecks), [] {}),
        host(backEnd, keys),
        session(*build, host, {".", {}}),
        pc(&session.Pc()),
        state(&session.State()),
        ctx(&session.Ctx()) {
    state->Map.fill(0x66);  // fairway
    state->SkillLevel = static_cast<std::uint8_t>(skill);
    state->CurrentClub = static_cast<std::uint8_t>(club);
    state->BallPosition = kBall;
    state->CurrentReach = {10, 250, 70};
    display::SetUpGraphicsScreen(*ctx, 0);
    display::RenderHole(*ctx);
    display::SetBallMarker(*ctx, kBall);
  }
};

double TurnsToMs(platform::Turns turns) {
  return static_cast<double>(turns) * build->machine.turnSeconds * 1e3;
}

host::WindowOptions WindowOf(int scale) {
  host::WindowOptions options;
  options.program = "swing pace";
  options.baseWidth = build->pictureWidth;
  options.baseHeight = build->pictureWidth * 3 / 4;
  options.scale = scale;
  options.turnSeconds = build->machine.turnSeconds;
  options.pauseInBackground = false;  // measured whether it has the keyboard or not
  return options;
}

// Runs `stage` with the key after `emptyChecks` empty keyboard checks and times it,
// on a machine of its own: a window of its own too, so the pacing starts afresh.
template <typename Stage>
Timed Time(bool window, int emptyChecks, int skill, int club, Stage stage) {
  host::HeadlessHost headless;
  std::unique_ptr<host::WindowHost> windowHost;
  if (window) windowHost = std::make_unique<host::WindowHost>(WindowOf(1));
  platform::Host& host = window ? static_cast<platform::Host&>(*windowHost) : headless;
  Machine m(host, emptyChecks, skill, club);
  const platform::Turns start = m.pc->Now();
  const auto wallStart = std::chrono::steady_clock::now();
  stage(*m.ctx);
  const auto wallEnd = std::chrono::steady_clock::now();
  return {TurnsToMs(m.pc->Now() - start),
          std::chrono::duration<double, std::milli>(wallEnd - wallStart).count()};
}

// The time of `steps` steps: a run whose key comes `steps` keyboard checks later
// than in a run of one step, less that run. Each step of both stages checks the
// keyboard once; one check before the first step empties the buffer.
template <typename Stage>
Timed Steps(bool window, int steps, int skill, int club, Stage stage) {
  const Timed one = Time(window, 1, skill, club, stage);
  const Timed many = Time(window, 1 + steps, skill, club, stage);
  return {many.virtualMs - one.virtualMs, many.wallMs - one.wallMs};
}

// A 250-yard drive straight up the map from its bottom row, on a map of fairway at
// `yardsPerCell`: 125 rows at 2 yards a cell.
void Drive(core::Context& ctx, std::uint16_t yardsPerCell) {
  core::GameState& s = ctx.state;
  display::ClearBallMarker(ctx, s.BallPosition);
  s.BallPosition = 199 * core::kMapColumns + 160;
  display::SetBallMarker(ctx, s.BallPosition);
  s.YardsPerCell = yardsPerCell;
  s.TickCounter = 250;  // the shot length in yards, as the power bar leaves it
  s.CurrentReach = {10, 250, 70};
  s.Direction = {'+', 0, '-', 8};
  s.WindIndex = 0;
  s.CupPosition = 0;
  shot::FlyBall(ctx);
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Flies the drive again and again in a window for `seconds` of wall time.
int FlightCpu(double seconds) {
  host::WindowHost host(WindowOf(build->pictureWidth == 640 ? 2 : 3));
  Machine m(host, 0, 1, 0);
  const double cpuStart = CpuSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  int drives = 0;
  double wall = 0;
  while (wall < seconds) {
    Drive(*m.ctx, 2);
    ++drives;
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  }
  const double cpu = CpuSeconds() - cpuStart;
  std::printf(
      "flight-cpu: %.2f CPU s in %.2f wall s with %d drives of 250 yards flying: %.4f CPU s per "
      "wall s (%.2f%% of one core)\n",
      cpu, wall, drives, cpu / wall, 100 * cpu / wall);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "--golf640") {
    build = &core::Golf640Profile();
    args.erase(args.begin());
  }
  if (!args.empty() && args.front() == "--flight-cpu") {
    return FlightCpu(args.size() > 1 ? std::atof(args[1].c_str()) : 10.0);
  }
  const bool window = !args.empty() && args.front() == "--window";
  const auto face = [](core::Context& ctx) { shot::RotateFace(ctx); };
  const auto bar = [](core::Context& ctx) { shot::RunPowerBar(ctx); };
  const struct {
    int club;
    const char* name;
  } clubs[] = {{0, "Driver"}, {6, "5 Iron"}, {13, "Putter"}};
  // A full sweep is the bar's positions and the wrap.
  const int positions = display::ScreenOf(*build).Layout().powerBar.positions;

  std::printf("%s, one turn %.3f us\n", build->programName, build->machine.turnSeconds * 1e6);
  std::printf("%-6s %-7s | %12s %14s | %12s %12s (%d) | %s\n", "skill", "club", "face step",
              "face turn (32)", "power step", "power sweep", positions,
              window ? "window (wall)" : "");
  for (int skill = 1; skill <= 4; ++skill) {
    for (const auto& club : clubs) {
      const Timed faceTurn = Steps(window, 32, skill, club.club, face);
      // Short of the wrap; then once round with the wrap's tone.
      const Timed barSteps = Steps(window, positions - 20, skill, club.club, bar);
      const Timed sweep = Steps(window, positions, skill, club.club, bar);
      std::printf("%-6d %-7s | %9.2f ms %11.0f ms | %9.3f ms %13.0f ms |", skill, club.name,
                  faceTurn.virtualMs / 32, faceTurn.virtualMs,
                  barSteps.virtualMs / (positions - 20), sweep.virtualMs);
      if (window) {
        std::printf(" face turn %5.0f ms, sweep %5.0f ms", faceTurn.wallMs, sweep.wallMs);
      }
      std::printf("\n");
    }
  }

  std::printf("\n%-28s | %12s | %s\n", "a 250-yard drive's flight", "virtual",
              window ? "window (wall)" : "");
  for (const int yardsPerCell : {2, 3}) {  // on a par 3, 250 cells leave the map
    const Timed flight = Time(window, 0, 1, 0, [yardsPerCell](core::Context& ctx) {
      Drive(ctx, static_cast<std::uint16_t>(yardsPerCell));
    });
    std::printf("par %d (%d yard%s a cell)%*s | %9.0f ms |", yardsPerCell + 2, yardsPerCell,
                yardsPerCell == 1 ? "" : "s", yardsPerCell == 1 ? 6 : 5, "", flight.virtualMs);
    if (window) std::printf(" %5.0f ms", flight.wallMs);
    std::printf("\n");
  }

  std::printf("\n%-28s | %12s | %s\n", "sounds", "virtual", window ? "window (wall)" : "");
  const struct {
    const char* name;
    void (*play)(core::Context&);
  } sounds[] = {
      {"power line's wrap tone",
       [](core::Context& ctx) {
         sound::Tone(ctx, sound::kPowerBarWrapEffect.divisor, sound::kPowerBarWrapEffect.turns);
       }},
      {"green tune", [](core::Context& ctx) { sound::PlayTune(ctx, sound::kGreenTune); }},
      {"out-of-bounds tune",
       [](core::Context& ctx) { sound::PlayTune(ctx, sound::kOutOfBoundsTune); }},
      {"scorecard tune", [](core::Context& ctx) { sound::PlayTune(ctx, sound::kScorecardTune); }},
  };
  for (const auto& sound : sounds) {
    for (const bool music : {true, false}) {
      if (!music && std::strcmp(sound.name, "power line's wrap tone") == 0) continue;
      const Timed played = Time(window, 0, 1, 0, [&](core::Context& ctx) {
        ctx.state.MusicFlag = music ? 'y' : 'n';
        sound.play(ctx);
      });
      std::printf("%-18s %-9s | %9.0f ms |", sound.name, music ? "" : "music off",
                  played.virtualMs);
      if (window) std::printf(" %5.0f ms", played.wallMs);
      std::printf("\n");
    }
  }
  return 0;
}
