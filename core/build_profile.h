// What differs between the two programs, as plain data. Each program's profile is
// made in one place (core/build_profiles.cpp); the game, the tools and the tests
// all take it from there.
#pragma once

#include <cstdint>

#include "platform/font.h"

namespace core {

// Busy-wait counts that differ between the builds.
struct BuildTiming {
  std::uint32_t faceStepUnit;  // club-face rotation, per unit of its step wait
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
  Cga320,  // 320 x 200, four colours, BIOS mode 4
};

struct BuildProfile {
  const char* programName;
  std::uint8_t graphicsMode;       // BIOS mode of the title, holes and practice
  std::uint8_t titleColumnOffset;  // added to the title screen's columns
  const platform::Font* textFont;  // the font of the text modes; never null
  BuildTiming timing;
  DisplayBuild display;
};

// golf320: the 320 x 200 four-colour screen, BIOS mode 4, a 40-column text grid.
const BuildProfile& Golf320Profile();

}  // namespace core
