// SPDX-License-Identifier: GPL-3.0-or-later
// The lie of the ball, from the ground under it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/club_table.h"

namespace shot {

// The lie for a map byte. The marker bit is cleared first (the ball marker is drawn
// on the ball's own cell); tee, fairway, trap and tree have lies of their own, and
// every other ground (the rough, but also green, water, pin cells ...) plays as rough.
core::Lie LieOf(std::uint8_t code);

// The lie's 8-character label on the shot panel: "on tee  ", "fairway ", "in rough",
// "in trap ", "in tree ".
std::string_view LieLabel(core::Lie lie);

}  // namespace shot
