// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/speed_steps.h"

#include <charconv>

namespace host {

// Walks the ascending kSpeedSteps with strict comparisons, so 1.1 goes up to 1.25 or down to 1.0,
// while 8.0 has nothing faster and stays.
double NextSpeed(double speed, bool faster) {
  if (faster) {
    for (const double step : kSpeedSteps) {
      if (step > speed) return step;
    }
    return speed;
  }
  for (auto step = kSpeedSteps.rbegin(); step != kSpeedSteps.rend(); ++step) {
    if (*step < speed) return *step;
  }
  return speed;
}

std::string SpeedText(double speed) {
  std::array<char, 32> digits{};
  // Without a precision, to_chars writes the shortest digits that read back equal: 2.0 becomes
  // "2".
  const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), speed);
  return (ec == std::errc{} ? std::string(digits.data(), end) : std::string("?")) + "x";
}

}  // namespace host
