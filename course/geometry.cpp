// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/geometry.h"

#include "core/forbidden_host_calls.h"

namespace course {

std::uint16_t RoundedSqrt(std::uint32_t n) {
  // Coarse-to-fine upward search for the smallest r with r * r >= n: steps of 256,
  // then 16, then 1, stepping back once each time the square has reached n.
  std::uint32_t candidate = 0;
  std::uint32_t step = 1;
  if (n >= 65536) {
    candidate = 256;
    step = 256;
  } else if (n >= 256) {
    candidate = 16;
    step = 16;
  }
  for (;;) {
    while (candidate * candidate < n) candidate += step;
    if (step == 1) break;
    candidate -= step;
    step /= 16;
  }
  const std::uint32_t r = candidate;
  if (r == 0) return 0;
  // Round: r - 1 only when n lies strictly nearer to (r - 1)^2 than to r^2.
  const std::uint32_t below = n - (r - 1) * (r - 1);
  const std::uint32_t above = r * r - n;
  return static_cast<std::uint16_t>(below < above ? r - 1 : r);
}

}  // namespace course
