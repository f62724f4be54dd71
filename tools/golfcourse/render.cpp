// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/render.h"

#include <filesystem>
#include <memory>

#include "core/session.h"
#include "course/pin.h"
#include "display/display.h"
#include "display/screen.h"
#include "host/headless/headless_host.h"
#include "host/scan_out.h"
#include "platform/pc.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/green_mapping.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/terrain_palette.h"

namespace golfcourse {
namespace {

// Loads hole and green files into a map buffer and turns them into pictures, either as the game's
// own screen or as flat palette colours. LoadPicture gives a green the trailer of the hole beside
// it, and keeps that hole's map so that RenderGolf320 can carry a cup position from the hole over
// to the green's enlarged picture. Each game rendering runs on a fresh headless session, so no
// state passes between calls.
core::MapBuffer DecodeOrFail(const std::string& path, std::size_t wanted) {
  DecodedFile d = DecodeCourseFile(ReadInputFile(path), wanted);
  if (!d.complete) Fail(path, "ends before its pairs fill the picture");
  core::MapBuffer map{};
  std::copy(d.bytes.begin(), d.bytes.end(), map.begin());
  return map;
}

}  // namespace

LoadedPicture LoadPicture(const std::string& path) {
  LoadedPicture pic;
  const std::string name = BaseName(path);
  pic.green = IsGreenFileName(name);
  if (!pic.green) {
    pic.map = DecodeOrFail(path, kHoleFileBytes);
    // Selects palette 1 instead of 0 in RenderGolf320; only these two spellings match.
    pic.title = name == "HOLE00.DAT" || name == "hole00.dat";
    return pic;
  }
  // GREENnn.DAT -> HOLEnn.DAT beside it.
  const std::filesystem::path holePath =
      std::filesystem::path(path).parent_path() / ("HOLE" + name.substr(5, 2) + ".DAT");
  if (name.size() >= 7 && std::filesystem::exists(holePath)) {
    pic.holeMap = DecodeOrFail(holePath.string(), kHoleFileBytes);
    pic.haveHoleMap = true;
    pic.map = pic.holeMap;
  } else {
    // No hole beside it: the information box shows blanks.
    for (std::size_t i = core::kMapCells; i < core::kMapBufferBytes; ++i) pic.map[i] = ' ';
  }
  const core::MapBuffer green = DecodeOrFail(path, kGreenFileBytes);
  // Only the cells are replaced, so the trailer bytes set above, from the hole or blanks, survive.
  std::copy(green.begin(), green.begin() + core::kMapCells, pic.map.begin());
  return pic;
}

RgbImage RenderGolf320(const LoadedPicture& picture, int pin) {
  host::HeadlessHost host;
  const core::BuildProfile& build = core::Golf320Profile();
  core::Session session(build, host, {std::filesystem::current_path().string(), {}});
  platform::Pc& pc = session.Pc();
  core::GameState* state = &session.State();
  core::Context& ctx = session.Ctx();
  display::InitialState(ctx);

  pc.SetVideoMode(build.graphicsMode);
  pc.SetBackground(1);
  pc.SelectPalette(picture.title ? 1 : 0);
  state->Map = picture.map;
  // Any other pin number draws the picture without placing a cup. Candidates are two-byte words,
  // so pin 3 reads at kCupCandidates + 4.
  if (pin >= 1 && pin <= 4) {
    const core::MapOffset cup =
        core::ReadWord(picture.map, core::trailer::kCupCandidates + 2 * std::size_t(pin - 1));
    if (!picture.green) {
      state->CupPosition = cup;
      state->WindIndex = 0;
      course::PlantFlag(ctx);
    } else if (picture.haveHoleMap) {
      const std::span<const std::uint8_t> hole(picture.holeMap.data(), core::kMapCells);
      const std::span<const std::uint8_t> pic(picture.map.data(), core::kMapCells);
      const GreenBox hb = HoleGreenBox(hole), pb = PictureGreenBox(pic);
      // A box without extent in both directions gives no scale to map the cup by, so the green is
      // then drawn without it.
      if (hb.maxCol > hb.minCol && hb.maxRow > hb.minRow) {
        green::WriteCup(state->Map, HoleToGreen(cup, hb, pb));
      }
    }
  }
  display::RenderHole(ctx);

  host::Frame frame;
  host::ScanOut(pc.Screen(), pc.Now(), frame);
  RgbImage out;
  out.width = frame.width;
  out.height = frame.height;
  out.pixels.resize(frame.pixels.size());
  // Drops the top byte, since RgbImage holds 0xRRGGBB: 0xFF00AA55 becomes 0x00AA55.
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) out.pixels[i] = frame.pixels[i] & 0xFFFFFF;
  return out;
}

// Needs at least kMapCells entries in `cells`; involves no session, so neither cup nor information
// box is drawn.
RgbImage RenderTerrain(std::span<const std::uint8_t> cells) {
  RgbImage out;
  out.width = core::kMapColumns;
  out.height = core::kMapRows;
  out.pixels.resize(core::kMapCells);
  for (std::size_t i = 0; i < core::kMapCells; ++i) out.pixels[i] = TerrainColour(cells[i]);
  return out;
}

}  // namespace golfcourse
