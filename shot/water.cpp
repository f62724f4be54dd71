// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/water.h"

#include <string_view>

#include "core/flag_byte.h"
#include "core/stroke_digits.h"
#include "course/terrain.h"
#include "display/display.h"
#include "platform/turns.h"
#include "shot/drop_line.h"
#include "shot/panel_area.h"

#include "core/forbidden_host_calls.h"

namespace shot {
namespace {

namespace terrain = course::terrain;

// Past the last water cell the drop goes on this many cells, so that the ball is
// not dropped at the water's very edge.
constexpr int kStepsPastWater = 3;
constexpr std::uint8_t kMessageRow = 24;
constexpr std::uint8_t kMessageColumn = 0;

// Through the water on the line and three cells more; false once the line has
// left the map.
bool StepPastWater(core::GameState& state) {
  bool inside = StepDropLine(state);
  // The first cells may still be under the marker shown at the water spot.
  while (inside && terrain::GroundCode(state.Map[state.BallPosition]) == terrain::kWater) {
    inside = StepDropLine(state);
  }
  for (int step = 0; inside && step < kStepsPastWater; ++step) inside = StepDropLine(state);
  return inside;
}

void ShowSplash(core::Context& ctx) {
  SavePanelArea(ctx);
  display::PrintAt(ctx, std::string_view{kSplashText}, kMessageRow, kMessageColumn);
  for (int unit = 0; unit < kSplashPauseUnits; ++unit) {
    ctx.pc.BusyWait(static_cast<std::uint32_t>(platform::kPauseUnitTurns));
  }
  RestorePanelArea(ctx);
}

}  // namespace

void HandleWater(core::Context& ctx) {
  core::GameState& state = ctx.state;
  state.Drop.WaterSpot = state.BallPosition;
  AimDropLine(state);

  for (;;) {
    // Out of bounds when the line runs off the map or ends on out-of-bounds ground;
    // no marker is left anywhere for the lost ball.
    const bool inside = StepPastWater(state);
    const std::uint8_t cell = inside ? state.Map[state.BallPosition] : terrain::kOutOfBounds;
    if (cell == terrain::kOutOfBounds) {
      display::ClearBallMarker(ctx, state.Drop.WaterSpot);
      state.BallLostFlag = core::kFlagSet;
      return;
    }
    // A drop never stops in water or on a tree: at least four cells further on.
    if (cell != terrain::kWater && cell != terrain::kTree) break;
  }

  ShowSplash(ctx);
  display::ClearBallMarker(ctx, state.Drop.WaterSpot);
  display::SetBallMarker(ctx, state.BallPosition);
  core::CountStroke(state);  // the penalty stroke
}

}  // namespace shot
