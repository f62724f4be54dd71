// SPDX-License-Identifier: GPL-3.0-or-later
// The picture under the shot panel, kept while the panel (or a message printed in
// its area) covers it.
#pragma once

#include "core/context.h"

namespace shot {

// Copies the screen bytes under the panel (text rows 14-24, columns 0-17, as the
// build lays them out) into GameState's panel buffer, and back. The buffer holds
// one picture at a time.
void SavePanelArea(core::Context& ctx);
void RestorePanelArea(core::Context& ctx);

}  // namespace shot
