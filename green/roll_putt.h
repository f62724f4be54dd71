// SPDX-License-Identifier: GPL-3.0-or-later
// The roll of one putt over the green picture, cell by cell in 64ths of a cell.
#pragma once

#include <cstdint>

#include "core/context.h"

namespace green {

// How far a putt struck with `shotLength` (the power bar's 0-319) rolls on flat
// green: 320 - RoundedSqrt((320 - shotLength) x 320) cells, 0 to 302. Soft putts
// roll short for their bar, firm ones long.
std::uint16_t PuttLengthFor(std::uint16_t shotLength);

// How much of its length a ball may still have when it passes over a cup cell
// `distance` cells (rows plus columns) from the cup's centre and drop in.
std::uint16_t DropLimit(std::uint16_t distance);

// Rolls the ball from BallPosition along Direction for the putt in ShotLength
// (TickCounter), which then holds PuttLength. Each pass adds the steps to the
// aimed line, lets the slope push, moves the ball at most one cell on each axis
// and redraws its marker; over its last 95 cells the ball slows with a growing
// wait. The roll ends when the aimed line reaches PuttLength, when the ball drops
// into the cup, or at once when it would leave the picture, and leaves the ball
// and its marker on the cell where it rests.
void RollPutt(core::Context& ctx);

}  // namespace green
