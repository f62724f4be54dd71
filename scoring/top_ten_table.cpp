/*
 * Searches and changes a top-ten table held in the caller's buffer, without any file access. A new
 * total is first tested with QualifiesForTopTen, then placed by TopTenInsertionPlace and entered
 * by InsertTopTenEntry. The order matters, because the search returns the last place even for a
 * total that did not qualify.
 */
#include "scoring/top_ten_table.h"

#include <algorithm>

#include "core/forbidden_host_calls.h"

namespace scoring {
namespace {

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

bool QualifiesForTopTen(const TopTenRecord& table, const TopTenScore& score) {
  constexpr std::size_t kLast = kTopTenEntries - 1;
  // std::array compares its unsigned bytes in order, the first difference deciding.
  return TopTenEntryIsEmpty(table, kLast) || TopTenEntryScore(table, kLast) > score;
}

std::size_t TopTenInsertionPlace(const TopTenRecord& table, const TopTenScore& score) {
  std::size_t place = 0;
  // Equal scores are stepped over: a new " 90" against " 85", " 90", " 95" gets place 2.
  while (place < kTopTenEntries - 1 && !TopTenEntryIsEmpty(table, place) &&
         !(TopTenEntryScore(table, place) > score)) {
    ++place;
  }
  return place;
}

void InsertTopTenEntry(TopTenRecord& table, std::size_t place, std::span<const std::uint8_t> name,
                       const TopTenScore& score) {
  const auto at = table.begin() + static_cast<std::ptrdiff_t>(EntryStart(place));
  // The move stops short of this entry, so for place 9 nothing is moved and the entry is simply
  // overwritten.
  const auto lastEntry =
      table.begin() + static_cast<std::ptrdiff_t>(EntryStart(kTopTenEntries - 1));
  // Entries place..8 to place+1..9, whole with their trailing bytes; entry 9 is lost.
  std::copy_backward(at, lastEntry, lastEntry + kTopTenEntryBytes);
  // Blanked first, so a short name leaves no letters of the previous one behind.
  std::fill_n(at, kTopTenNameChars, std::uint8_t{' '});
  std::copy_n(name.begin(), std::min(name.size(), kTopTenNameChars), at);
  std::copy(score.begin(), score.end(), at + kTopTenNameChars);
}

}  // namespace scoring
