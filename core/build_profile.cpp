// The one place where each program's differences are chosen.
#include "core/build_profile.h"

#include "core/forbidden_host_calls.h"

namespace core {

const BuildProfile& Golf320Profile() {
  static const BuildProfile profile{
      .programName = "golf320",
      .graphicsMode = 4,
      .titleColumnOffset = 0,  // the title fits the 40-column grid as it stands
      .textFont = &platform::Font8x8(),
      // The busy-wait counts of the 320 x 200 build.
      .timing = {.faceStepUnit = 4096,
                 .powerStepExtra = 0,
                 .flightStep = 1792,
                 .puttWaitRepeats = 1,
                 .toneRepeats = 1,
                 .noteWaits = 2,
                 .musicOffPauseUnits = 1},
      .display = DisplayBuild::Cga320,
  };
  return profile;
}

}  // namespace core
