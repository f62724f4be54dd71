// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/top_ten_table.h"

#include <algorithm>

#include "core/forbidden_host_calls.h"

namespace scoring {
namespace {

// Works on the top-ten record as raw bytes, entry n starting at byte n * 25. Entering a score
// takes three steps in order: QualifiesForTopTen, TopTenInsertionPlace, then InsertTopTenEntry,
// which tests nothing itself. MergeTopTenEntry finds what one run inserted by comparing its table
// before and after, then repeats those steps on the table now on the disk.
std::size_t EntryStart(std::size_t entry) { return entry * kTopTenEntryBytes; }

}  // namespace

bool TopTenEntryIsEmpty(const TopTenRecord& table, std::size_t entry) {
  const auto name = table.begin() + static_cast<std::ptrdiff_t>(EntryStart(entry));
  return std::all_of(name, name + kTopTenNameChars, [](std::uint8_t b) { return b == ' '; });
}

TopTenScore TopTenEntryScore(const TopTenRecord& table, std::size_t entry) {
  TopTenScore score;
  std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(EntryStart(entry) + kTopTenNameChars),
              kTopTenScoreChars, score.begin());
  return score;
}

// Fewer strokes rank higher: against a last score of "101", " 98" enters and "101" does not.
bool QualifiesForTopTen(const TopTenRecord& table, const TopTenScore& score) {
  constexpr std::size_t kLast = kTopTenEntries - 1;
  // std::array compares its unsigned bytes in order, the first difference deciding.
  return TopTenEntryIsEmpty(table, kLast) || TopTenEntryScore(table, kLast) > score;
}

std::size_t TopTenInsertionPlace(const TopTenRecord& table, const TopTenScore& score) {
  std::size_t place = 0;
  // The search stops at entry 9 without testing it, so a score that does not qualify gets 9 too;
  // ask QualifiesForTopTen first. With " 80", " 85", " 90" in the table, a new " 85" gets place 2.
  while (place < kTopTenEntries - 1 && !TopTenEntryIsEmpty(table, place) &&
         !(TopTenEntryScore(table, place) > score)) {
    ++place;
  }
  return place;
}

void InsertTopTenEntry(TopTenRecord& table, std::size_t place, std::span<const std::uint8_t> name,
                       const TopTenScore& score) {
  // For place 9 this equals lastEntry, so nothing is moved and entry 9 is simply overwritten.
  const auto at = table.begin() + static_cast<std::ptrdiff_t>(EntryStart(place));
  const auto lastEntry =
      table.begin() + static_cast<std::ptrdiff_t>(EntryStart(kTopTenEntries - 1));
  // Entries place..8 to place+1..9, whole with their trailing bytes; entry 9 is lost.
  std::copy_backward(at, lastEntry, lastEntry + kTopTenEntryBytes);
  // Blanks go in first, so a short name leaves no letters of the old one behind it.
  std::fill_n(at, kTopTenNameChars, std::uint8_t{' '});
  std::copy_n(name.begin(), std::min(name.size(), kTopTenNameChars), at);
  std::copy(score.begin(), score.end(), at + kTopTenNameChars);
}

std::vector<std::uint8_t> MergeTopTenEntry(std::span<const std::uint8_t> asRead,
                                           std::span<const std::uint8_t> asWritten,
                                           std::span<const std::uint8_t> onDisk) {
  const auto record = [](std::span<const std::uint8_t> bytes) {
    TopTenRecord table{};
    // Reads 256 bytes whatever the span's length, so the size test below has to come before any
    // use of this.
    std::copy_n(bytes.begin(), kTopTenRecordBytes, table.begin());
    return table;
  };
  if (asRead.size() < kTopTenRecordBytes || asWritten.size() < kTopTenRecordBytes ||
      onDisk.size() < kTopTenRecordBytes) {
    return {asWritten.begin(), asWritten.end()};
  }
  const TopTenRecord read = record(asRead);
  const TopTenRecord written = record(asWritten);
  std::vector<std::uint8_t> merged(onDisk.begin(), onDisk.end());
  // The inserted entry is the first that differs: the entries before its place are
  // untouched, and the one at its place had a greater score or none.
  constexpr std::size_t kNameAndScore = kTopTenNameChars + kTopTenScoreChars;
  std::size_t entry = 0;
  // Compares 22 of the 25 bytes; a difference in the three trailing bytes alone does not count as
  // an insertion.
  while (entry < kTopTenEntries &&
         std::equal(read.begin() + static_cast<std::ptrdiff_t>(EntryStart(entry)),
                    read.begin() + static_cast<std::ptrdiff_t>(EntryStart(entry) + kNameAndScore),
                    written.begin() + static_cast<std::ptrdiff_t>(EntryStart(entry)))) {
    ++entry;
  }
  if (entry == kTopTenEntries || TopTenEntryIsEmpty(written, entry)) return merged;
  TopTenRecord table = record(onDisk);
  const TopTenScore score = TopTenEntryScore(written, entry);
  // Other runs may have filled the table with better scores meanwhile; then the disk's table is
  // returned unchanged.
  if (!QualifiesForTopTen(table, score)) return merged;
  const std::span<const std::uint8_t> name =
      std::span(written).subspan(EntryStart(entry), kTopTenNameChars);
  // The place is searched anew, as entries added by other runs can move it: third in this run's
  // table may be fourth on the disk.
  InsertTopTenEntry(table, TopTenInsertionPlace(table, score), name, score);
  std::copy(table.begin(), table.end(), merged.begin());
  return merged;
}

}  // namespace scoring
