// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/decoy_page.h"

#include "core/forbidden_host_calls.h"

namespace screens {
namespace {

struct PageRow {
  std::string_view text;
  bool full;  // blank-padded to 80 characters; otherwise ended by a carriage return
};

// The row labels of the club rows read 1, 3, 5 for the woods, 2 to 9 for the irons,
// W, S, P for the wedges and the putter; rows 6, 15 and 19 separate the groups.
constexpr std::array<PageRow, kDecoyPageRows> kRows{{
    {"  |     A     ||     B     ||     C     ||     D     ||     E     ||     F     |", true},
    {" 1|    Start        Plan            R            S            T", true},
    {" 2|  ---------  -----------  -----------  -----------  -----------", true},
    {" 3| 1", false},
    {" 4| 3", false},
    {" 5| 5", false},
    {" 6|  ", false},
    {" 7| 2", false},
    {" 8| 3", false},
    {" 9| 4", false},
    {"10| 5", false},
    {"11| 6", false},
    {"12| 7", false},
    {"13| 8", false},
    {"14| 9", false},
    {"15|  ", false},
    {"16| W", false},
    {"17| S", false},
    {"18| P", false},
    {"19|  ", false},
    {"20|  data from Tessing - Dunvale Vuruz Izid Udivazuror", true},
    {"> A1 ", false},
    {"Width: 18    Total Elements: 71    Rows: 36   Columns: 35   Exit: esc", true},
    {"1>", false},
}};

constexpr std::size_t PageChars() {
  std::size_t chars = 0;
  for (const PageRow& row : kRows) chars += row.full ? kDecoyColumns : row.text.size() + 1;
  return chars;
}

constexpr std::array<char, PageChars()> BuildPage() {
  std::array<char, PageChars()> page{};
  std::size_t at = 0;
  for (const PageRow& row : kRows) {
    if (row.text.size() > kDecoyColumns) throw "decoy page row longer than 80 columns";
    if (!row.full && row.text.size() == kDecoyColumns) throw "an 80-column row needs no end";
    for (const char c : row.text) page[at++] = c;
    if (row.full) {
      for (std::size_t col = row.text.size(); col < kDecoyColumns; ++col) page[at++] = ' ';
    } else {
      page[at++] = kDecoyRowEnd;
    }
  }
  return page;
}

constexpr std::array<char, PageChars()> kPage = BuildPage();

}  // namespace

std::string_view DecoyPage() { return std::string_view(kPage.data(), kPage.size()); }

}  // namespace screens
