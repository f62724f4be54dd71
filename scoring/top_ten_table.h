// SPDX-License-Identifier: GPL-3.0-or-later
// The top-ten table of one skill level, as its file holds it: one record of 256
// bytes with ten entries of 25 bytes (name, score, three bytes printed after them)
// and six bytes kept as they are.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace scoring {

constexpr std::size_t kTopTenRecordBytes = 256;
constexpr std::size_t kTopTenEntries = 10;
constexpr std::size_t kTopTenEntryBytes = 25;
constexpr std::size_t kTopTenNameChars = 19;
constexpr std::size_t kTopTenScoreChars = 3;
// The ten entries, shown on the screen as one text.
constexpr std::size_t kTopTenEntriesBytes = kTopTenEntries * kTopTenEntryBytes;

using TopTenRecord = std::array<std::uint8_t, kTopTenRecordBytes>;
// A stroke total as the " Total" line of the card shows it: three characters, the
// digits right-aligned behind blanks. Compared byte by byte, a blank sorts below
// every digit, so " 99" comes before "100".
using TopTenScore = std::array<std::uint8_t, kTopTenScoreChars>;

// Entry `entry` (0-9) is empty when its 19 name bytes are all blanks.
bool TopTenEntryIsEmpty(const TopTenRecord& table, std::size_t entry);
// The score bytes of entry `entry` (0-9).
TopTenScore TopTenEntryScore(const TopTenRecord& table, std::size_t entry);

// True when `score` earns a place: the last entry is empty, or its score is
// greater than `score`. A score equal to the last one's does not enter.
bool QualifiesForTopTen(const TopTenRecord& table, const TopTenScore& score);

// Where a qualifying `score` goes (0-9): the first entry that is empty or whose
// score is greater, so a total equal to older ones goes after them.
std::size_t TopTenInsertionPlace(const TopTenRecord& table, const TopTenScore& score);

// Moves the entries from `place` on down by one (the last entry is dropped), then
// gives `place` the name (at most 19 characters, padded with blanks) and the score.
// The three bytes after the score stay those of the entry that was at `place`.
void InsertTopTenEntry(TopTenRecord& table, std::size_t place, std::span<const std::uint8_t> name,
                       const TopTenScore& score);

// Puts into `onDisk` the entry that one run's step put into the table it read.
// Runs that finish together each read the table before their player typed a name
// and write it back after; a run whose table has changed on the disk meanwhile
// writes this instead, so that its entry joins the others' rather than replacing
// them. The entry is the first of `asWritten` that differs from `asRead`; it goes
// into `onDisk` by the rules of the step (it enters when it would have entered
// there; the place, the shift and the trailing bytes as InsertTopTenEntry has
// them). Bytes of `onDisk` past the record stay as they are. A table that is not
// one whole record, on the disk or as read, leaves `asWritten` as it is.
std::vector<std::uint8_t> MergeTopTenEntry(std::span<const std::uint8_t> asRead,
                                           std::span<const std::uint8_t> asWritten,
                                           std::span<const std::uint8_t> onDisk);

}  // namespace scoring
