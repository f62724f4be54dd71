// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/club_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace shot_club_table_test {

using core::ClubReach;
using core::Lie;

// Club numbers are table indices, not the numbers in the names: the 2 Iron is 3, the 3 Iron 4 and
// the 9 Iron 10.
constexpr std::uint8_t k3Wood = 1, k5Wood = 2, k2Iron = 3, k3Iron = 4;
constexpr Lie kLies[] = {Lie::Tee, Lie::Fairway, Lie::Rough, Lie::Trap, Lie::Tree};

// Names the entry in a failure message, since the checks run in loops where the line alone does
// not tell which entry failed.
std::string Describe(std::uint8_t skill, std::uint8_t club, Lie lie) {
  return "skill " + std::to_string(skill) + ", " + std::string(core::ClubName(club)) + ", lie " +
         std::to_string(static_cast<int>(lie));
}

// The three fields are checked with EXPECT, so one wrong field does not hide the others.
void ExpectReach(const ClubReach& got, const ClubReach& want, const std::string& what) {
  EXPECT_EQ(got.MinYards, want.MinYards) << what;
  EXPECT_EQ(got.MaxYards, want.MaxYards) << what;
  EXPECT_EQ(got.RiseYards, want.RiseYards) << what;
}

// Entries that tell the blocks, the clubs and the lies apart.
TEST(ReachOf, ReadsTheEntryOfItsBlockClubAndLie) {
  // Neighbouring entries are chosen to differ. The 3 Wood from the rough reaches 180, 200 and 210
  // yards at skills 2, 3 and 4, so reading the wrong block cannot pass unnoticed.
  const struct {
    std::uint8_t skill;
    std::uint8_t club;
    Lie lie;
    ClubReach reach;
  } cases[] = {
      {1, core::kDriver, Lie::Tee, {10, 250, 70}},
      {1, k2Iron, Lie::Rough, {50, 50, 50}},  // every power gives 50 yards
      {1, k5Wood, Lie::Trap, {10, 150, 150}},
      {1, k3Wood, Lie::Fairway, {150, 240, 50}},
      {1, k2Iron, Lie::Tree, {0, 40, 0}},
      {2, k3Wood, Lie::Rough, {100, 180, 75}},
      {3, k3Wood, Lie::Rough, {100, 200, 75}},
      {4, k3Wood, Lie::Rough, {100, 210, 50}},
      {4, core::kDriver, Lie::Tee, {150, 250, 25}},
      {4, k2Iron, Lie::Tree, {0, 70, 0}},
      {4, k3Iron, Lie::Tree, {0, 57, 0}},
      {3, 12, Lie::Rough, {1, 85, 2}},
  };
  for (const auto& c : cases) {
    ExpectReach(core::ReachOf(c.skill, c.club, c.lie), c.reach, Describe(c.skill, c.club, c.lie));
  }
}

// These figures do not depend on the skill level, except the minimum yards off the tee. The Putter
// reaches 25 yards from the tee, fairway or trap but only 5 from the rough.
TEST(ReachOf, PutterOffTheGreenAndLongClubsOffTheTee) {
  for (std::uint8_t skill = 1; skill <= 4; ++skill) {
    for (const Lie lie : {Lie::Tee, Lie::Fairway, Lie::Trap}) {
      ExpectReach(core::ReachOf(skill, core::kPutter, lie), {1, 25, 25},
                  Describe(skill, core::kPutter, lie));
    }
    ExpectReach(core::ReachOf(skill, core::kPutter, Lie::Rough), {1, 5, 5},
                Describe(skill, core::kPutter, Lie::Rough));
    // Only the pro level starts the Driver and the woods below 150 yards off the tee.
    const std::uint16_t woodsFrom = skill == 1 ? 50 : 150;
    // At skill 1 the Driver starts lower than the woods, at 10 yards against their 50, so it needs
    // its own expected value.
    EXPECT_EQ(core::ReachOf(skill, core::kDriver, Lie::Tee).MinYards, skill == 1 ? 10 : 150)
        << "skill " << int{skill};
    EXPECT_EQ(core::ReachOf(skill, k3Wood, Lie::Tee).MinYards, woodsFrom) << "skill " << int{skill};
    EXPECT_EQ(core::ReachOf(skill, k5Wood, Lie::Tee).MinYards, woodsFrom) << "skill " << int{skill};
  }
}

TEST(ReachOf, SkillLevelsOutsideOneToThreeReadTheFourthBlock) {
  // One value below the range, the first one above it and the largest a byte can hold. The results
  // are compared with those of skill 4, so a change to that block needs no change here.
  for (const std::uint8_t skill : std::initializer_list<std::uint8_t>{0, 5, 255}) {
    for (std::uint8_t club = 0; club < core::kClubCount; ++club) {
      for (const Lie lie : kLies) {
        ExpectReach(core::ReachOf(skill, club, lie), core::ReachOf(4, club, lie),
                    Describe(skill, club, lie));
      }
    }
  }
}

TEST(ReachOf, EveryEntryHoldsTogether) {
  // Going from 0 to 5 covers the levels 1 to 4 and an out-of-range level on each side.
  for (std::uint8_t skill = 0; skill <= 5; ++skill) {
    // With a maximum of 0, the checks below leave the Driver no reach at all from a tree.
    EXPECT_EQ(core::ReachOf(skill, core::kDriver, Lie::Tree).MaxYards, 0) << "skill " << int{skill};
    for (std::uint8_t club = 0; club < core::kClubCount; ++club) {
      for (const Lie lie : kLies) {
        const ClubReach reach = core::ReachOf(skill, club, lie);
        const std::string what = Describe(skill, club, lie);
        // Equal values are allowed: the 2 Iron from the rough at skill 1 has 50 for both.
        EXPECT_LE(reach.MinYards, reach.MaxYards) << what;
        EXPECT_LE(reach.MaxYards, 255) << what;  // the hidden screen shows it as one byte
        // From a tree a shot may have no length, and its rise must be 0. The flight tests rely on
        // that rise: with 0 the ball is not low even on its first cell, so it crosses the trees
        // beside it.
        if (lie == Lie::Tree) {
          EXPECT_EQ(reach.MinYards, 0) << what;
          EXPECT_EQ(reach.RiseYards, 0) << what;
        } else {
          // From any other lie the shortest shot is at least 1 yard, as with the Putter.
          EXPECT_GT(reach.MinYards, 0) << what;
        }
      }
    }
  }
}

TEST(ClubName, FourteenNamesThatFitThePanelsField) {
  EXPECT_EQ(core::ClubName(core::kDriver), "Driver");
  EXPECT_EQ(core::ClubName(k3Wood), "3 Wood");
  EXPECT_EQ(core::ClubName(k2Iron), "2 Iron");
  EXPECT_EQ(core::ClubName(10), "9 Iron");
  EXPECT_EQ(core::ClubName(11), "Wedge");
  EXPECT_EQ(core::ClubName(12), "Sand W");
  EXPECT_EQ(core::ClubName(core::kPutter), "Putter");
  // The index just past the last club gives an empty name.
  EXPECT_EQ(core::ClubName(core::kClubCount), "");
  std::set<std::string_view> names;
  for (std::uint8_t club = 0; club < core::kClubCount; ++club) {
    EXPECT_LE(core::ClubName(club).size(), 8u) << int{club};
    names.insert(core::ClubName(club));
  }
  // The set drops duplicates, so a full count proves that no two clubs share a name.
  EXPECT_EQ(names.size(), core::kClubCount);
}

}  // namespace shot_club_table_test
