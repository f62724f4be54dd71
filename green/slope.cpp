// SPDX-License-Identifier: GPL-3.0-or-later
#include "green/slope.h"

#include <array>
#include <span>

#include "course/terrain.h"

#include "core/forbidden_host_calls.h"

namespace green {
namespace {

// Turns the slope code under the ball into unit pushes on its row and column speeds. ApplySlope
// reads the code, PushesOf picks the list of pushes for it, and Apply hands each one to PushAxis,
// which changes one axis's speed and sign in the game state. Nothing here counts SlopePause down:
// until other code brings it to zero, later calls return without pushing.
enum class Push : std::uint8_t { North, South, East, West };

constexpr std::uint8_t kSlopeNorth = 0x08;
constexpr std::uint8_t kSlopeSouth = 0x04;
constexpr std::uint8_t kSlopeEast = 0x02;
constexpr std::uint8_t kSlopeWest = 0x01;
// A diagonal code is the sum of its two straight ones: 0x08 + 0x02 = 0x0A.
constexpr std::uint8_t kSlopeNorthEast = 0x0A;
constexpr std::uint8_t kSlopeNorthWest = 0x09;
constexpr std::uint8_t kSlopeSouthEast = 0x06;
// Codes from here up are no slope.
constexpr std::uint8_t kNoSlopeFrom = 0x20;

constexpr std::array<Push, 2> kNorth{Push::North, Push::North};
constexpr std::array<Push, 2> kSouth{Push::South, Push::South};
constexpr std::array<Push, 2> kEast{Push::East, Push::East};
constexpr std::array<Push, 2> kWest{Push::West, Push::West};
// Each push touches only its own axis, so the alternating order does not affect the result.
constexpr std::array<Push, 4> kNorthEast{Push::North, Push::East, Push::North, Push::East};
constexpr std::array<Push, 4> kNorthWest{Push::North, Push::West, Push::North, Push::West};
constexpr std::array<Push, 4> kSouthEast{Push::South, Push::East, Push::South, Push::East};
// 05h, and every slope code without a direction of its own.
constexpr std::array<Push, 4> kSouthWest{Push::South, Push::West, Push::South, Push::West};

// The span views arrays with static storage, so it stays valid after the return.
std::span<const Push> PushesOf(std::uint8_t code) {
  switch (code) {
    case kSlopeNorth:
      return kNorth;
    case kSlopeSouth:
      return kSouth;
    case kSlopeEast:
      return kEast;
    case kSlopeWest:
      return kWest;
    case kSlopeNorthEast:
      return kNorthEast;
    case kSlopeNorthWest:
      return kNorthWest;
    case kSlopeSouthEast:
      return kSouthEast;
    default:
      return kSouthWest;
  }
}

// One unit toward `towards` on one axis: a still axis starts moving that way, a
// moving one speeds up along it or slows down against it.
void PushAxis(std::uint16_t& speed, std::uint8_t& sign, std::uint8_t towards) {
  const std::uint8_t against = towards == '+' ? '-' : '+';
  if (speed == 0) {
    speed = 1;
    sign = towards;
  } else if (sign == against) {
    // Speed is above zero here, so the unsigned value cannot wrap. At 1 it drops to 0 and keeps
    // the old sign; a second push then turns it, so '+' 1 pushed twice towards '-' ends as '-' 1.
    --speed;
  } else {
    ++speed;
  }
}

void Apply(core::GameState& s, Push push) {
  core::ShotDirection& d = s.Direction;
  switch (push) {
    case Push::North:
      PushAxis(s.VelRow, d.RowSign, '-');
      break;
    case Push::South:
      PushAxis(s.VelRow, d.RowSign, '+');
      break;
    case Push::East:
      PushAxis(s.VelCol, d.ColSign, '+');
      break;
    case Push::West:
      PushAxis(s.VelCol, d.ColSign, '-');
      break;
  }
}

}  // namespace

void ApplySlope(core::Context& ctx) {
  core::GameState& s = ctx.state;
  if (s.SlopePause != 0) return;
  const std::uint8_t code = course::terrain::GroundCode(s.Map[s.BallPosition]);
  // Leaving before the pause is set means flat cells do not delay the next slope's push.
  if (code == 0x00 || code >= kNoSlopeFrom) return;
  s.SlopePause = kSlopePauseMoves;
  for (const Push push : PushesOf(code)) Apply(s, push);
}

}  // namespace green
