// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/window_title.h"

#include <vector>

#include "host/window/speed_steps.h"

namespace host {

// Gathers the notes in a fixed order, then joins them onto the product and program, the first
// after " - " and later ones after ", ": paused and muted gives "Merlow golf (golf320) - paused,
// muted".
std::string WindowTitle(const TitleState& state) {
  std::vector<std::string> notes;
  if (state.paused) notes.emplace_back("paused");
  if (state.speed != 1.0) notes.push_back("speed " + SpeedText(state.speed));
  if (state.muted) notes.emplace_back("muted");
  if (!state.note.empty()) notes.push_back(state.note);
  std::string title = std::string(kProductName) + " (" + state.program + ")";
  for (std::size_t i = 0; i < notes.size(); ++i) title += (i == 0 ? " - " : ", ") + notes[i];
  return title;
}

}  // namespace host
