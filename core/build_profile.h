// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the two programs, as plain data. Each program's profile is
// made in one place (core/build_profile.cpp); the game, the tools and the tests
// all take it from there.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/turns.h"

namespace core {

// Busy-wait counts that differ between the builds.
struct BuildTiming {
  std::uint32_t faceStepUnit;  // club-face rotation, per unit of its step wait
  std::uint32_t faceLoopNops;  // no-operation instructions in the body of that wait's loop
  // Turns added to the pause of each power-bar step (PowerDelay), on top of
  // (club + 2 x (skill - 1)) x 256 + 1. The 640 x 400 build's bar adds 384, which
  // makes its pause (club + 2 x (skill - 1) + 1) x 256 + 129.
  std::uint32_t powerStepExtra;
  std::uint32_t flightStep;          // ball flight, per step
  std::uint32_t puttWaitRepeats;     // putting's slowing wait, run this many times
  std::uint32_t toneRepeats;         // a single tone's wait, run this many times
  std::uint32_t noteWaits;           // waits of `length` per note of a tune
  std::uint32_t musicOffPauseUnits;  // a tune's pause when music is off
};

// The drawing back ends (display::ScreenOf turns this into the back end itself).
enum class DisplayBuild : std::uint8_t {
  Cga320,    // 320 x 200, four colours, BIOS mode 4
  Hires640,  // 640 x 400, four colours in four banks, BIOS mode 9
};

struct BuildProfile {
  const char* programName;
  std::uint8_t graphicsMode;  // BIOS mode of the title, holes and practice
  // The graphics mode's picture in pixels, shown at 4:3 in the window.
  std::uint16_t pictureWidth;
  std::uint16_t pictureHeight;
  std::uint8_t titleColumnOffset;  // added to the title screen's columns
  const platform::Font* textFont;  // the font of the text modes; never null
  BuildTiming timing;
  // The processor the busy-wait counts were made for: the time of one turn of
  // each of its loops.
  platform::MachineSpeed machine;
  DisplayBuild display;
};

// golf320: the 320 x 200 four-colour screen, BIOS mode 4, a 40-column text grid.
const BuildProfile& Golf320Profile();
// golf640: the 640 x 400 four-colour screen, BIOS mode 9, an 80-column text grid.
const BuildProfile& Golf640Profile();

}  // namespace core
