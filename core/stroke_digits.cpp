#include "core/stroke_digits.h"

#include "core/forbidden_host_calls.h"

namespace core {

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

}  // namespace core
