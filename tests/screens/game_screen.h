// SPDX-License-Identifier: GPL-3.0-or-later
// A game screen for the hot-key screens to come back to: the title palette, a drawn
// picture, a prompt with the cursor after it.
#pragma once

#include <string_view>

#include "display/display.h"
#include "tests/support/rig.h"

namespace testing_support {

inline void SetUpGameScreen(Rig& rig) {
  rig.pc().SetVideoMode(4);
  rig.pc().SetBackground(1);
  rig.pc().SelectPalette(1);
  rig.state().PaletteMemory = 1;
  display::InitialState(rig.ctx());
  rig.state().Map[core::kMapCells + 0] = '0';
  rig.state().Map[core::kMapCells + 1] = '7';
  for (std::size_t i = 0; i < core::kMapCells; i += 3) rig.state().Map[i] = 0x66;
  display::RenderHole(rig.ctx());
  display::PrintAt(rig.ctx(), std::string_view("Music (y/n) ?"), 18, 7);
}

}  // namespace testing_support
