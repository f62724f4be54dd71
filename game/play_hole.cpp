#include "game/play_hole.h"

#include "core/stroke_digits.h"
#include "display/display.h"
#include "shot/choose_club.h"
#include "shot/club_face.h"
#include "shot/power_bar.h"
#include "shot/yards_per_cell.h"

#include "core/forbidden_host_calls.h"

namespace game {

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

    // The ball's flight and the ground it comes to rest on arrive with the flight
    // itself; until then the ball stays where it lies and the next stroke begins.
    if (state.BallPosition == state.CupPosition) return;
    ++state.StrokeNumber;
    core::AdvanceStrokeDigits(state);
  }
}

}  // namespace game
