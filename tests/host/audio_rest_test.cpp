// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sound rests after a while of silence and wakes at the next tone: never
// while a tone sounds or its last samples fade, never woken by the speaker going off.
#include "host/audio_rest.h"

#include <gtest/gtest.h>

#include <vector>

namespace host_audio_rest_test {

using host::AudioRest;

TEST(AudioRest, RestsAfterSilenceAndWakesAtTheNextTone) {
  AudioRest rest(300);
  const std::vector<float> silence(100, 0.0f);
  std::vector<float> fading(100, 0.0f);
  fading[99] = 0.01f;

  EXPECT_FALSE(rest.Filled(silence.data(), 100, true)) << "a tone at zero level still sounds";
  EXPECT_FALSE(rest.Filled(silence.data(), 100, false));
  EXPECT_FALSE(rest.Filled(silence.data(), 100, false));
  EXPECT_FALSE(rest.Filled(fading.data(), 100, false)) << "its last samples fading";
  EXPECT_FALSE(rest.Filled(silence.data(), 100, false));
  EXPECT_FALSE(rest.Filled(silence.data(), 100, false));
  EXPECT_TRUE(rest.Filled(silence.data(), 100, false)) << "300 samples of silence in a row";
  EXPECT_TRUE(rest.Resting());

  EXPECT_FALSE(rest.Changed(false)) << "the speaker going off wakes nothing";
  EXPECT_TRUE(rest.Changed(true)) << "a tone wakes it";
  EXPECT_FALSE(rest.Resting());
  EXPECT_FALSE(rest.Changed(true)) << "already awake";

  const std::vector<float> longSilence(300, 0.0f);
  ASSERT_TRUE(rest.Filled(longSilence.data(), 300, false));
  EXPECT_FALSE(rest.Filled(silence.data(), 100, false)) << "woken by a key, it fills again";
  EXPECT_FALSE(rest.Changed(true)) << "and is awake";
}

}  // namespace host_audio_rest_test
