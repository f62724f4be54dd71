// SPDX-License-Identifier: GPL-3.0-or-later
// The slopes of the green picture: codes 01h-1Fh push a rolling ball.
#pragma once

#include "core/context.h"

namespace green {

// Cell moves a ball makes after a push before a slope may push it again.
constexpr std::uint8_t kSlopePauseMoves = 6;

// Once a pass of the roll: unless SlopePause is still running, a slope code under
// the ball (01h-1Fh, marker bit ignored) sets SlopePause and pushes the ball twice
// along each axis of its slope, one 64th of a cell a pass per push. A push against
// the ball's motion slows that axis first and then turns it, changing the sign of
// Direction. Flat green (00h) and every code from 20h up leave the ball alone.
void ApplySlope(core::Context& ctx);

}  // namespace green
