// SPDX-License-Identifier: GPL-3.0-or-later
// The help page that F1 shows at any key wait.
#pragma once

#include "core/context.h"

namespace screens {

// Shows the page in colour text mode until a key is pressed, then brings back the
// game's picture, palette and cursor exactly as they were. Does nothing while the
// escape menu is up.
void ShowHelpScreen(core::Context& ctx);

}  // namespace screens
