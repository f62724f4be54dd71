// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where each program's differences are chosen.
#include "core/build_profile.h"

#include "core/forbidden_host_calls.h"

namespace core {

const BuildProfile& Golf320Profile() {
  static const BuildProfile profile{
      .programName = "golf320",
      .graphicsMode = 4,
      .pictureWidth = 320,
      .pictureHeight = 200,
      .titleColumnOffset = 0,  // the title fits the 40-column grid as it stands
      .textFont = &platform::Font8x8(),
      // The busy-wait counts of the 320 x 200 build.
      .timing = {.faceStepUnit = 4096,
                 .faceLoopNops = 0,
                 .powerStepExtra = 0,
                 .flightStep = 1792,
                 .puttWaitRepeats = 1,
                 .toneRepeats = 1,
                 .noteWaits = 2,
                 .musicOffPauseUnits = 1},
      .machine = platform::kPcSpeed,
      .display = DisplayBuild::Cga320,
  };
  return profile;
}

// The 640 x 400 build was made for a faster machine than the 4.77 MHz PC: an 8086
// at 8 MHz, where the empty loop's 17 cycles take 2.125 us and a turn of the face's
// loop with its four no-operation instructions (3 cycles each) 29 cycles, 3.625 us.
// Its waits are longer to match (docs/timing.md puts both builds side by side).
constexpr platform::MachineSpeed k8086At8MHz{
    .turnSeconds = 2.125e-6, .loopCycles = 17, .nopCycles = 3};

const BuildProfile& Golf640Profile() {
  static const BuildProfile profile{
      .programName = "golf640",
      .graphicsMode = 9,
      .pictureWidth = 640,
      .pictureHeight = 400,
      .titleColumnOffset = 20,  // centres the 40-column title in 80 columns
      .textFont = &platform::Font8x16(),
      // The busy-wait counts of the 640 x 400 build.
      .timing = {.faceStepUnit = 13952,
                 .faceLoopNops = 4,
                 .powerStepExtra = 384,
                 .flightStep = 4096,
                 .puttWaitRepeats = 2,
                 .toneRepeats = 2,
                 .noteWaits = 4,
                 .musicOffPauseUnits = 8},
      .machine = k8086At8MHz,
      .display = DisplayBuild::Hires640,
  };
  return profile;
}

}  // namespace core
