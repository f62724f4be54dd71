// SPDX-License-Identifier: GPL-3.0-or-later
// The ball's flight over the hole map, from the swing's direction and shot length
// to where the ball comes to rest.
#pragma once

#include "core/context.h"

namespace shot {

// Flies the ball from BallPosition along Direction until the distance counted
// from the swing's steps reaches the shot length (TickCounter, in yards) divided
// by YardsPerCell. A low ball strikes trees and the flagstick and flies back with
// half the squared distance it had left; a high ball is pushed by the wind. The
// ball marker, shown at BallPosition on entry, is moved with the ball.
//
// On return BallPosition is where the ball rests, or, when it reached the map's
// edge, the edge cell it was on with BallLostFlag set to 0xFF. Strikes and the
// wind leave their signs in Direction.
void FlyBall(core::Context& ctx);

}  // namespace shot
