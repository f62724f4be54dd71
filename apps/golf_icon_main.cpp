// SPDX-License-Identifier: GPL-3.0-or-later
// golf_icon: writes the programs' icon in the sizes given, as DIR/NxN/apps/NAME.png
// (the layout of the desktop's icon theme); run by the build for the install.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/window_icon.h"
#include "host/png_writer.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: golf_icon DIR NAME SIZE...\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "golf_icon: no icon of size '%s'\n", argv[i]);
      return 2;
    }
    const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / dimension / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    const std::string path = (folder / (std::string(argv[2]) + ".png")).string();
    if (!host::WritePng(apps::DrawIcon(size), path, host::PngChannels::Rgba, error)) {
      std::fprintf(stderr, "golf_icon: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
