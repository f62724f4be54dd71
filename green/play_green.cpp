// SPDX-License-Identifier: GPL-3.0-or-later
#include "green/play_green.h"

#include "core/stroke_digits.h"
#include "course/green_box.h"
#include "course/hole_loader.h"
#include "course/pin.h"
#include "course/terrain.h"
#include "display/display.h"
#include "green/cup_disc.h"
#include "green/green_file.h"
#include "green/green_mapping.h"
#include "green/putting.h"
#include "input/quit_path.h"

#include "core/forbidden_host_calls.h"

namespace green {

// Takes the ball through one visit to the green, with the hole map and the close-up sharing one
// buffer. Each green box is therefore measured while its own picture is loaded, and the hole's cup
// is set aside until putting ends. A holed ball returns at once; otherwise the hole is reloaded
// and redrawn before the ball is carried back.
GreenOutcome PlayGreen(core::Context& ctx) {
  namespace terrain = course::terrain;
  core::GameState& s = ctx.state;

  s.HoleGreenBox = course::HoleGreenBox(s.Map);
  if (LoadGreenFile(ctx) != course::CourseFileLoad::Complete) input::TakeQuitPath();
  s.PictureGreenBox = course::PictureGreenBox(s.Map);
  s.BallPosition = HoleToGreen(s, s.BallPosition);
  s.HoleCupPosition = s.CupPosition;
  s.CupPosition = HoleToGreen(s, s.CupPosition);
  WriteCup(s.Map, s.CupPosition);
  display::RenderHole(ctx);

  PlayPutts(ctx);
  s.CupPosition = s.HoleCupPosition;
  // The ball is still in picture coordinates here, and the buffer must still hold the picture.
  if (terrain::GroundCode(s.Map[s.BallPosition]) == terrain::kPin) return GreenOutcome::Holed;

  course::LoadHoleFile(ctx);
  if (s.CourseFileMissing != 0) input::TakeQuitPath();
  course::PlantFlag(ctx);
  display::RenderHole(ctx);
  s.BallPosition = GreenToHole(s, s.BallPosition);
  // Off the pole and the flag, rightwards; the map's last cell is as far as it goes.
  while (s.BallPosition < core::kMapCells - 1 && s.Map[s.BallPosition] == terrain::kPin) {
    ++s.BallPosition;
  }
  core::CountStroke(s);
  return GreenOutcome::BackOnTheHole;
}

}  // namespace green
