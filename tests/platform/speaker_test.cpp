// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform_speaker_test {

using platform::Speaker;
using platform::SpeakerChange;

struct Heard final : platform::SpeakerListener {
  void OnSpeakerChange(const SpeakerChange& change) override { changes.push_back(change); }
  std::vector<SpeakerChange> changes;
};

void SetDivisor(Speaker& speaker, std::uint16_t divisor, platform::Turns now) {
  speaker.Out(0x43, 0xB6, now);
  speaker.Out(0x42, static_cast<std::uint8_t>(divisor & 0xFF), now);
  speaker.Out(0x42, static_cast<std::uint8_t>(divisor >> 8), now);
}

TEST(SpeakerTest, SoundsOnlyWithBothGateBitsAndKeepsTheOtherBits) {
  const struct {
    std::uint8_t port61;
    bool sounding;
  } cases[] = {{0x00, false}, {0x01, false}, {0x02, false}, {0x03, true},
               {0xFC, false}, {0xFD, false}, {0x4F, true},  {0xB2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.port61));
    Speaker speaker;
    speaker.Out(0x61, c.port61, 0);
    EXPECT_EQ(speaker.In(0x61), c.port61);
    EXPECT_EQ(speaker.Sounding(), c.sounding);
  }
}

TEST(SpeakerTest, TheDivisorTakesEffectWhenItsHighByteArrives) {
  Speaker speaker;
  Heard heard;
  speaker.AddListener(heard);
  speaker.Out(0x61, 0x33, 5);  // sounding with the divisor not yet set
  speaker.Out(0x43, 0xB6, 10);
  speaker.Out(0x42, 0x98, 11);
  EXPECT_EQ(speaker.Divisor(), 0);
  ASSERT_EQ(heard.changes.size(), 1u);
  speaker.Out(0x42, 0x0A, 12);
  EXPECT_EQ(speaker.Divisor(), 2712);
  ASSERT_EQ(heard.changes.size(), 2u);
  EXPECT_EQ(heard.changes[1].at, 12u);
  EXPECT_EQ(heard.changes[1].divisor, 2712);
  EXPECT_TRUE(heard.changes[1].sounding);

  // A control word for another channel leaves channel 2's byte order alone.
  speaker.Out(0x43, 0xB6, 20);
  speaker.Out(0x42, 0x30, 21);
  speaker.Out(0x43, 0x36, 22);  // channel 0
  speaker.Out(0x42, 0x0C, 23);
  EXPECT_EQ(speaker.Divisor(), 0x0C30);
}

// The game's sequence: keep port 61h, set bits 0 and 1, and write the kept value
// back; every change of what is heard is told once, with its time.
TEST(SpeakerTest, ListenersHearEachChangeOnceWithItsTime) {
  Speaker speaker;
  Heard heard;
  speaker.AddListener(heard);
  SetDivisor(speaker, 5427, 100);
  const std::uint8_t kept = speaker.In(0x61);
  speaker.Out(0x61, static_cast<std::uint8_t>(kept | 3), 101);
  speaker.Out(0x61, static_cast<std::uint8_t>(kept | 3), 150);  // no change: not told
  speaker.Out(0x61, kept, 16485);
  SetDivisor(speaker, 5427, 17000);  // same divisor, still silent: not told

  ASSERT_EQ(heard.changes.size(), 3u);
  EXPECT_EQ(heard.changes[0].at, 100u);
  EXPECT_FALSE(heard.changes[0].sounding);
  EXPECT_EQ(heard.changes[1].at, 101u);
  EXPECT_TRUE(heard.changes[1].sounding);
  EXPECT_EQ(heard.changes[1].divisor, 5427);
  EXPECT_EQ(heard.changes[2].at, 16485u);
  EXPECT_FALSE(heard.changes[2].sounding);
  EXPECT_EQ(speaker.In(0x61), kept);
}

}  // namespace platform_speaker_test
