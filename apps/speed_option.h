// SPDX-License-Identifier: GPL-3.0-or-later
// The speed a program runs at, as --speed and the settings file write it and the
// web page's address names it.
#pragma once

#include <string_view>

namespace apps {

// A decimal number, "2", "0.5" or "1.25", from kMinSpeed to kMaxSpeed: digits
// with at most one point among or before them, nothing else (no sign, blank,
// exponent or hexadecimal). Sets `speed` only when `text` is one.
bool ParseSpeed(std::string_view text, double& speed);

}  // namespace apps
