// SPDX-License-Identifier: GPL-3.0-or-later
// golf320: the game on the 320 x 200 four-colour screen.
#include "apps/program.h"
#include "core/build_profile.h"

int main(int argc, char** argv) {
  return apps::RunProgram({core::Golf320Profile(), GOLF_VERSION}, argc, argv);
}
