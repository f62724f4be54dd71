#include "game/round.h"

#include "core/turn_advance.h"
#include "course/hole_loader.h"
#include "course/pin.h"
#include "display/display.h"
#include "game/play_hole.h"
#include "input/key_input.h"

#include "core/forbidden_host_calls.h"

namespace game {

namespace {

// Interim end of a turn, until the scorecard takes over: wait for a key as the
// scorecard does, counting TickCounter on every pass (the next hole's pin and wind
// are drawn from it), then pass the turn on.
void WaitAndPassTurn(core::Context& ctx) {
  for (;;) {
    ++ctx.state.TickCounter;
    if (input::PollKey(ctx)) break;
  }
  core::AdvanceTurn(ctx.state);
}

}  // namespace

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
    WaitAndPassTurn(ctx);
  }
}

}  // namespace game
