// SPDX-License-Identifier: GPL-3.0-or-later
// A small hand-made course for the game-flow tests: plain fairway holes whose
// trailers tell them apart, written into a rig's game directory.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>

#include "core/hole_map.h"
#include "tests/support/rig.h"

namespace game_test {

// The four cup candidates of fixture hole `number`, distinct across holes.
std::array<core::MapOffset, 4> FixtureCups(int number);
// The tee of every fixture hole.
constexpr core::MapOffset kFixtureTee = 190 * 320 + 160;

// Where a fixture hole's tee is: below the cups, or on the cup itself (all four
// candidates at one spot, a different one on each hole), so that every stroke from
// the tee is holed and a turn ends after its first stroke.
enum class Tee { BelowTheCups, OnTheCup };

// The decoded contents of fixture hole `number`: fairway everywhere, then the
// trailer: hole number, par "4", yards "350", handicap, the cups and the tee.
core::MapBuffer FixtureHole(int number, Tee tee = Tee::BelowTheCups);

// Writes HOLEnn.DAT for each number into a game directory.
void WriteFixtureCourse(const std::filesystem::path& dir, std::initializer_list<int> numbers,
                        Tee tee = Tee::BelowTheCups);
inline void WriteFixtureCourse(const testing_support::Rig& rig, std::initializer_list<int> numbers,
                               Tee tee = Tee::BelowTheCups) {
  WriteFixtureCourse(rig.dir(), numbers, tee);
}

}  // namespace game_test
