// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/flight.h"

#include "core/flag_byte.h"
#include "course/geometry.h"
#include "course/terrain.h"
#include "display/display.h"
#include "shot/flight_cells.h"
#include "shot/wind.h"
#include "sound/effects.h"
#include "sound/tones.h"

#include "core/forbidden_host_calls.h"

namespace shot {
namespace {

namespace terrain = course::terrain;

// A move is made once a sixteenth-of-a-cell fraction has added up to a whole cell.
constexpr std::uint8_t kSixteenths = 16;
constexpr std::uint16_t kLastColumn = core::kMapColumns - 1;
constexpr std::uint16_t kLastRow = core::kMapRows - 1;
constexpr std::uint16_t kRowCells = core::kMapColumns;

constexpr std::uint16_t WholeCells(std::uint16_t sixteenths) {
  return static_cast<std::uint16_t>(sixteenths / kSixteenths);
}

std::uint8_t Reversed(std::uint8_t sign) { return sign == '+' ? '-' : '+'; }

// Adds one step's speed (its low byte, as the 8-bit fraction takes it) and says
// whether a whole cell has been reached, taking it off the fraction.
bool AddSixteenths(std::uint8_t& fraction, std::uint16_t speed) {
  fraction = static_cast<std::uint8_t>(fraction + (speed & 0xFF));
  if (fraction < kSixteenths) return false;
  fraction = static_cast<std::uint8_t>(fraction - kSixteenths);
  return true;
}

// One cell along an axis, unless the ball is on the map's last cell that way:
// then it is lost and nothing moves.
bool MoveAlong(std::uint8_t sign, std::uint16_t& at, std::uint16_t last, core::MapOffset& next,
               std::uint16_t cellStride) {
  if (sign == '+') {
    if (at == last) return false;
    ++at;
    next = static_cast<core::MapOffset>(next + cellStride);
  } else {
    if (at == 0) return false;
    --at;
    next = static_cast<core::MapOffset>(next - cellStride);
  }
  return true;
}

// Whether a ball arriving at a tree or the flagstick is low enough to strike it,
// judged on the squared distance recorded at the step before. It is low over its
// rise (rise cells squared above the recorded distance), over the last quarter of
// the rise's length before the end, and all the way when the shot is shorter than
// its rise.
bool IsLow(const core::GameState& state, std::uint16_t recorded) {
  const std::uint16_t shotYards = state.TickCounter;
  const std::uint16_t riseYards = state.CurrentReach.RiseYards;
  const std::uint16_t shotCells = CellsOf(shotYards, state.YardsPerCell);
  const std::uint16_t riseCells = CellsOf(riseYards, state.YardsPerCell);
  const auto descentStart = static_cast<std::uint16_t>(shotCells - riseCells / 4);
  return riseYards > shotYards || Square(riseCells) > recorded || Square(descentStart) < recorded;
}

// The ball flies back the way it came, at the same speeds, with half of what was
// left of its squared distance.
void Strike(core::Context& ctx) {
  core::GameState& state = ctx.state;
  core::FlightState& flight = state.Flight;
  state.Direction.ColSign = Reversed(state.Direction.ColSign);
  state.Direction.RowSign = Reversed(state.Direction.RowSign);
  const std::uint16_t recorded = flight.TravelSquare;
  flight.TargetSquare =
      static_cast<std::uint16_t>(flight.TargetSquare - (flight.TargetSquare - recorded) / 2);
  sound::Tone(ctx, sound::kReboundEffect.divisor, sound::kReboundEffect.turns);
}

void StartFlight(core::GameState& state) {
  const course::RowCol at = course::OffsetToRowCol(state.BallPosition);
  const std::uint16_t shotCells = CellsOf(state.TickCounter, state.YardsPerCell);
  state.Flight = core::FlightState{
      .WindTicks = 0,
      .ColTravel = 0,
      .RowTravel = 0,
      .BallColumn = at.col,
      .BallRow = at.row,
      .TargetSquare = Square(shotCells),
      .TravelSquare = 0,
      .ColSpeed = state.Direction.ColStep,
      .RowSpeed = state.Direction.RowStep,
      .ColFraction = 0,
      .RowFraction = 0,
  };
}

}  // namespace

void FlyBall(core::Context& ctx) {
  core::GameState& state = ctx.state;
  core::FlightState& flight = state.Flight;
  const core::ShotDirection& direction = state.Direction;
  StartFlight(state);
  core::MapOffset pos = state.BallPosition;

  for (;;) {
    ctx.pc.BusyWait(ctx.build.timing.flightStep);
    core::MapOffset next = pos;
    flight.ColTravel = static_cast<std::uint16_t>(flight.ColTravel + direction.ColStep);
    flight.RowTravel = static_cast<std::uint16_t>(flight.RowTravel + direction.RowStep);
    ApplyWind(ctx);

    // At the map's edge the ball is lost where it is: on the cell it was on
    // before this step, even when the other axis had already moved.
    bool lost = false;
    if (AddSixteenths(flight.ColFraction, flight.ColSpeed)) {
      lost = !MoveAlong(direction.ColSign, flight.BallColumn, kLastColumn, next, 1);
    }
    if (!lost && AddSixteenths(flight.RowFraction, flight.RowSpeed)) {
      lost = !MoveAlong(direction.RowSign, flight.BallRow, kLastRow, next, kRowCells);
    }
    if (lost) {
      state.BallLostFlag = core::kFlagSet;
      state.BallPosition = pos;
      return;
    }

    if (next != pos) {
      display::ClearBallMarker(ctx, pos);
      display::SetBallMarker(ctx, next);
      pos = next;
      // The cell is read with the marker on it: a tree reads F4h.
      if ((state.Map[pos] == terrain::Marked(terrain::kTree) || pos == state.CupPosition) &&
          IsLow(state, flight.TravelSquare)) {
        Strike(ctx);
      }
    }

    const auto covered = static_cast<std::uint16_t>(Square(WholeCells(flight.ColTravel)) +
                                                    Square(WholeCells(flight.RowTravel)));
    // The pole and flag around the cup are crossed without counting: the ball can
    // come to rest on the cup, never on the pin cells above and beside it.
    if (pos != state.CupPosition && state.Map[pos] == terrain::Marked(terrain::kPin)) continue;
    flight.TravelSquare = covered;
    if (covered >= flight.TargetSquare) break;
  }
  state.BallPosition = pos;
}

}  // namespace shot
