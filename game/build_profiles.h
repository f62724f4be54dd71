// The one place where each program's differences are chosen: its name, graphics
// mode, title layout, text font, busy-wait counts and drawing back end.
#pragma once

#include "core/build_profile.h"

namespace game {

// golf320: the 320 x 200 four-colour screen, BIOS mode 4, a 40-column text grid.
const core::BuildProfile& Golf320Profile();

}  // namespace game
