#include "game/build_profiles.h"

#include "display/screen.h"

namespace game {

namespace {

core::BuildProfile MakeGolf320() {
  core::BuildProfile profile;
  profile.programName = "golf320";
  profile.graphicsMode = 4;
  profile.titleColumnOffset = 0;  // the title fits the 40-column grid as it stands
  profile.textFontHeight = 8;
  profile.timing = core::BuildTiming{};  // the busy-wait counts of the 320 x 200 build
  profile.screen = &display::Cga320Screen();
  return profile;
}

}  // namespace

const core::BuildProfile& Golf320Profile() {
  static const core::BuildProfile profile = MakeGolf320();
  return profile;
}

}  // namespace game
