// What differs between the two programs, chosen in one place.
#pragma once

#include <cstdint>

namespace display {
class Screen;
}

namespace core {

// Busy-wait counts that differ between the builds.
struct BuildTiming {
  std::uint32_t faceStepUnit = 4096;   // club-face rotation, per unit of its step wait
  std::uint32_t powerStepExtra = 0;    // added to each power-bar step
  std::uint32_t flightStep = 1792;     // ball flight, per step
  std::uint32_t puttWaitRepeats = 1;   // putting's slowing wait, run this many times
  std::uint32_t toneRepeats = 1;       // a single tone's wait, run this many times
  std::uint32_t noteWaits = 2;         // waits of `length` per note of a tune
  std::uint32_t musicOffPauseUnits = 1;  // a tune's pause when music is off
};

struct BuildProfile {
  const char* programName = "golf320";
  std::uint8_t graphicsMode = 4;       // BIOS mode of the title, holes and practice
  std::uint8_t titleColumnOffset = 0;  // added to the title screen's columns
  std::uint8_t textFontHeight = 8;     // the font of the text modes
  BuildTiming timing{};
  const display::Screen* screen = nullptr;  // the build's drawing back end
};

}  // namespace core
