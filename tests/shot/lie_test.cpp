// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/lie.h"

#include <gtest/gtest.h>

#include "course/terrain.h"
#include "shot/yards_per_cell.h"

namespace shot_lie_test {

using core::Lie;
namespace terrain = course::terrain;

// A marked code must give the same lie as its plain one, and codes without a lie of their own,
// 0x00 included, must come out as Rough.
TEST(LieOf, FourGroundsHaveLiesOfTheirOwnAndAllElsePlaysFromTheRough) {
  const struct {
    const char* what;
    std::uint8_t code;
    Lie lie;
  } cases[] = {
      {"tee", terrain::kTee, Lie::Tee},
      {"fairway", terrain::kFairway, Lie::Fairway},
      {"rough", terrain::kRough, Lie::Rough},
      {"trap", terrain::kTrap, Lie::Trap},
      {"tree", terrain::kTree, Lie::Tree},
      {"tee under the ball", terrain::Marked(terrain::kTee), Lie::Tee},
      {"fairway under the ball", terrain::Marked(terrain::kFairway), Lie::Fairway},
      {"trap under the ball", terrain::Marked(terrain::kTrap), Lie::Trap},
      {"tree under the ball", terrain::Marked(terrain::kTree), Lie::Tree},
      {"green", terrain::kGreen, Lie::Rough},
      {"green under the ball", terrain::Marked(terrain::kGreen), Lie::Rough},
      {"water", terrain::kWater, Lie::Rough},
      {"out of bounds", terrain::kOutOfBounds, Lie::Rough},
      {"pin", terrain::kPin, Lie::Rough},
      {"zero", 0x00, Lie::Rough},
      {"tee's code less one", terrain::kTee - 1, Lie::Rough},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the streamed name tells which row
  // failed.
  for (const auto& c : cases) EXPECT_EQ(shot::LieOf(c.code), c.lie) << c.what;
}

// The comparison is exact, so the padding counts: "on tee" needs two trailing spaces and "fairway"
// one.
TEST(LieLabel, EightCharactersForEachLie) {
  EXPECT_EQ(shot::LieLabel(Lie::Tee), "on tee  ");
  EXPECT_EQ(shot::LieLabel(Lie::Fairway), "fairway ");
  EXPECT_EQ(shot::LieLabel(Lie::Rough), "in rough");
  EXPECT_EQ(shot::LieLabel(Lie::Trap), "in trap ");
  EXPECT_EQ(shot::LieLabel(Lie::Tree), "in tree ");
}

// Par is a character, not a number: '3' gives 1 and '5' gives 3, while the non-digit 'x' also
// gives 3.
TEST(YardsPerCellOf, FromTheTrailersParDigit) {
  const struct {
    std::uint8_t par;
    std::uint16_t yardsPerCell;
  } cases[] = {{'3', 1}, {'4', 2}, {'5', 3}, {'x', 3}};
  for (const auto& c : cases) {
    core::MapBuffer map{};
    // Digits all around the par's place, so that only the par's own byte can decide.
    for (std::size_t at = core::kMapCells; at < core::kMapBufferBytes; ++at) map[at] = '4';
    // With '3' before the par and '4' after it, the '5' row would yield 1 or 2 instead of 3 if the
    // read were one byte off.
    map[core::trailer::kPar - 1] = '3';
    map[core::trailer::kPar] = c.par;
    // The par is a std::uint8_t, so it streams as its character.
    EXPECT_EQ(shot::YardsPerCellOf(map), c.yardsPerCell) << "par digit " << c.par;
  }
}

}  // namespace shot_lie_test
