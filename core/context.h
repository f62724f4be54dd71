// What every game routine works on: the machine, the game's state and the build.
#pragma once

#include "core/build_profile.h"
#include "core/game_state.h"
#include "platform/pc.h"

namespace core {

struct Context {
  platform::Pc& pc;
  GameState& state;
  const BuildProfile& build;
};

}  // namespace core
