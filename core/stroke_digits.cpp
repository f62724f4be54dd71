// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stroke_digits.h"

#include "core/forbidden_host_calls.h"

namespace core {

namespace {

// The most strokes one byte counts; the card and the top-ten total show them.
constexpr std::uint8_t kMostStrokes = 255;

}  // namespace

void AdvanceStrokeDigits(core::GameState& state) {
  std::uint8_t& tens = state.StrokeDigits[0];
  std::uint8_t& units = state.StrokeDigits[1];
  // Past 99 the carry would make the tens a character that is not a digit, which
  // the box shows as an empty place: hold the display at "99" instead.
  if (tens == '9' && units == '9') return;
  ++units;
  if (units > '9') {
    units = '0';
    ++tens;
    if (tens <= '0') tens = '1';  // the tens place was blank
  }
}

void CountStroke(core::GameState& state) {
  if (state.StrokeNumber != kMostStrokes) ++state.StrokeNumber;
  AdvanceStrokeDigits(state);
}

}  // namespace core
