// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's title says: the product, the program, and what is not as usual.
#pragma once

#include <string>

namespace host {

// "Merlow golf (golf320)"; then, after " - ", what differs from the usual: the
// game paused in the background, a speed other than 1x, the sound off; and last a
// note shown for a moment (a colour mode just chosen, "colours deutan"; the new
// volume; where a screenshot went).
struct TitleState {
  std::string program;
  bool paused = false;
  double speed = 1.0;
  bool muted = false;
  std::string note;  // none when empty
};
std::string WindowTitle(const TitleState& state);

// The product's name, which every window title begins with.
constexpr const char* kProductName = "Merlow golf";

}  // namespace host
