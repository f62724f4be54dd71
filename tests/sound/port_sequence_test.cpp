// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound routines write to the timer and the speaker gate, instruction by
// instruction, and how long the speaker stays open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/effects.h"
#include "sound/tones.h"
#include "tests/sound/port_log.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"

namespace sound_port_sequence_test {

using testing_support::PrintTo;

using namespace testing_support;
using platform::Turns;

struct ToneCase {
  const char* name;
  std::uint16_t divisor;
  std::uint16_t turns;
  bool golf640;
  std::uint8_t low;
  std::uint8_t high;
  Turns sounding;  // turns from opening the gate to closing it, the OUT excluded
};

class ToneSequence : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneSequence, ProgramsTheTimerOpensTheGateAndClosesIt) {
  const ToneCase& c = GetParam();
  Rig rig;
  if (c.golf640) rig.build().timing = Golf640SoundTiming();
  rig.state().MusicFlag = 'n';  // the effects sound whatever the music setting
  PortLog log;
  rig.pc().WatchPorts(&log);

  sound::Tone(rig.ctx(), c.divisor, c.turns);

  // Port 61h starts at 30h on the emulated PC (gate and speaker bits clear).
  const std::vector<Access> expected{W(0x43, 0xB6), W(0x42, c.low), W(0x42, c.high),
                                     R(0x61, 0x30), W(0x61, 0x33),  W(0x61, 0x30)};
  ASSERT_EQ(WithoutTimes(log), expected);
  EXPECT_EQ(log.accesses[5].at - log.accesses[4].at, c.sounding + rig.pc().Costs().portAccess);
  EXPECT_FALSE(rig.pc().SpeakerPort().Sounding());
}

const ToneCase kToneCases[] = {
    {"PowerBarWrap", sound::kPowerBarWrapEffect.divisor, sound::kPowerBarWrapEffect.turns, false,
     0x33, 0x15, 16384},
    {"Rebound", sound::kReboundEffect.divisor, sound::kReboundEffect.turns, false, 0x00, 0x20,
     16384},
    {"PowerBarWrapIn640", sound::kPowerBarWrapEffect.divisor, sound::kPowerBarWrapEffect.turns,
     true, 0x33, 0x15, 32768},
    {"CountZeroIsAPauseUnit", 880, 0, false, 0x70, 0x03, 65536},
    {"CountZeroIn640", 880, 0, true, 0x70, 0x03, 131072},
};

INSTANTIATE_TEST_SUITE_P(Tones, ToneSequence, ::testing::ValuesIn(kToneCases),
                         [](const auto& test) { return std::string(test.param.name); });

class TuneSequence : public ::testing::TestWithParam<bool> {};

// Two notes around a rest: the rest is a wait with no port touched, and each note
// holds the gate open for its waits of `length`.
TEST_P(TuneSequence, ARestTouchesNoPort) {
  const bool golf640 = GetParam();
  Rig rig;
  if (golf640) rig.build().timing = Golf640SoundTiming();
  const Turns waits = golf640 ? 4 : 2;
  rig.state().MusicFlag = 'y';
  PortLog log;
  rig.pc().WatchPorts(&log);
  const sound::TuneNote tune[] = {{3136, 300}, {sound::kRest, 512}, {2349, 700}, sound::kEndOfTune};

  sound::PlayTune(rig.ctx(), tune);

  const std::vector<Access> expected{W(0x43, 0xB6), W(0x42, 0x40), W(0x42, 0x0C), R(0x61, 0x30),
                                     W(0x61, 0x33), W(0x61, 0x30), W(0x43, 0xB6), W(0x42, 0x2D),
                                     W(0x42, 0x09), R(0x61, 0x30), W(0x61, 0x33), W(0x61, 0x30)};
  ASSERT_EQ(WithoutTimes(log), expected);
  const Turns out = rig.pc().Costs().portAccess;
  const auto& a = log.accesses;
  EXPECT_EQ(a[5].at - a[4].at, waits * 300 + out);
  EXPECT_EQ(a[6].at - a[5].at, waits * 512 + out);
  EXPECT_EQ(a[11].at - a[10].at, waits * 700 + out);
  EXPECT_EQ(rig.pc().Now(), a[11].at);  // done at once after the last note
}

INSTANTIATE_TEST_SUITE_P(Builds, TuneSequence, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Golf640" : "Golf320"; });

class Port61Bits : public ::testing::TestWithParam<int> {};

// Whatever port 61h held before, a sound sets only bits 0 and 1 and then puts back
// exactly what it found, also when the gate was already open.
TEST_P(Port61Bits, OnlyTheSpeakerBitsChangeAndComeBack) {
  const auto before = static_cast<std::uint8_t>(GetParam());
  Rig rig;
  rig.pc().Out(0x61, before);
  rig.state().MusicFlag = 'y';
  PortLog log;
  rig.pc().WatchPorts(&log);

  sound::Tone(rig.ctx(), sound::kReboundEffect.divisor, sound::kReboundEffect.turns);
  sound::PlayTune(rig.ctx(), sound::kOutOfBoundsTune);  // six notes and two rests

  std::vector<std::uint8_t> writes;
  for (const platform::PortAccess& a : log.accesses) {
    if (a.port != 0x61) continue;
    if (a.write) {
      writes.push_back(a.value);
    } else {
      EXPECT_EQ(a.value, before);
    }
  }
  ASSERT_EQ(writes.size(), 2u * 7u);
  for (std::size_t i = 0; i < writes.size(); i += 2) {
    EXPECT_EQ(writes[i], static_cast<std::uint8_t>(before | 0x03)) << "opening " << i / 2;
    EXPECT_EQ(writes[i + 1], before) << "closing " << i / 2;
  }
  EXPECT_EQ(rig.pc().In(0x61), before);
}

INSTANTIATE_TEST_SUITE_P(Before, Port61Bits,
                         ::testing::Values(0x00, 0x30, 0xFC, 0x4C, 0x01, 0x02, 0x03, 0xFF),
                         [](const auto& test) {
                           static const char* const kHex = "0123456789ABCDEF";
                           return std::string("Port61_") + kHex[test.param >> 4] +
                                  kHex[test.param & 15];
                         });

}  // namespace sound_port_sequence_test
