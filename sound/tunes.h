// SPDX-License-Identifier: GPL-3.0-or-later
// The game's three tunes, as tables the speaker plays entry by entry.
#pragma once

#include <cstdint>

namespace sound {

// One entry of a tune table: a timer divisor (the speaker sounds 1,193,182 /
// divisor Hz) and a length in busy-wait turns. The note lasts two lengths.
struct TuneNote {
  std::uint16_t divisor;
  std::uint16_t lengthTurns;
};
static_assert(sizeof(TuneNote) == 4, "an entry is two 16-bit words: divisor, length");

// A divisor of 0 is a rest: silence for the same time as a note.
inline constexpr std::uint16_t kRest = 0;
// A divisor of FFFFh ends a table; its length word is never read.
inline constexpr std::uint16_t kTuneEnd = 0xFFFF;
inline constexpr TuneNote kEndOfTune{kTuneEnd, 0};

// Played when a stroke comes to rest on the green, before the green is shown.
inline constexpr TuneNote kGreenTune[] = {
    {3136, 20480},  // 380 Hz
    {2093, 20480},  // 570 Hz
    {1318, 20480},  // 905 Hz
    {880, 57344},   // 1356 Hz
    {1318, 28672},  // 905 Hz
    {880, 57344},   // 1356 Hz
    kEndOfTune,
};

// Played after the " Out of Bounds!!! " message.
inline constexpr TuneNote kOutOfBoundsTune[] = {
    {3136, 57344},  // 380 Hz
    {kRest, 512},   //
    {3136, 32768},  // 380 Hz
    {2349, 61440},  // 508 Hz
    {3136, 57344},  // 380 Hz
    {kRest, 512},   //
    {2349, 32768},  // 508 Hz
    {1864, 61440},  // 640 Hz
    kEndOfTune,
};

// Played after the score message at the end of every turn.
inline constexpr TuneNote kScorecardTune[] = {
    {2093, 12288},  // 570 Hz
    {2488, 45056},  // 480 Hz
    {kRest, 768},   //
    {2488, 20480},  // 480 Hz
    {kRest, 768},   //
    {2488, 20480},  // 480 Hz
    {2636, 20480},  // 453 Hz
    {2488, 20480},  // 480 Hz
    {2349, 36864},  // 508 Hz
    {2488, 24576},  // 480 Hz
    {kRest, 2304},  //
    {2488, 12288},  // 480 Hz
    {2794, 40960},  // 427 Hz
    {kRest, 768},   //
    {2794, 20480},  // 427 Hz
    {kRest, 768},   //
    {2794, 20480},  // 427 Hz
    {2960, 20480},  // 403 Hz
    {2794, 20480},  // 427 Hz
    {2488, 36864},  // 480 Hz
    {3136, 40960},  // 380 Hz
    {kRest, 4096},  //
    {2093, 45056},  // 570 Hz
    {kRest, 1024},  //
    {2093, 20480},  // 570 Hz
    {kRest, 1024},  //
    {2093, 20480},  // 570 Hz
    {2960, 20480},  // 403 Hz
    {2488, 36864},  // 480 Hz
    {3136, 24576},  // 380 Hz
    kEndOfTune,
};

}  // namespace sound
