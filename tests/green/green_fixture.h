// SPDX-License-Identifier: GPL-3.0-or-later
// Holes, green pictures and keys for the green's tests: small hand-made pictures
// written into a rig's game directory or straight into its map buffer.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/hole_map.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"

namespace green_test {

// Cases are shown by their names (tests/support/case_names.h).
using testing_support::PrintTo;

constexpr core::MapOffset At(int row, int col) {
  return static_cast<core::MapOffset>(row * core::kMapColumns + col);
}

// A rectangle of cells, its edges included.
struct Rect {
  int top, left, bottom, right;
};

using Picture = std::vector<std::uint8_t>;  // 64,000 cells

Picture Filled(std::uint8_t code);
void Paint(Picture& picture, Rect rect, std::uint8_t code);

// Codes of the test pictures.
constexpr std::uint8_t kFairway = 0x66;
constexpr std::uint8_t kHoleGreen = 0x67;
constexpr std::uint8_t kFlat = 0x00;
constexpr std::uint8_t kRough = 0x72;
constexpr std::uint8_t kFringe = 0x66;  // off the green on a green picture

// Hole 12, par 4: fairway with a green, the trailer's texts; cups and tee unused.
core::MapBuffer HoleMap(Rect green);
// A green picture: fringe with a putting surface of flat green.
Picture GreenPicture(Rect surface);

// Writes HOLE12.DAT and GREEN12.DAT (the green's pairs as given, which may be cut
// short) into the rig's directory.
void WriteHoleFile(const testing_support::Rig& rig, const core::MapBuffer& hole);
void WriteGreenFile(const testing_support::Rig& rig, const std::vector<std::uint8_t>& pairs);
std::vector<std::uint8_t> PairsOf(const Picture& picture);

// The moment a stroke has come to rest on the green of hole 12: the hole loaded
// from its file with the flag planted (calm) and drawn, the ball drawn on its
// cell, stroke 2 just played, a pro putting with the face at `faceIndex`.
void RestOnTheGreen(testing_support::Rig& rig, core::MapOffset ball, core::MapOffset cup,
                    std::uint8_t faceIndex);

// A putting rig with the picture in the map buffer and on the screen, behind hole
// 12's trailer: a pro on stroke 2, the face at `faceIndex`, the cup at `cup` written.
void OnThePicture(testing_support::Rig& rig, const Picture& picture, core::MapOffset ball,
                  core::MapOffset cup, std::uint8_t faceIndex);

// Keys for one putt: the face stopped `faceSteps` positions on from where it
// starts, the power bar at `barPosition` (320 stops it right after its wrap, at 0).
std::string PuttKeys(int faceSteps, int barPosition);

// Face positions (FaceTable entries) of the four compass directions.
constexpr std::uint8_t kNorth = 0;
constexpr std::uint8_t kWest = 8;
constexpr std::uint8_t kSouth = 16;
constexpr std::uint8_t kEast = 24;

}  // namespace green_test
