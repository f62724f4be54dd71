// SPDX-License-Identifier: GPL-3.0-or-later
// A redraw done as one stretch costs what its bytes cost, and the host paces once,
// after the last byte, so it never shows or waits on a half-drawn picture.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pc.h"

namespace platform_one_stretch_test {

using platform::Turns;
using platform::VideoSegment;

struct CountingHost final : platform::Host {
  std::vector<Turns> paced;
  std::vector<std::uint64_t> generations;
  void Pace(Turns now, const platform::VideoBios& screen) override {
    paced.push_back(now);
    generations.push_back(screen.Generation());
  }
  void WaitForHostInput(Turns, const platform::VideoBios&) override {}
  platform::KeySource& Keys() override { return noKeys; }
  void OnSpeakerChange(const platform::SpeakerChange&) override {}
  platform::LiveKeys noKeys;
};

TEST(OneStretch, CostsTheSameTurnsAndPacesOnceAtTheEnd) {
  CountingHost host;
  platform::Pc pc(platform::PcConfig{}, host);
  const Turns start = pc.Now();
  pc.AsOneStretch([&] {
    for (std::uint16_t i = 0; i < 3; ++i) pc.PokeVideo(VideoSegment::B800, i, 0xFF);
    pc.AsOneStretch([&] { pc.PokeVideo(VideoSegment::B800, 3, 0xFF); });
  });
  const Turns byte = pc.Costs().videoByte;
  ASSERT_EQ(host.paced.size(), 1u) << "nested stretches are one";
  EXPECT_EQ(host.paced[0], start + 4 * byte);
  EXPECT_EQ(pc.Now(), start + 4 * byte);
  EXPECT_EQ(host.generations[0], pc.Screen().Generation()) << "the host sees every byte drawn";

  pc.AsOneStretch([] {});
  EXPECT_EQ(host.paced.size(), 1u) << "a stretch without a service does not pace";

  pc.PokeVideo(VideoSegment::B800, 4, 0xFF);
  pc.PokeVideo(VideoSegment::B800, 5, 0xFF);
  EXPECT_EQ(host.paced.size(), 3u) << "outside a stretch each byte paces";
}

}  // namespace platform_one_stretch_test
