// SPDX-License-Identifier: GPL-3.0-or-later
// Cards to show: a player's holes as the ScoreTable holds them, and the turn that
// has just ended on the last of them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/game_state.h"

namespace scoring_test {

struct HoleScore {
  std::uint8_t par;
  std::uint8_t strokes;
};

// A par-72 round with something of everything: a double bogey to start, birdies,
// a ten on the ninth, a hole in one on the eleventh. 43 out, 37 back, 80 in all:
// 14 strokes over par on some holes, 6 under on others.
inline constexpr HoleScore kFixtureRound[18] = {
    {4, 6}, {4, 4}, {3, 2}, {5, 5}, {4, 5}, {4, 3}, {3, 4}, {4, 4}, {5, 10},
    {4, 4}, {3, 1}, {5, 4}, {4, 5}, {4, 3}, {4, 7}, {3, 3}, {5, 6}, {4, 4},
};

// The end of `player`'s turn on hole holes.size(), in a round of `players`: the
// earlier holes stand in the player's ScoreTable entries, the last one is the turn
// just played (Par and StrokeNumber), and the hole file names that hole.
inline void SetUpTurnEnd(core::GameState& state, int player, int players,
                         std::span<const HoleScore> holes) {
  state.PlayerCount = static_cast<std::uint8_t>(players);
  state.CurrentPlayer = static_cast<std::uint8_t>(player);
  const auto hole = static_cast<std::uint8_t>(holes.size());
  state.HoleNumber = hole;
  const std::size_t first = static_cast<std::size_t>(player - 1) * 36;
  for (std::size_t h = 0; h + 1 < holes.size(); ++h) {
    state.ScoreTable[first + 2 * h] = holes[h].par;
    state.ScoreTable[first + 2 * h + 1] = holes[h].strokes;
  }
  state.Par = holes.back().par;
  state.StrokeNumber = holes.back().strokes;
  const std::string digits = {static_cast<char>('0' + hole / 10),
                              static_cast<char>('0' + hole % 10)};
  state.HoleFile = platform::Fcb::Named("HOLE" + digits + ".DAT");
}

}  // namespace scoring_test
