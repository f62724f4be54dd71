// SPDX-License-Identifier: GPL-3.0-or-later
// Top-ten tables to play against, laid out as the course ships them: each entry's
// three trailing bytes a blank, CR and LF, so every entry stands on a line of its
// own, and six bytes at the end the game must write back as it read them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "scoring/top_ten_table.h"

namespace scoring_test {

struct TopTenEntry {
  std::string name;   // at most 19 characters
  std::string score;  // three characters, right-aligned: " 80", "100"
  bool operator==(const TopTenEntry&) const = default;
};

inline constexpr char kTableEnd[] = "end\x1A\0\xFF";  // any six bytes: kept as read

inline scoring::TopTenRecord TopTenTable(const std::vector<TopTenEntry>& entries) {
  scoring::TopTenRecord table{};
  for (std::size_t k = 0; k < scoring::kTopTenEntries; ++k) {
    const std::size_t at = k * scoring::kTopTenEntryBytes;
    std::string text(22, ' ');
    if (k < entries.size()) {
      text.replace(0, entries[k].name.size(), entries[k].name);
      text.replace(19, 3, entries[k].score);
    }
    text += " \r\n";
    std::copy(text.begin(), text.end(), table.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::copy(kTableEnd, kTableEnd + 6, table.begin() + scoring::kTopTenEntriesBytes);
  return table;
}

inline std::vector<std::uint8_t> TopTenFile(const std::vector<TopTenEntry>& entries) {
  const scoring::TopTenRecord table = TopTenTable(entries);
  return {table.begin(), table.end()};
}

// The used entries of a table, names without their padding.
inline std::vector<TopTenEntry> TopTenEntries(const std::vector<std::uint8_t>& file) {
  std::vector<TopTenEntry> entries;
  for (std::size_t k = 0; k < scoring::kTopTenEntries; ++k) {
    const std::size_t at = k * scoring::kTopTenEntryBytes;
    if (file.size() < at + 22) break;
    std::string name(file.begin() + static_cast<std::ptrdiff_t>(at),
                     file.begin() + static_cast<std::ptrdiff_t>(at + 19));
    if (name == std::string(19, ' ')) break;
    name.erase(name.find_last_not_of(' ') + 1);
    entries.push_back({name, std::string(file.begin() + static_cast<std::ptrdiff_t>(at + 19),
                                         file.begin() + static_cast<std::ptrdiff_t>(at + 22))});
  }
  return entries;
}

// A full table from 70 up to 98 in entry 10.
inline std::vector<TopTenEntry> FullTable() {
  return {{"Ada", " 70"}, {"Ben", " 72"}, {"Cy", " 75"},  {"Dot", " 80"}, {"Eve", " 85"},
          {"Fay", " 88"}, {"Gus", " 90"}, {"Hal", " 92"}, {"Ivy", " 95"}, {"Jo", " 98"}};
}

// A key file that types `name` into a DOS input line and ends it with Enter.
inline std::string Typed(const std::string& name) {
  std::string keys;
  for (const char c : name) keys += c == ' ' ? "0 space\n" : std::string("0 ") + c + "\n";
  return keys + "0 enter\n";
}

}  // namespace scoring_test
