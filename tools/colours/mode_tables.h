// SPDX-License-Identifier: GPL-3.0-or-later
// Each colour mode's table as the search and the monitors' model make it, and what
// each measures.
#pragma once

#include <string>

#include "host/colour_modes.h"
#include "tools/colours/colour_search.h"

namespace colours {

// Every two colours shown together differ by at least this much (CIEDE2000) in
// the colour-blind modes, to normal vision and to the deficiency's.
constexpr double kRequiredDifference = 20.0;

// The deficiency a colour-blind mode is made for; normal vision for the others.
Vision VisionOf(host::ColourMode mode);

// The table of `mode` made afresh: the PC's own, a search's result, or a monitor's
// brightnesses. Empty (all zero) when a search finds none.
Table MakeTable(host::ColourMode mode);

// The tables as C++ initialisers, for host/colour_modes.cpp.
std::string TablesSource();
// The tables and their smallest differences as a Markdown section, for the docs.
std::string TablesReport();

}  // namespace colours
