// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing back end of one build: the operations whose effect on the screen
// differs between the 320 x 200 and the 640 x 400 programs. The free functions of
// display/display.h do what both builds share and call these for the rest.
#pragma once

#include "core/context.h"
#include "display/screen_layout.h"

namespace display {

class Screen {
 public:
  virtual ~Screen() = default;

  // Every screen byte of the picture from the map (the information box is drawn
  // after it by RenderHole).
  virtual void DrawMap(core::Context& ctx) const = 0;
  // The screen bytes of the four-cell group starting at `group` (a position with
  // its two low bits clear, inside the map).
  virtual void RedrawGroup(core::Context& ctx, core::MapOffset group) const = 0;
  // The cursor and the visible picture, into and out of the one save area.
  virtual void SaveScreen(core::Context& ctx) const = 0;
  virtual void RestoreScreen(core::Context& ctx) const = 0;
  // Brings the game's picture back after a text-mode screen (help, decoy): with the
  // graphics mode and palette set first where the build's restore does not.
  virtual void ReturnFromTextScreen(core::Context& ctx) const = 0;
  // Around the scorecard and the top-ten table: the screen they are drawn on, set up
  // after the score message and its tune, and the game's screen set up again after
  // the card's key. Nothing to do where the card is drawn over the playing screen.
  virtual void EnterCardScreen(core::Context& ctx) const = 0;
  virtual void LeaveCardScreen(core::Context& ctx) const = 0;
  // The hole information box with the trailer's hole, par, yards and handicap, and
  // the same after putting StrokeDigits in.
  virtual void DrawInfoBox(core::Context& ctx) const = 0;
  virtual void DrawShotCount(core::Context& ctx) const = 0;

  // What the map buffer holds before any hole file has loaded (seen only when the
  // title picture is missing).
  virtual void InitialMap(core::MapBuffer& map) const = 0;
  // The build's display state at start-up: the initial map and the build's own
  // display data (the 320 x 200 build's information box picture).
  virtual void InitialState(core::GameState& state) const = 0;

  // Where the widgets that write video memory directly find their screen bytes.
  virtual const ScreenLayout& Layout() const = 0;
};

// The 320 x 200 four-colour build (golf320).
const Screen& Cga320Screen();
// The 640 x 400 four-colour build (golf640).
const Screen& Hires640Screen();

// The drawing back end that a build's profile names.
const Screen& ScreenOf(const core::BuildProfile& build);

}  // namespace display
