// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/colours/mode_tables.h"

#include <algorithm>
#include <cstdio>

#include "tools/colours/monochrome.h"
#include "tools/colours/shown_together.h"

namespace colours {

namespace {

// Makes the table of each colour mode and writes the tables in two forms: as C++ initialisers and
// as Markdown for reading. A mode for a deficiency gets its table from the search, a phosphor mode
// from its phosphor, and the PC mode keeps the PC's colours. The C++ form makes each table afresh,
// while the report reads the built-in ones and so runs no search. Both write colours as six hex
// digits.
std::string Hex(std::uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

Vision VisionOf(host::ColourMode mode) {
  switch (mode) {
    case host::ColourMode::Deutan:
      return Vision::Deutan;
    case host::ColourMode::Protan:
      return Vision::Protan;
    case host::ColourMode::Tritan:
      return Vision::Tritan;
    // The PC and phosphor modes have no deficiency to allow for. TablesReport takes Normal as the
    // sign of that, and leaves a cell blank or skips the second comparison.
    default:
      return Vision::Normal;
  }
}

Table MakeTable(host::ColourMode mode) {
  switch (mode) {
    case host::ColourMode::Pc:
      return PcTable();
    case host::ColourMode::Deutan:
    case host::ColourMode::Protan:
    case host::ColourMode::Tritan: {
      const SearchResult found =
          SearchTable(VisionOf(mode), kRequiredDifference, ColoursShownTogether());
      // A search that finds nothing gives a table of zeros here, not the PC's colours that
      // SearchResult carries in that case.
      return found.found ? found.table : Table{};
    }
    case host::ColourMode::Green:
      return MonochromeTable(kGreenPhosphor);
    case host::ColourMode::Amber:
      return MonochromeTable(kAmberPhosphor);
    case host::ColourMode::White:
      return MonochromeTable(kWhitePhosphor);
  }
  return Table{};
}

std::string TablesSource() {
  std::string out;
  for (host::ColourMode mode : host::kColourModes) {
    const Table table = MakeTable(mode);
    out += "    // " + std::string(host::ColourModeName(mode)) + "\n    ColourTable{";
    for (std::size_t i = 0; i < table.size(); ++i) {
      // Eight colours a line: the break comes before the ninth, indented to stand under the first.
      out += (i == 0   ? ""
              : i == 8 ? ",\n                "
                       : ", ") +
             std::string("0x") + Hex(table[i]);
    }
    out += "},\n";
  }
  return out;
}

std::string TablesReport() {
  // The RGBI monitor's names of the sixteen colours.
  constexpr const char* kColourNames[16] = {
      "black",     "blue",          "green",     "cyan",       "red",         "magenta",
      "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
      "light red", "light magenta", "yellow",    "white"};
  // Marks the colour numbers that are in some set; the others, which the search never moves, are
  // labelled as never shown.
  std::array<bool, 16> shown{};
  for (const ShownTogether& set : ColoursShownTogether()) {
    for (int colour : set.colours) shown[static_cast<std::size_t>(colour)] = true;
  }
  std::string out = "| Colour |";
  for (host::ColourMode mode : host::kColourModes) {
    out += " " + std::string(host::ColourModeName(mode)) + " |";
  }
  out += "\n|---|";
  for (std::size_t i = 0; i < host::kColourModes.size(); ++i) out += "---|";
  out += "\n";
  for (int colour = 0; colour < 16; ++colour) {
    out += "| " + std::to_string(colour) + " " + kColourNames[colour] +
           (shown[static_cast<std::size_t>(colour)] ? "" : " (never shown)") + " |";
    for (host::ColourMode mode : host::kColourModes) {
      out += " `" + Hex(host::ColoursOf(mode)[static_cast<std::size_t>(colour)]) + "` |";
    }
    out += "\n";
  }
  out += "| smallest difference, normal vision |";
  for (host::ColourMode mode : host::kColourModes) {
    out +=
        " " +
        Figure(SmallestDifference(host::ColoursOf(mode), Vision::Normal, ColoursShownTogether())) +
        " |";
  }
  out += "\n| smallest difference, the mode's deficiency |";
  for (host::ColourMode mode : host::kColourModes) {
    const Vision vision = VisionOf(mode);
    // A mode without a deficiency still gets an empty cell, so that the row keeps one cell for
    // each mode in the heading.
    out += vision == Vision::Normal ? std::string(" |")
                                    : " " +
                                          Figure(SmallestDifference(host::ColoursOf(mode), vision,
                                                                    ColoursShownTogether())) +
                                          " |";
  }
  // To be read against the row above: the vision and the sets are the same and only the table
  // differs, so the two figures show what the mode gains.
  out += "\n| smallest difference of the PC's own colours, to that deficiency |";
  for (host::ColourMode mode : host::kColourModes) {
    const Vision vision = VisionOf(mode);
    out += vision == Vision::Normal
               ? std::string(" |")
               : " " + Figure(SmallestDifference(PcTable(), vision, ColoursShownTogether())) + " |";
  }
  out +=
      "\n\nThe smallest difference within each set (for the colour-blind modes the smaller "
      "of normal vision's and the deficiency's; otherwise normal vision's):\n\n| Set |";
  for (host::ColourMode mode : host::kColourModes) {
    out += " " + std::string(host::ColourModeName(mode)) + " |";
  }
  out += "\n|---|";
  for (std::size_t i = 0; i < host::kColourModes.size(); ++i) out += "---|";
  out += "\n";
  for (const ShownTogether& set : ColoursShownTogether()) {
    out += "| " + std::string(set.where) + " |";
    // A span of one set, so that SmallestDifference looks at its pairs alone. It points at the
    // loop's set and is used only within this pass.
    const std::span<const ShownTogether> one(&set, 1);
    for (host::ColourMode mode : host::kColourModes) {
      const host::ColourTable& table = host::ColoursOf(mode);
      double smallest = SmallestDifference(table, Vision::Normal, one);
      // Both viewers have to tell the colours apart, so the worse figure counts: 14.2 for normal
      // vision and 12.6 for the deficiency are shown as 12.6.
      if (VisionOf(mode) != Vision::Normal) {
        smallest = std::min(smallest, SmallestDifference(table, VisionOf(mode), one));
      }
      out += " " + Figure(smallest) + " |";
    }
    out += "\n";
  }
  return out;
}

}  // namespace colours
