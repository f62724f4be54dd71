// SPDX-License-Identifier: GPL-3.0-or-later
#include "green/putting.h"

#include "core/club_table.h"
#include "core/stroke_digits.h"
#include "course/terrain.h"
#include "display/display.h"
#include "green/roll_putt.h"
#include "shot/club_face.h"
#include "shot/power_bar.h"

#include "core/forbidden_host_calls.h"

namespace green {
namespace {

// The reach of every putt: with 0-320 the shot length is the bar's position.
constexpr std::uint16_t kPuttMaxYards = 320;
// On the picture one cell is one yard.
constexpr std::uint16_t kPuttYardsPerCell = 1;
// Codes below this one are putting surface, flat or sloped.
constexpr std::uint8_t kSurfaceBelow = 0x20;

}  // namespace

void PlayPutts(core::Context& ctx) {
  namespace terrain = course::terrain;
  core::GameState& s = ctx.state;
  for (;;) {
    core::CountStroke(s);
    display::DrawShotCount(ctx);
    s.PuttStart = s.BallPosition;
    display::SetBallMarker(ctx, s.BallPosition);

    s.CurrentReach.MinYards = 0;
    s.CurrentReach.MaxYards = kPuttMaxYards;
    s.YardsPerCell = kPuttYardsPerCell;
    s.CurrentClub = core::kPutter;
    shot::RotateFace(ctx);
    shot::RunPowerBar(ctx);
    shot::EraseFace(ctx, s.FaceIndex);
    RollPutt(ctx);

    const std::uint8_t cell = s.Map[s.BallPosition];
    if (cell == terrain::Marked(terrain::kPin)) return;
    const std::uint8_t ground = terrain::GroundCode(cell);
    if (ground == terrain::kGreen || ground < kSurfaceBelow) continue;
    if (ground == terrain::kWater || ground == terrain::kOutOfBounds) {
      display::ClearBallMarker(ctx, s.BallPosition);
      s.BallPosition = s.PuttStart;
      core::CountStroke(s);
      continue;
    }
    return;
  }
}

}  // namespace green
