// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/wind.h"

#include "shot/flight_cells.h"

#include "core/forbidden_host_calls.h"

namespace shot {
namespace {

// WindIndex values; 4 (up) also stands for any value above 4.
constexpr std::uint8_t kCalm = 0;
constexpr std::uint8_t kLeft = 1;
constexpr std::uint8_t kRight = 2;
constexpr std::uint8_t kDown = 3;

// The wind acts when the counted steps leave a remainder of 1 by 256 div
// YardsPerCell: at 1 and after the 8-bit count wraps on a par 3, at 1 and 129 on a
// par 4, at 1, 86 and 171 on the longer holes. (A scale above 256, which no hole
// has, leaves no step for the wind.)
constexpr std::uint16_t kWindTicksRange = 256;

// One push along an axis towards `windSign`: from standstill the ball starts to
// move the wind's way; moving with the wind it speeds up, against it it slows.
// "With" is judged as the sign not being the opposite one.
void Push(std::uint16_t& speed, std::uint8_t& sign, std::uint8_t windSign) {
  const std::uint8_t against = windSign == '+' ? '-' : '+';
  if (speed == 0) {
    speed = 1;
    sign = windSign;
  } else if (sign != against) {
    ++speed;
  } else {
    --speed;
  }
}

}  // namespace

void ApplyWind(core::Context& ctx) {
  core::GameState& state = ctx.state;
  core::FlightState& flight = state.Flight;
  if (state.WindIndex == kCalm) return;
  const std::uint16_t riseCells = CellsOf(state.CurrentReach.RiseYards, state.YardsPerCell);
  if (Square(riseCells) >= flight.TravelSquare) return;  // not risen yet

  ++flight.WindTicks;
  const std::uint16_t scale = state.YardsPerCell == 0 ? 1 : state.YardsPerCell;
  const auto period = static_cast<std::uint16_t>(kWindTicksRange / scale);
  if (period == 0 || flight.WindTicks % period != 1) return;

  core::ShotDirection& direction = state.Direction;
  switch (state.WindIndex) {
    case kLeft:
      Push(flight.ColSpeed, direction.ColSign, '-');
      break;
    case kRight:
      Push(flight.ColSpeed, direction.ColSign, '+');
      break;
    case kDown:
      Push(flight.RowSpeed, direction.RowSign, '+');
      break;
    default:  // up
      Push(flight.RowSpeed, direction.RowSign, '-');
      break;
  }
}

}  // namespace shot
