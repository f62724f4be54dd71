// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace course_geometry_test {

using course::OffsetToRowCol;
using course::RoundedSqrt;
using course::RowCol;

TEST(OffsetToRowCol, CornersAndRowStarts) {
  const struct {
    core::MapOffset p;
    RowCol expected;
  } cases[] = {{0, {0, 0}},     {319, {0, 319}},     {320, {1, 0}},      {321, {1, 1}},
               {639, {1, 319}}, {32160, {100, 160}}, {63999, {199, 319}}};
  for (const auto& c : cases) {
    EXPECT_EQ(OffsetToRowCol(c.p), c.expected) << "p = " << c.p;
  }
}

TEST(RoundedSqrt, ListedValues) {
  const struct {
    std::uint32_t n;
    std::uint16_t root;
  } cases[] = {{0, 0},    {1, 1},       {2, 1},       {3, 2},        {6, 2},
               {7, 3},    {8, 3},       {12, 3},      {13, 4},       {255, 16},
               {256, 16}, {65535, 256}, {65536, 256}, {102400, 320}, {(1u << 30) - 1, 32768}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundedSqrt(c.n), c.root) << "n = " << c.n;
  }
}

// A plain reference: the floor of the root, then up by one when n lies beyond the
// midpoint (r + 1/2)^2 = r^2 + r + 1/4, that is when n > r^2 + r.
std::uint16_t ReferenceRoundedSqrt(std::uint32_t n) {
  auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return static_cast<std::uint16_t>(n > r * r + r ? r + 1 : r);
}

TEST(RoundedSqrt, MatchesReferenceOverEverySmallNumber) {
  for (std::uint32_t n = 0; n < (1u << 20); ++n) {
    ASSERT_EQ(RoundedSqrt(n), ReferenceRoundedSqrt(n)) << "n = " << n;
  }
}

TEST(RoundedSqrt, MatchesReferenceAtEverySquareAndMidpointBelowTwoToThe30) {
  // The answers change only next to r^2 (the search) and r^2 + r (the rounding).
  for (std::uint32_t r = 1; r <= 32768; ++r) {
    for (const std::uint32_t base : {r * r, r * r + r}) {
      for (const std::uint32_t n : {base - 1, base, base + 1}) {
        if (n >= (1u << 30)) continue;
        ASSERT_EQ(RoundedSqrt(n), ReferenceRoundedSqrt(n)) << "n = " << n;
      }
    }
  }
}

TEST(RoundedSqrt, MatchesReferenceOverAWideSample) {
  std::uint32_t n = 12345;
  for (int i = 0; i < 2'000'000; ++i) {
    n = n * 1664525u + 1013904223u;       // a fixed linear congruential walk
    const std::uint32_t sample = n >> 2;  // below 2^30
    ASSERT_EQ(RoundedSqrt(sample), ReferenceRoundedSqrt(sample)) << "n = " << sample;
  }
}

}  // namespace course_geometry_test
