// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/info_lines.h"

#include <algorithm>
#include <string_view>

#include "core/forbidden_host_calls.h"

namespace display::hires640 {
namespace {

// The fields are blanks here, and their positions must agree with the places in namespace field.
constexpr std::array<std::string_view, core::kInfoLineCount> kTexts{
    " Hole               ",  // hole number at 6 and 7
    " Par          Yards ",  // par at 5, yards at 10-12
    " Handicap           ",  // handicap at 10 and 11
    " Shot               ",  // StrokeDigits at 6 and 7
    "                    ",
};

InfoLines MakeTexts() {
  InfoLines lines{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::copy(kTexts[i].begin(), kTexts[i].end(), lines[i].begin());
  }
  return lines;
}

// MakeTexts copies each text by its own length: a shorter one would leave zero bytes at the line's
// end, a longer one would overrun it.
static_assert(std::all_of(kTexts.begin(), kTexts.end(), [](std::string_view t) {
  return t.size() == core::kInfoLineCharacters;
}));

// Copies raw characters with no conversion or bounds check; place + count must stay within the
// line.
void CopyField(InfoLines& lines, std::size_t line, std::size_t place, const core::MapBuffer& map,
               std::size_t from, std::size_t count) {
  std::copy_n(map.begin() + static_cast<std::ptrdiff_t>(from), count,
              lines[line].begin() + static_cast<std::ptrdiff_t>(place));
}

}  // namespace

// Built once, on the first call, and then shared read-only; fields are written into a separate
// copy.
const InfoLines& InfoLineTexts() {
  static const InfoLines lines = MakeTexts();
  return lines;
}

void WriteTrailerFields(InfoLines& lines, const core::MapBuffer& map) {
  namespace t = core::trailer;
  CopyField(lines, field::kHoleLine, field::kHolePlace, map, t::kHoleNumber, 2);
  CopyField(lines, field::kParLine, field::kParPlace, map, t::kPar, 1);
  CopyField(lines, field::kYardsLine, field::kYardsPlace, map, t::kYards, 3);
  CopyField(lines, field::kHandicapLine, field::kHandicapPlace, map, t::kHandicap, 2);
}

}  // namespace display::hires640
