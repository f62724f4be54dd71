// SPDX-License-Identifier: GPL-3.0-or-later
// How long the tunes last, with the music on and off, and where a table ends.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "sound/tones.h"
#include "sound/tunes.h"
#include "tests/sound/port_log.h"
#include "tests/support/case_names.h"
#include "tests/support/rig.h"

namespace sound_tune_timing_test {

using testing_support::PrintTo;

using namespace testing_support;
using platform::Turns;

struct Played {
  Turns waited;  // the busy-waits alone: elapsed time less the port instructions
  int notes;     // times the timer was programmed
  std::size_t portAccesses;
};

Played Play(Rig& rig, std::span<const sound::TuneNote> tune) {
  PortLog log;
  rig.pc().WatchPorts(&log);
  const Turns start = rig.pc().Now();
  sound::PlayTune(rig.ctx(), tune);
  rig.pc().WatchPorts(nullptr);
  const Turns elapsed = rig.pc().Now() - start;
  return {elapsed - log.accesses.size() * rig.pc().Costs().portAccess, log.Count(0x43, true),
          log.accesses.size()};
}

struct TuneCase {
  const char* name;
  std::span<const sound::TuneNote> tune;
  Turns turns320;  // with the music on, in the 320 x 200 build
  int notes;
};

// The end marker first: what follows it is never played.
const sound::TuneNote kEndFirst[] = {sound::kEndOfTune, {3136, 100}};

const TuneCase kTunes[] = {
    {"Green", sound::kGreenTune, 409600, 6},
    {"OutOfBounds", sound::kOutOfBoundsTune, 608256, 6},
    {"Scorecard", sound::kScorecardTune, 1186304, 22},
    {"EndMarkerFirst", kEndFirst, 0, 0},
};

struct BuildCase {
  const char* name;
  bool golf640;
};

class TuneLength : public ::testing::TestWithParam<std::tuple<TuneCase, BuildCase>> {
 protected:
  void SetUp() override {
    if (std::get<1>(GetParam()).golf640) rig_.build().timing = Golf640SoundTiming();
  }
  Rig rig_;
};

TEST_P(TuneLength, MusicOnPlaysEveryNoteForItsTwoLengths) {
  const auto& [tune, build] = GetParam();
  rig_.state().MusicFlag = 'y';
  const Played played = Play(rig_, tune.tune);
  EXPECT_EQ(played.waited, tune.turns320 * (build.golf640 ? 2 : 1));
  EXPECT_EQ(played.notes, tune.notes);
}

// With the music off every table, even an empty one, is the same silent pause.
TEST_P(TuneLength, MusicOffIsOneSilentPause) {
  const auto& [tune, build] = GetParam();
  rig_.state().MusicFlag = 'n';
  const Played played = Play(rig_, tune.tune);
  EXPECT_EQ(played.portAccesses, 0u);
  EXPECT_EQ(played.waited, (build.golf640 ? 8u : 1u) * platform::kPauseUnitTurns);
}

INSTANTIATE_TEST_SUITE_P(Tunes, TuneLength,
                         ::testing::Combine(::testing::ValuesIn(kTunes),
                                            ::testing::Values(BuildCase{"Golf320", false},
                                                              BuildCase{"Golf640", true})),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) + "In" +
                                  std::get<1>(test.param).name;
                         });

// Only what comes before the end marker is played; a table that lacks one ends
// with its last entry.
TEST(TuneEnd, PlaysUpToTheEndMarker) {
  const sound::TuneNote endAfterOne[] = {{3136, 100}, sound::kEndOfTune, {2093, 100}};
  const sound::TuneNote noEnd[] = {{3136, 100}, {sound::kRest, 50}, {2093, 25}};
  const struct {
    const char* what;
    std::span<const sound::TuneNote> tune;
    int notes;
    Turns waited;
  } cases[] = {{"end after one note", endAfterOne, 1, 200}, {"no end marker", noEnd, 2, 350}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    rig.state().MusicFlag = 'y';
    const Played played = Play(rig, c.tune);
    EXPECT_EQ(played.notes, c.notes);
    EXPECT_EQ(played.waited, c.waited);
    EXPECT_EQ(played.portAccesses, 6u * static_cast<std::size_t>(c.notes));
  }
}

}  // namespace sound_tune_timing_test
