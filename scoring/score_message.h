// SPDX-License-Identifier: GPL-3.0-or-later
// The words shown over the picture when a player holes out.
#pragma once

#include <cstdint>
#include <string_view>

namespace scoring {

// Every message is 17 characters, so each one covers the same stretch of row 24.
constexpr std::size_t kScoreMessageChars = 17;

// The message for a hole played in `strokes` against its `par`: eagle or better,
// birdie, par, bogey, double bogey, and anything worse.
std::string_view ScoreMessage(std::uint8_t strokes, std::uint8_t par);

}  // namespace scoring
