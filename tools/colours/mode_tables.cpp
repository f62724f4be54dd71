#include "tools/colours/mode_tables.h"

#include <cstdio>

#include "tools/colours/monochrome.h"
#include "tools/colours/shown_together.h"

namespace colours {

namespace {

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

Vision VisionOf(platform::ColourMode mode) {
  switch (mode) {
    case platform::ColourMode::Deutan:
      return Vision::Deutan;
    case platform::ColourMode::Protan:
      return Vision::Protan;
    case platform::ColourMode::Tritan:
      return Vision::Tritan;
    default:
      return Vision::Normal;
  }
}

Table MakeTable(platform::ColourMode mode) {
  switch (mode) {
    case platform::ColourMode::Pc:
      return PcTable();
    case platform::ColourMode::Deutan:
    case platform::ColourMode::Protan:
    case platform::ColourMode::Tritan: {
      const SearchResult found =
          SearchTable(VisionOf(mode), kRequiredDifference, ColoursShownTogether());
      return found.found ? found.table : Table{};
    }
    case platform::ColourMode::Green:
      return MonochromeTable(kGreenPhosphor);
    case platform::ColourMode::Amber:
      return MonochromeTable(kAmberPhosphor);
    case platform::ColourMode::White:
      return MonochromeTable(kWhitePhosphor);
  }
  return Table{};
}

std::string TablesSource() {
  std::string out;
  for (platform::ColourMode mode : platform::kColourModes) {
    const Table table = MakeTable(mode);
    out += "    // " + std::string(platform::ColourModeName(mode)) + "\n    ColourTable{";
    for (std::size_t i = 0; i < table.size(); ++i) {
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
  std::string out = "| Mode |";
  for (int colour = 0; colour < 16; ++colour) out += " " + std::to_string(colour) + " |";
  out += " smallest difference, normal | as the deficiency sees it |\n|---|";
  for (int colour = 0; colour < 16; ++colour) out += "---|";
  out += "---|---|\n";
  for (platform::ColourMode mode : platform::kColourModes) {
    const Table& table = platform::ColoursOf(mode);
    out += "| " + std::string(platform::ColourModeName(mode)) + " |";
    for (std::uint32_t rgb : table) out += " " + Hex(rgb) + " |";
    const Vision vision = VisionOf(mode);
    out += " " + Figure(SmallestDifference(table, Vision::Normal, ColoursShownTogether())) + " |";
    out += vision == Vision::Normal
               ? std::string(" |")
               : " " + Figure(SmallestDifference(table, vision, ColoursShownTogether())) + " |";
    out += "\n";
  }
  out +=
      "\nThe smallest difference of each set of colours shown together (CIEDE2000; for "
      "pc and the monitors, normal vision; for the colour-blind modes, the smaller of "
      "normal vision's and the deficiency's):\n\n| Mode |";
  for (const ShownTogether& set : ColoursShownTogether())
    out += " " + std::string(set.where) + " |";
  out += "\n|---|";
  for (std::size_t i = 0; i < ColoursShownTogether().size(); ++i) out += "---|";
  out += "\n";
  for (platform::ColourMode mode : platform::kColourModes) {
    const Table& table = platform::ColoursOf(mode);
    out += "| " + std::string(platform::ColourModeName(mode)) + " |";
    for (const ShownTogether& set : ColoursShownTogether()) {
      const std::span<const ShownTogether> one(&set, 1);
      double smallest = SmallestDifference(table, Vision::Normal, one);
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
