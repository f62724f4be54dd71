// SPDX-License-Identifier: GPL-3.0-or-later
// The game's flags are bytes: 0xFF when set, 0 when clear (EscMenuActive,
// BallLostFlag, CourseFileMissing, BlinkState and the run's notes alike).
#pragma once

#include <cstdint>

namespace core {

constexpr std::uint8_t kFlagSet = 0xFF;

}  // namespace core
