// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/late_wakeups.h"

#if defined(GOLF_WINDOW_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace host {

#if defined(GOLF_WINDOW_X11)
namespace {

// SDL sends its wake-ups on a connection of their own, so the X server may take
// one up after the window's destruction, sent on the main connection, however
// they were ordered here. Xlib's own handler would end the program for it.
XErrorHandler previousHandler = nullptr;

int ForgiveLateWakeup(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void ForgiveLateWakeups() {
  static const bool installed = [] {
    previousHandler = XSetErrorHandler(ForgiveLateWakeup);
    return true;
  }();
  (void)installed;
}

#else

void ForgiveLateWakeups() {}

#endif

}  // namespace host
