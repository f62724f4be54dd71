// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/practice.h"

#include "core/hole_file_digits.h"
#include "core/stroke_digits.h"
#include "course/hole_loader.h"
#include "display/display.h"
#include "shot/choose_club.h"
#include "shot/club_face.h"
#include "shot/flight.h"
#include "shot/power_bar.h"
#include "shot/practice_flag.h"

#include "core/forbidden_host_calls.h"

namespace game {
namespace {

// The range is played as a par 4 at 2 yards a cell, whatever its trailer says.
constexpr std::uint8_t kRangePar = 4;
constexpr std::uint16_t kRangeYardsPerCell = 2;
// Shots 1-19: practice ends when the stroke number reaches 20.
constexpr std::uint8_t kEndOfPractice = 20;
constexpr std::uint8_t kWindIndices = 5;  // calm, left, right, down, up

}  // namespace

void Practice(core::Context& ctx) {
  core::GameState& state = ctx.state;
  display::SetUpGraphicsScreen(ctx, 0);

  // A missing range is not reported: practice goes on over whatever the buffer
  // holds, and the round's first load clears CourseFileMissing again.
  core::SetHoleFileDigits(state, '9', '9');
  course::LoadHoleFile(ctx);
  state.BallPosition = core::ReadWord(state.Map, core::trailer::kTee);
  // A tee past the map (the range's, or the title's when the range is missing;
  // the loader names the file) leaves nothing to play from: the title again.
  if (state.BallPosition >= core::kMapCells) {
    core::SetHoleFileDigits(state, '0', '0');
    return;
  }
  state.HoleNumber = shot::kPracticeHole;
  state.FaceIndex = 0;
  state.Par = kRangePar;
  // The trailer says "99" even over another picture, so the drawing leaves the
  // information box out.
  state.Map[core::trailer::kHoleNumber] = '9';
  state.Map[core::trailer::kHoleNumber + 1] = '9';
  state.StrokeNumber = 1;
  state.StrokeDigits = {' ', '1'};
  display::RenderHole(ctx);

  state.CurrentClub = 0;
  state.FlagBase = 0;
  state.FlagLane = 0;
  state.FlagStep = 0;
  shot::StepPracticeFlag(ctx);
  PracticeShots(ctx);

  core::SetHoleFileDigits(state, '0', '0');
}

void PracticeShots(core::Context& ctx) {
  core::GameState& state = ctx.state;
  for (;;) {
    display::DrawShotCount(ctx);
    state.YardsPerCell = kRangeYardsPerCell;
    display::SetBallMarker(ctx, state.BallPosition);
    ++state.WindIndex;
    if (state.WindIndex == kWindIndices) state.WindIndex = 0;

    shot::ChooseClub(ctx);
    shot::RotateFace(ctx);
    shot::RunPowerBar(ctx);
    shot::EraseFace(ctx, state.FaceIndex);

    // The landing mark stays where the ball came to rest, lost or not; the next
    // shot is played from the tee again.
    state.ShotSpot = state.BallPosition;
    shot::FlyBall(ctx);
    state.BallPosition = state.ShotSpot;

    ++state.StrokeNumber;
    core::AdvanceStrokeDigits(state);
    if (state.StrokeNumber == kEndOfPractice) return;
  }
}

}  // namespace game
