// SPDX-License-Identifier: GPL-3.0-or-later
// A wake-up SDL sends to the window when an event comes in during a wait for
// events, and which the X server may carry out after the window has been closed.
#pragma once

namespace host {

// On X11, makes the X server's refusal of such a wake-up (the window it was sent
// to is gone) harmless; every other error is handled as before. Called before
// SDL's video starts, so that SDL keeps it when it puts back the error handler
// it found, just before it closes the connection the refusal is reported on.
void ForgiveLateWakeups();

}  // namespace host
