// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/shown_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(GOLF_WINDOW_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace host {

PixelSize ShownWindowSize(SDL_Window* window) {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
#if defined(GOLF_WINDOW_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    // One round trip to the server, which has by then carried out every request
    // sent before it.
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
        attributes.width > 0 && attributes.height > 0) {
      size = PixelSize{attributes.width, attributes.height};
    }
  }
#endif
  return size;
}

}  // namespace host
