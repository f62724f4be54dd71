// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/panel_area.h"

#include "display/byte_block.h"
#include "display/screen.h"

#include "core/forbidden_host_calls.h"

namespace shot {

// Both copies use the same layout rectangle and the one PanelSave buffer, so a second save before
// the restore overwrites the first picture.
void SavePanelArea(core::Context& ctx) {
  display::CopyBlockOut(ctx, display::ScreenOf(ctx.build).Layout().panelArea, ctx.state.PanelSave);
}

void RestorePanelArea(core::Context& ctx) {
  display::CopyBlockIn(ctx, display::ScreenOf(ctx.build).Layout().panelArea, ctx.state.PanelSave);
}

}  // namespace shot
