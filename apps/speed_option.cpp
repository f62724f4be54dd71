// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/speed_option.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "apps/options.h"

namespace apps {

bool ParseSpeed(std::string_view text, double& speed) {
  const auto digits =
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const auto points = std::count(text.begin(), text.end(), '.');
  if (digits == 0 || points > 1 || static_cast<std::size_t>(digits + points) != text.size()) {
    return false;
  }
  // Digits and a point only, so strtod reads it whole, as the nearest double, in
  // every locale's notation the programs use (they never change the C locale).
  // The web build's C++ library has no from_chars for floating point.
  const std::string whole(text);
  char* end = nullptr;
  const double value = std::strtod(whole.c_str(), &end);
  if (end != whole.c_str() + whole.size() || !std::isfinite(value) || value < kMinSpeed ||
      value > kMaxSpeed) {
    return false;
  }
  speed = value;
  return true;
}

}  // namespace apps
