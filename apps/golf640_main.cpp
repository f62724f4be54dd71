// SPDX-License-Identifier: GPL-3.0-or-later
// golf640: the game on the 640 x 400 four-colour screen.
#include "apps/program.h"
#include "core/build_profile.h"

int main(int argc, char** argv) {
  return apps::RunProgram({core::Golf640Profile(), GOLF_VERSION}, argc, argv);
}
