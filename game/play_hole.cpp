// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/play_hole.h"

#include "core/flag_byte.h"
#include "core/stroke_digits.h"
#include "display/display.h"
#include "green/play_green.h"
#include "shot/choose_club.h"
#include "shot/club_face.h"
#include "shot/flight.h"
#include "shot/panel_area.h"
#include "shot/power_bar.h"
#include "shot/water.h"
#include "shot/yards_per_cell.h"
#include "sound/tones.h"
#include "sound/tunes.h"

#include "core/forbidden_host_calls.h"

namespace game {
namespace {

// The ground under the resting ball, its marker shown on it.
constexpr std::uint8_t kWaterUnderBall = 0x77 | 0x80;
constexpr std::uint8_t kOutOfBoundsUnderBall = 0x6F | 0x80;
constexpr std::uint8_t kGreenUnderBall = 0x67 | 0x80;

constexpr std::string_view kOutOfBoundsMessage = " Out of Bounds!!! ";
constexpr std::uint8_t kMessageRow = 24;
// With the music off the message stays this long before the tune's own pause.
constexpr int kOutOfBoundsPauseUnits = 3;

// Stroke and distance: the message over the panel's corner, the tune, the ball back
// where the stroke was played from, the lost stroke and a penalty stroke.
void OutOfBounds(core::Context& ctx) {
  core::GameState& state = ctx.state;
  shot::SavePanelArea(ctx);
  display::PrintAt(ctx, kOutOfBoundsMessage, kMessageRow, 0);
  if (state.MusicFlag != 'y') {
    for (int unit = 0; unit < kOutOfBoundsPauseUnits; ++unit) {
      ctx.pc.BusyWait(static_cast<std::uint32_t>(platform::kPauseUnitTurns));
    }
  }
  sound::PlayTune(ctx, sound::kOutOfBoundsTune);
  shot::RestorePanelArea(ctx);
  display::ClearBallMarker(ctx, state.BallPosition);
  state.BallPosition = state.ShotSpot;
  core::CountStroke(state);
  core::CountStroke(state);
  display::SetBallMarker(ctx, state.BallPosition);
}

}  // namespace

void PlayHole(core::Context& ctx) {
  core::GameState& state = ctx.state;
  for (;;) {
    display::DrawShotCount(ctx);
    // The hole's scale, put back at every stroke (putting sets its own).
    state.YardsPerCell = shot::YardsPerCellOf(state.Map);
    state.BallLostFlag = 0;
    display::SetBallMarker(ctx, state.BallPosition);

    shot::ChooseClub(ctx);
    shot::RotateFace(ctx);
    shot::RunPowerBar(ctx);
    shot::EraseFace(ctx, state.FaceIndex);

    state.ShotSpot = state.BallPosition;
    shot::FlyBall(ctx);
    if (state.BallLostFlag != core::kFlagSet && state.Map[state.BallPosition] == kWaterUnderBall) {
      shot::HandleWater(ctx);
    }
    if (state.BallLostFlag == core::kFlagSet ||
        state.Map[state.BallPosition] == kOutOfBoundsUnderBall) {
      OutOfBounds(ctx);
      continue;
    }
    if (state.Map[state.BallPosition] == kGreenUnderBall) {
      sound::PlayTune(ctx, sound::kGreenTune);
      // Putting on the green's picture: holed, or back on the hole with the next
      // stroke already counted.
      if (green::PlayGreen(ctx) == green::GreenOutcome::Holed) return;
      continue;
    }
    if (state.BallPosition == state.CupPosition) return;
    core::CountStroke(state);
  }
}

}  // namespace game
