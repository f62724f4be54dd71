// SPDX-License-Identifier: GPL-3.0-or-later
// What every game routine works on: the machine, the game's state and the build,
// with what the port keeps of the run beside the game's record (core/session.h
// makes all of it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/build_profile.h"
#include "core/game_state.h"
#include "core/run_notes.h"
#include "platform/pc.h"

namespace core {

// golf640's screen save: both 32 KiB windows of its frame buffer. The 320 x 200
// build's is GameState::ScreenSave.
constexpr std::size_t kScreenSaveBytes640 = 2 * 0x8000;
using ScreenSave640 = std::array<std::uint8_t, kScreenSaveBytes640>;

struct Context {
  platform::Pc& pc;
  GameState& state;
  const BuildProfile& build;
  RunNotes& notes;               // for the program to report once the game is over
  ScreenSave640& screenSave640;  // used by golf640's drawing alone
};

}  // namespace core
