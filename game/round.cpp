// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/round.h"

#include "course/hole_loader.h"
#include "course/pin.h"
#include "display/display.h"
#include "game/play_hole.h"
#include "scoring/scorecard.h"

#include "core/forbidden_host_calls.h"

namespace game {

void SetUpTurn(core::GameState& state) {
  state.BallPosition = core::ReadWord(state.Map, core::trailer::kTee);
  state.KeptCupPosition = state.CupPosition;
  state.FaceIndex = 0;
  state.Par = static_cast<std::uint8_t>(state.Map[core::trailer::kPar] - '0');
  state.StrokeNumber = 1;
  state.StrokeDigits = {' ', '1'};
}

void PlayRound(core::Context& ctx) {
  core::GameState& state = ctx.state;
  display::SetUpGraphicsScreen(ctx, 0);

  for (;;) {
    if (state.HoleNumber >= 19) return;
    // Every turn starts from a fresh load: nothing of the last turn's map stays.
    course::LoadHoleFile(ctx);
    if (state.CourseFileMissing != 0) return;
    SetUpTurn(state);
    // Player 1 draws the hole's pin and wind; the others play to the same.
    if (state.CurrentPlayer == 1) course::ChoosePin(ctx);
    course::PlantFlag(ctx);
    display::RenderHole(ctx);
    state.CurrentClub = 0;
    PlayHole(ctx);
    // The card records the turn, passes it on and waits for a key.
    scoring::ShowScorecard(ctx);
  }
}

}  // namespace game
