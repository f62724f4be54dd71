// SPDX-License-Identifier: GPL-3.0-or-later
// The display's colour modes: the colour arithmetic they are chosen by, the
// colour-blind tables against every set of colours the game shows together, the
// monitors' order of brightness, and the sets against the game's own screens.
#include "host/colour_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <string>

#include "host/scan_out.h"
#include "tools/colours/colour_science.h"
#include "tools/colours/mode_tables.h"
#include "tools/colours/monochrome.h"
#include "tools/colours/shown_together.h"
#include "tools/golfcourse/png_file.h"

namespace tools_colour_modes_test {

using colours::Vision;
using host::ColourMode;

// Sharma, Wu and Dalal's test pairs for CIEDE2000 (a selection, with the hue
// wrap-around, the grey and the large differences).
TEST(ColourScience, Ciede2000MatchesThePublishedPairs) {
  struct Pair {
    colours::Lab one, two;
    double difference;
  };
  const Pair pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
      {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
      {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
      {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
  };
  for (const Pair& c : pairs) {
    EXPECT_NEAR(colours::Ciede2000(c.one, c.two), c.difference, 5e-5) << c.difference;
    EXPECT_NEAR(colours::Ciede2000(c.two, c.one), c.difference, 5e-5) << c.difference;
  }
  const colours::Lab white = colours::ToLab(0xFFFFFF);
  EXPECT_NEAR(white.L, 100.0, 1e-4);
  EXPECT_NEAR(colours::ToLab(0x000000).L, 0.0, 1e-9);
}

// The simulation leaves greys grey and confuses what each deficiency confuses:
// the PC's own green, red and brown of the holes come close for red-green
// blindness and stay apart for blue-yellow.
TEST(ColourScience, DeficienciesKeepGreysAndConfuseTheirColours) {
  for (const Vision vision : {Vision::Protan, Vision::Deutan, Vision::Tritan}) {
    const colours::LinearRgb grey = colours::Simulate(vision, colours::ToLinear(0x777777));
    for (double channel : grey) EXPECT_NEAR(channel, colours::ChannelToLinear(0x77), 1e-5);
  }
  EXPECT_GT(colours::Difference(Vision::Normal, 0x00AA00, 0xAA5500), 40.0);  // green, brown
  EXPECT_LT(colours::Difference(Vision::Deutan, 0x00AA00, 0xAA5500), 12.0);
  EXPECT_GT(colours::Difference(Vision::Tritan, 0x00AA00, 0xAA5500), 40.0);
  EXPECT_GT(colours::Difference(Vision::Normal, 0xAA0000, 0xAA5500), 17.0);  // red, brown
  EXPECT_LT(colours::Difference(Vision::Protan, 0xAA0000, 0xAA5500), 14.0);
}

// Every two colours shown together stay apart, to normal vision and to the
// deficiency the mode is for; the PC's own colours do not.
TEST(ColourModes, ColourBlindTablesKeepEveryPairShownTogetherApart) {
  for (const ColourMode mode : {ColourMode::Deutan, ColourMode::Protan, ColourMode::Tritan}) {
    const host::ColourTable& table = host::ColoursOf(mode);
    for (const Vision vision : {Vision::Normal, colours::VisionOf(mode)}) {
      for (const colours::ShownTogether& set : colours::ColoursShownTogether()) {
        for (std::size_t i = 0; i < set.colours.size(); ++i) {
          for (std::size_t j = i + 1; j < set.colours.size(); ++j) {
            const int one = set.colours[i], two = set.colours[j];
            EXPECT_GE(colours::Difference(vision, table[one], table[two]),
                      colours::kRequiredDifference)
                << host::ColourModeName(mode) << " to " << colours::VisionName(vision)
                << ": colours " << one << " and " << two << " on the " << set.where;
          }
        }
      }
    }
    EXPECT_LT(colours::SmallestDifference(host::kCgaColours, colours::VisionOf(mode),
                                          colours::ColoursShownTogether()),
              colours::kRequiredDifference)
        << host::ColourModeName(mode);
  }
}

// The monitors show each colour number brighter than the one before it in the
// composite order, all in the one hue of the phosphor.
TEST(ColourModes, MonitorsShowTheCompositeOrderOfBrightness) {
  const std::array<int, 16> order = colours::CompositeOrder();
  const std::array<int, 16> expected = {0, 1, 4, 5, 8, 2, 9, 3, 12, 6, 13, 7, 10, 11, 14, 15};
  EXPECT_EQ(order, expected);
  for (const ColourMode mode : {ColourMode::Green, ColourMode::Amber, ColourMode::White}) {
    const host::ColourTable& table = host::ColoursOf(mode);
    SCOPED_TRACE(std::string(host::ColourModeName(mode)));
    EXPECT_EQ(table[0], 0x000000u);
    for (std::size_t i = 1; i < order.size(); ++i) {
      EXPECT_GT(colours::ToLab(table[order[i]]).L, colours::ToLab(table[order[i - 1]]).L)
          << "colour " << order[i] << " after " << order[i - 1];
    }
    const colours::Lab brightest = colours::ToLab(table[15]);
    const double hue = std::atan2(brightest.b, brightest.a);
    for (int colour = 2; colour < 16; ++colour) {
      const colours::Lab lab = colours::ToLab(table[colour]);
      EXPECT_NEAR(std::remainder(std::atan2(lab.b, lab.a) - hue, 2 * std::numbers::pi), 0.0, 0.1)
          << "colour " << colour;
    }
  }
}

TEST(ColourModes, NamesStepRoundAndReadBack) {
  ColourMode mode = ColourMode::Pc;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < host::kColourModes.size(); ++i) {
    const std::string name(host::ColourModeName(mode));
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(host::ColourModeNamed(name), mode);
    mode = host::NextColourMode(mode);
  }
  EXPECT_EQ(mode, ColourMode::Pc);
  EXPECT_EQ(host::ColourModeNamed("Deutan"), std::nullopt);
  EXPECT_EQ(host::ColourModeNamed(""), std::nullopt);
}

// The game's stored screens (both programs: holes, the title, the help page, the
// cards, the top-ten table) show no colours together that no set names.
TEST(ColourModes, SetsCoverTheGamesOwnScreens) {
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GOLDEN_DIR)) {
    if (entry.path().extension() != ".png") continue;
    const golfcourse::RgbImage picture = golfcourse::ReadPng(entry.path().string());
    std::set<int> shown;
    for (const std::uint32_t rgb : picture.pixels) {
      const auto at = std::find(host::kCgaColours.begin(), host::kCgaColours.end(), rgb);
      ASSERT_NE(at, host::kCgaColours.end()) << entry.path() << " shows " << std::hex << rgb;
      shown.insert(static_cast<int>(at - host::kCgaColours.begin()));
    }
    const auto covers = [&](const colours::ShownTogether& set) {
      return std::all_of(shown.begin(), shown.end(), [&](int colour) {
        return std::find(set.colours.begin(), set.colours.end(), colour) != set.colours.end();
      });
    };
    const auto sets = colours::ColoursShownTogether();
    EXPECT_TRUE(std::any_of(sets.begin(), sets.end(), covers)) << entry.path();
    ++pictures;
  }
  EXPECT_GE(pictures, 10);
}

}  // namespace tools_colour_modes_test
