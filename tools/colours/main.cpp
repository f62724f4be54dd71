// SPDX-License-Identifier: GPL-3.0-or-later
// golfcolours: makes and checks the display's colour modes.
//
//   golfcolours tables                  the tables as C++, for host/colour_modes.cpp
//   golfcolours check                   the built-in tables are the ones made afresh
//   golfcolours report                  the tables and their differences, for the docs
//   golfcolours recolour MODE IN OUT    a PC-coloured PNG as the mode shows it
//   golfcolours side-by-side OUT IN MODE...  the picture in each mode, side by side
//   golfcolours simulate VISION IN OUT  a picture as protan, deutan or tritan see it
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "host/colour_modes.h"
#include "host/png_writer.h"
#include "tools/colours/mode_tables.h"
#include "tools/colours/recolour.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/png_file.h"

namespace {

int Usage() {
  std::cerr << "usage: golfcolours tables | check | report | recolour MODE IN.png OUT.png | "
               "side-by-side OUT.png IN.png MODE... | simulate VISION IN.png OUT.png\n";
  return 2;
}

std::optional<host::ColourMode> ModeOrSay(const std::string& name) {
  const std::optional<host::ColourMode> mode = host::ColourModeNamed(name);
  if (!mode) std::cerr << "golfcolours: no colour mode '" << name << "'\n";
  return mode;
}

int Write(const host::Frame& frame, const std::string& path) {
  std::string error;
  if (!host::WritePng(frame, path, error)) {
    std::cerr << "golfcolours: " << error << '\n';
    return 1;
  }
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  if (command == "tables" && args.size() == 1) {
    std::cout << colours::TablesSource();
    return 0;
  }
  if (command == "report" && args.size() == 1) {
    std::cout << colours::TablesReport();
    return 0;
  }
  if (command == "check" && args.size() == 1) {
    int differing = 0;
    for (host::ColourMode mode : host::kColourModes) {
      if (colours::MakeTable(mode) == host::ColoursOf(mode)) continue;
      std::cerr << "golfcolours: the built-in table of " << host::ColourModeName(mode)
                << " is not the one made afresh\n";
      ++differing;
    }
    if (differing == 0) std::cout << "every built-in table is the one made afresh\n";
    return differing == 0 ? 0 : 1;
  }
  if (command == "recolour" && args.size() == 4) {
    const std::optional<host::ColourMode> mode = ModeOrSay(args[1]);
    if (!mode) return 2;
    return Write(colours::Recoloured(golfcourse::ReadPng(args[2]), *mode), args[3]);
  }
  if (command == "side-by-side" && args.size() >= 4) {
    std::vector<host::ColourMode> modes;
    for (std::size_t i = 3; i < args.size(); ++i) {
      const std::optional<host::ColourMode> mode = ModeOrSay(args[i]);
      if (!mode) return 2;
      modes.push_back(*mode);
    }
    return Write(colours::SideBySide(golfcourse::ReadPng(args[2]), modes), args[1]);
  }
  if (command == "simulate" && args.size() == 4) {
    for (const colours::Vision vision :
         {colours::Vision::Protan, colours::Vision::Deutan, colours::Vision::Tritan}) {
      if (colours::VisionName(vision) == args[1]) {
        return Write(colours::Simulated(golfcourse::ReadPng(args[2]), vision), args[3]);
      }
    }
    std::cerr << "golfcolours: no vision '" << args[1] << "' (protan, deutan or tritan)\n";
    return 2;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const golfcourse::InputError& error) {
    std::cerr << "golfcolours: " << error.what() << '\n';
    return 2;
  }
}
