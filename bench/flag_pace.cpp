// SPDX-License-Identifier: GPL-3.0-or-later
// The practice flag's pace: one pass of the shot panel's key wait on the range,
// where each pass moves the flag a step, against a pass at a hole, and what that
// makes of a lane (309 steps) and of the whole sweep (five lanes), on the virtual
// clock of the emulated PC. golf320's build unless --golf640 is given.
//
//   build/bench/flag_pace [--golf640]
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/build_profile.h"
#include "core/session.h"
#include "display/display.h"
#include "host/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/turns.h"
#include "shot/choose_club.h"

namespace {

constexpr int kStepsPerLane = 309;
constexpr int kLanes = 5;

// The build being timed: golf320's, or golf640's with --golf640.
const core::BuildProfile* build = &core::Golf320Profile();

// The turns that the shot panel takes on `hole` when its key comes after
// `emptyChecks` empty keyboard checks.
platform::Turns PanelTurns(std::uint8_t hole, int emptyChecks) {
  std::string error;
  auto script = platform::ParseKeyScript(std::to_string(emptyChecks) + " enter\n", error).value();
  platform::ScriptedKeys keys(std::move(script), [] {});
  host::HeadlessHost host(keys);
  core::Session session(*build, host, {".", {}});
  platform::Pc& pc = session.Pc();
  core::GameState* state = &session.State();
  core::Context& ctx = session.Ctx();
  state->Map.fill(0x66);  // fairway
  state->Map[core::trailer::kHoleNumber] = '9';
  state->Map[core::trailer::kHoleNumber + 1] = '9';
  state->HoleNumber = hole;
  state->SkillLevel = 2;
  state->BallPosition = 190 * core::kMapColumns + 160;
  display::SetUpGraphicsScreen(ctx, 0);
  display::RenderHole(ctx);
  const platform::Turns start = pc.Now();
  shot::ChooseClub(ctx);
  return pc.Now() - start;
}

// Turns of one pass: the difference of two waits a whole sweep of passes apart.
double PassTurns(std::uint8_t hole) {
  constexpr int kPasses = kStepsPerLane * kLanes;
  return static_cast<double>(PanelTurns(hole, 1 + kPasses) - PanelTurns(hole, 1)) / kPasses;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--golf640") == 0) build = &core::Golf640Profile();
  const double turnSeconds = build->machine.turnSeconds;
  std::printf("flag-pace: %s, one turn %.3f us\n", build->programName, turnSeconds * 1e6);
  const double range = PassTurns(shot::kPracticeHole);
  const double hole = PassTurns(1);
  const double passMs = range * turnSeconds * 1e3;
  std::printf(
      "flag-pace: a pass of the panel's wait: %.0f turns (%.3f ms) on the range, %.0f turns "
      "(%.3f ms) at a hole\n",
      range, passMs, hole, hole * turnSeconds * 1e3);
  std::printf(
      "flag-pace: a lane of %d steps in %.2f s, the sweep of %d lanes in %.1f s, "
      "%.0f map columns (%.0f pixels) a second\n",
      kStepsPerLane, passMs * kStepsPerLane / 1e3, kLanes, passMs * kStepsPerLane * kLanes / 1e3,
      1e3 / passMs, 1e3 / passMs * build->pictureWidth / core::kMapColumns);
  return 0;
}
