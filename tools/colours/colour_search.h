// SPDX-License-Identifier: GPL-3.0-or-later
// The search that chooses a colour-blind mode's table: the sixteen colours, as
// near the PC's own as can be, such that every two colours shown together differ
// by at least a CIEDE2000 of `required` both to normal vision and to the viewer
// with the deficiency.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host/scan_out.h"
#include "tools/colours/colour_science.h"
#include "tools/colours/shown_together.h"

namespace colours {

using Table = host::ColourTable;  // 0xRRGGBB for each colour number

// The PC's sixteen colours, where every mode starts from.
inline const Table& PcTable() { return host::kCgaColours; }

struct SearchResult {
  Table table{};
  bool found = false;
  double totalShift = 0;  // the sum of CIEDE2000 of each colour from the PC's (normal vision)
};

// Colours are chosen from the sRGB grid of 16 steps a channel (0, 17, .. 255, which
// holds the PC's colours), and the result is the one of least total shift,
// found by branch and bound: exact for that grid, and the same on every run.
// Colours no set shows keep the PC's.
SearchResult SearchTable(Vision vision, double required, std::span<const ShownTogether> shown);

// The smallest difference between two colours shown together, as seen by `vision`.
double SmallestDifference(const Table& table, Vision vision, std::span<const ShownTogether> shown);

}  // namespace colours
