// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/score_message.h"

#include "core/forbidden_host_calls.h"

namespace scoring {

// Maps strokes minus par, taken as int so that it can go below zero, to a fixed text: 3 strokes on
// a par 5 give -2, the eagle text.
std::string_view ScoreMessage(std::uint8_t strokes, std::uint8_t par) {
  const int againstPar = int{strokes} - int{par};
  if (againstPar <= -2) return " Great Eagle!!!! ";
  if (againstPar == -1) return " Nice Birdie!!!  ";
  if (againstPar == 0) return "   Good Par!!    ";
  if (againstPar == 1) return "  Tough Bogey!!  ";
  if (againstPar == 2) return "  Double Bogey!  ";
  return "    Hacker!!!    ";
}

}  // namespace scoring
