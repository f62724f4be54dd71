// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/power_bar.h"

#include "core/flag_byte.h"
#include "display/byte_block.h"
#include "display/display.h"
#include "display/screen.h"
#include "input/key_input.h"
#include "shot/shot_length.h"
#include "sound/effects.h"
#include "sound/tones.h"

#include "core/forbidden_host_calls.h"

namespace shot {

namespace {

constexpr std::uint8_t kBallHidden = 0x00;

const display::PowerBarLayout& Bar(const core::Context& ctx) {
  return display::ScreenOf(ctx.build).Layout().powerBar;
}

// Turns of one bar step: quickest for a pro with the Driver, slowest at skill 4
// with the Putter; the build's extra turns on top. 16-bit, as the count is kept.
std::uint16_t PowerDelayOf(const core::Context& ctx) {
  const core::GameState& state = ctx.state;
  const auto level = static_cast<std::uint16_t>(state.CurrentClub + 2 * (state.SkillLevel - 1));
  return static_cast<std::uint16_t>(level * 256u + 1u + ctx.build.timing.powerStepExtra);
}

// The bar's position on the 320-position scale.
std::uint16_t PowerOf(std::uint16_t position, std::uint16_t barPositions) {
  return static_cast<std::uint16_t>(position * std::uint32_t{kPowerPositions} / barPositions);
}

}  // namespace

void BlinkBall(core::Context& ctx) {
  core::GameState& state = ctx.state;
  if (state.TickCounter % 4 != 0) return;
  state.BlinkState = static_cast<std::uint8_t>(~state.BlinkState);
  if (state.BlinkState == kBallHidden) display::ClearBallMarker(ctx, state.BallPosition);
  if (state.BlinkState == core::kFlagSet) display::SetBallMarker(ctx, state.BallPosition);
}

void ExtendPowerBar(core::Context& ctx, std::uint16_t position) {
  const display::PowerBarLayout& bar = Bar(ctx);
  // Each byte holds four pixels of the line, four positions a pixel.
  display::WriteBlockColumn(ctx, bar.bytes, static_cast<std::uint16_t>(position / 16),
                            bar.growing[(position / 4) % 4]);
}

void ClearPowerBar(core::Context& ctx) {
  const display::PowerBarLayout& bar = Bar(ctx);
  display::FillBlock(ctx, bar.bytes, bar.cleared);
}

std::uint8_t RunPowerBar(core::Context& ctx) {
  core::GameState& state = ctx.state;
  while (input::PollKey(ctx)) {
  }
  state.TickCounter = 0;
  state.BlinkState = core::kFlagSet;
  state.PowerDelay = PowerDelayOf(ctx);
  const display::PowerBarLayout& bar = Bar(ctx);

  for (;;) {
    BlinkBall(ctx);
    ctx.pc.BusyWait(state.PowerDelay);
    ++state.TickCounter;
    if (state.TickCounter < bar.positions) {
      ExtendPowerBar(ctx, state.TickCounter);
    } else {
      ClearPowerBar(ctx);
      sound::Tone(ctx, sound::kPowerBarWrapEffect.divisor, sound::kPowerBarWrapEffect.turns);
      state.TickCounter = 0;
    }
    if (const std::optional<std::uint8_t> key = input::PollKey(ctx)) {
      state.TickCounter =
          ShotLengthOf(state.CurrentReach, PowerOf(state.TickCounter, bar.positions));
      return *key;
    }
  }
}

}  // namespace shot
