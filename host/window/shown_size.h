// SPDX-License-Identifier: GPL-3.0-or-later
// The size a window really has on the display. It may differ from the size SDL
// takes it to have: without a window manager to carry out a full-screen request,
// SDL counts the window as the desktop's size while it stays as it was, and keeps
// that size after the window is back.
#pragma once

struct SDL_Window;

namespace host {

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// On X11 the size the X server gives the window; elsewhere the size of its
// drawable in pixels as SDL reports it.
PixelSize ShownWindowSize(SDL_Window* window);

}  // namespace host
