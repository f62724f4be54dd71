// SPDX-License-Identifier: GPL-3.0-or-later
// The shot panel: the player picks the club for the next stroke.
#pragma once

#include <cstdint>

#include "core/context.h"

namespace shot {

// Colours of a club field: the club in hand, and every other club.
constexpr std::uint8_t kHighlightColour = 1;
constexpr std::uint8_t kPanelColour = 3;

// The hole number that stands for the practice range.
constexpr std::uint8_t kPracticeHole = 99;

// Shows the panel over the bottom-left corner of the hole with the player, the
// ball's lie, the yards to the cup and the wind, lets the arrow keys move the
// highlight from CurrentClub, and on Return or Space leaves the chosen club in
// CurrentClub and its reach for the ball's lie and the skill level in CurrentReach.
// The picture under the panel is put back before it returns. Every pass of its key
// wait adds one to TickCounter and, on the practice range (HoleNumber 99), moves
// the practice flag one step.
void ChooseClub(core::Context& ctx);

// Prints the club's 8-character field in `colour`: kHighlightColour marks the club
// in hand, kPanelColour takes the mark away.
void ShowClubName(core::Context& ctx, std::uint8_t club, std::uint8_t colour);

}  // namespace shot
