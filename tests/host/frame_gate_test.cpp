// SPDX-License-Identifier: GPL-3.0-or-later
// When a paced back end shows a frame: on a change of the picture or the cursor's
// phase, or a redraw, at most once an interval, a change held back in between.
#include "host/frame_gate.h"

#include <gtest/gtest.h>

namespace host_frame_gate_test {

using host::FrameGate;

constexpr std::uint64_t kInterval = 100;

TEST(FrameGate, ShowsChangesAtMostOnceAnIntervalAndHoldsTheRestBack) {
  FrameGate gate(kInterval);
  EXPECT_TRUE(gate.Due(1000, 1, 0, false)) << "the first picture";
  EXPECT_FALSE(gate.Due(1050, 1, 0, false)) << "nothing changed";
  EXPECT_FALSE(gate.Pending());

  EXPECT_FALSE(gate.Due(1050, 2, 0, false)) << "changed, but too soon";
  EXPECT_TRUE(gate.Pending());
  EXPECT_EQ(gate.NextTicks(), 1100u);
  EXPECT_TRUE(gate.Due(1100, 2, 0, false)) << "the held-back change, once due";
  EXPECT_FALSE(gate.Pending());

  EXPECT_TRUE(gate.Due(1200, 2, 1, false)) << "the cursor's phase turned";
  EXPECT_TRUE(gate.Due(1300, 2, 1, true)) << "a redraw, with nothing changed";
  EXPECT_FALSE(gate.Due(1400, 2, 1, false));
}

TEST(FrameGate, AChangeUndoneBeforeItWasShownIsNoLongerPending) {
  FrameGate gate(kInterval);
  ASSERT_TRUE(gate.Due(0, 5, 0, false));
  EXPECT_FALSE(gate.Due(10, 5, 1, false));
  EXPECT_TRUE(gate.Pending());
  EXPECT_FALSE(gate.Due(20, 5, 0, false)) << "back to the phase on the screen";
  EXPECT_FALSE(gate.Pending());
}

TEST(FrameGate, AFrameThatShowedNothingLeavesTheIntervalUnspent) {
  FrameGate gate(kInterval);
  ASSERT_TRUE(gate.Due(1000, 1, -1, false));
  ASSERT_TRUE(gate.Due(1200, 2, -1, false)) << "counted as a change, but no pixel moved";
  gate.NothingShown();
  EXPECT_TRUE(gate.Due(1210, 3, -1, false)) << "the real change goes out at once";
  EXPECT_FALSE(gate.Due(1250, 4, -1, false)) << "and that one did start an interval";
  EXPECT_EQ(gate.NextTicks(), 1310u);
}

}  // namespace host_frame_gate_test
