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

// The decoded contents of fixture hole `number`: fairway everywhere, then the
// trailer: hole number, par "4", yards "350", handicap, the cups and the tee.
core::MapBuffer FixtureHole(int number);

// Writes HOLEnn.DAT for each number into a game directory.
void WriteFixtureCourse(const std::filesystem::path& dir, std::initializer_list<int> numbers);
inline void WriteFixtureCourse(const testing_support::Rig& rig,
                               std::initializer_list<int> numbers) {
  WriteFixtureCourse(rig.dir(), numbers);
}

}  // namespace game_test
