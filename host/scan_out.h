// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the adapter's memory and state into the picture a monitor shows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/colour_modes.h"
#include "platform/changed_lines.h"
#include "platform/turns.h"
#include "platform/video_bios.h"

namespace host {

// The sixteen colours of an RGBI monitor, as 0xRRGGBB.
extern const ColourTable kCgaColours;

// One picture at the mode's own resolution: 320 x 200 in modes 4 and 5, 640 x 400 in
// mode 9, and in text modes 8 pixels per column (640 or 320) by 25 x the font's height.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row
};

// The picture of the current mode at its native resolution: all black while the
// mode control register has the picture switched off. `nowTurns` decides the phase
// of the blinking text cursor (8 frames lit, 8 dark). Each colour number is shown
// as `colours` has it: the monitor's own unless the player chose a colour mode.
// Reuses `out`'s storage.
void ScanOut(const platform::VideoBios& bios, platform::Turns nowTurns, Frame& out,
             const ColourTable& colours = kCgaColours);

// The same for a back end that keeps `out` from frame to frame: scans only what
// `changes` marks (all of it after a change of mode or size), and in a text mode the
// cursor's cell, which blinks; the cursor's cell is then marked too, so `changes`
// says what of `out` is new. The caller clears `changes` once it has shown them.
// A change of `colours` is the caller's to mark (MarkAll).
void ScanOutChanges(const platform::VideoBios& bios, platform::Turns nowTurns,
                    platform::ChangedLines& changes, Frame& out,
                    const ColourTable& colours = kCgaColours);

// The same in the colours of the player's `mode`, for a back end that keeps its
// frame made in `shownMode`: a frame kept in other colours is new in every pixel.
// `shownMode` is then `mode`.
void ScanOutChanges(const platform::VideoBios& bios, platform::Turns nowTurns,
                    platform::ChangedLines& changes, Frame& out, ColourMode mode,
                    ColourMode& shownMode);

}  // namespace host
