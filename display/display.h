// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the hole map and text on the graphics screen. The same operations serve
// both builds; each dispatches to the build's drawing back end where they differ.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/context.h"

namespace display {

// The whole picture from the map, then the information box unless the trailer's
// hole number is "00" or "99".
void RenderHole(core::Context& ctx);
// Recomputes the screen bytes of the four-cell group starting at `group`.
void RedrawCellGroup(core::Context& ctx, core::MapOffset group);
// Sets (clears) the marker bit on the plus sign of five cells centred on `ball`
// and redraws them.
void SetBallMarker(core::Context& ctx, core::MapOffset ball);
void ClearBallMarker(core::Context& ctx, core::MapOffset ball);
// The cursor and the whole visible picture, into and out of the one save area.
void SaveScreen(core::Context& ctx);
void RestoreScreen(core::Context& ctx);
// Brings the game's picture back after a text-mode screen (help, decoy): the
// graphics mode, background and remembered palette where the build needs them set,
// then RestoreScreen.
void RestoreGraphicsScreen(core::Context& ctx);

// The screen set-up of the title, the round and practice: the build's graphics mode,
// background colour 1 (blue), the palette (0 for play, 1 for the title), and the
// palette remembered for the return from a text-mode screen.
void SetUpGraphicsScreen(core::Context& ctx, std::uint8_t palette);
// Writes a text ending in '$' into text-mode screen memory from the top-left cell.
void WriteTextPage(core::Context& ctx, std::string_view textWithDollar, std::uint8_t attribute);

// Prints exactly `text.size()` characters from text cell (row, column) through the
// BIOS teletype: colour 3, or colour 2 for a byte with bit 7 set (printed without it).
void PrintAt(core::Context& ctx, std::span<const std::uint8_t> text, std::uint8_t row,
             std::uint8_t column);
void PrintAt(core::Context& ctx, std::string_view text, std::uint8_t row, std::uint8_t column);

// The screen of the scorecard and the top-ten table, entered after the score
// message and its tune and left after the card's key: the build's card mode with
// background 1 and palette 0 (remembered), and the game's mode again, where the
// build shows the card in a mode of its own.
void EnterCardScreen(core::Context& ctx);
void LeaveCardScreen(core::Context& ctx);

// The hole information box with the trailer's hole, par, yards and handicap.
void DrawInfoBox(core::Context& ctx);
// Puts StrokeDigits into the box, then DrawInfoBox.
void DrawShotCount(core::Context& ctx);

// The build's display state at start-up: the map area before any hole file has
// loaded and the information box picture as drawn (the build's Screen::InitialState).
void InitialState(core::Context& ctx);

}  // namespace display
