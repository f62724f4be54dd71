// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing operations both builds share; what differs goes to the build's Screen.
#include "display/display.h"

#include "display/screen.h"

#include "core/forbidden_host_calls.h"

namespace display {
namespace {

constexpr std::uint8_t kMarkerBit = 0x80;

const Screen& BackEnd(const core::Context& ctx) { return ScreenOf(ctx.build); }

bool InsideMap(core::MapOffset cell) { return cell < core::kMapCells; }

// The plus sign of five cells around the ball, in the order they are redrawn. The
// offsets wrap as 16-bit numbers, so a cell above row 0 or below row 199 lands
// outside the map and is skipped.
void MarkPlus(core::Context& ctx, core::MapOffset ball, bool set) {
  const core::MapOffset cells[5] = {static_cast<core::MapOffset>(ball - 1), ball,
                                    static_cast<core::MapOffset>(ball + 1),
                                    static_cast<core::MapOffset>(ball - core::kMapColumns),
                                    static_cast<core::MapOffset>(ball + core::kMapColumns)};
  const Screen& screen = BackEnd(ctx);
  for (const core::MapOffset cell : cells) {
    if (!InsideMap(cell)) continue;
    std::uint8_t& code = ctx.state.Map[cell];
    code = static_cast<std::uint8_t>(set ? (code | kMarkerBit) : (code & ~kMarkerBit));
    screen.RedrawGroup(ctx, static_cast<core::MapOffset>(cell & ~3u));
  }
}

}  // namespace

void RenderHole(core::Context& ctx) {
  BackEnd(ctx).DrawMap(ctx);
  const core::MapBuffer& map = ctx.state.Map;
  const std::uint8_t tens = map[core::trailer::kHoleNumber];
  const std::uint8_t units = map[core::trailer::kHoleNumber + 1];
  const bool title = tens == '0' && units == '0';
  const bool range = tens == '9' && units == '9';
  if (!title && !range) BackEnd(ctx).DrawInfoBox(ctx);
}

void RedrawCellGroup(core::Context& ctx, core::MapOffset group) {
  // A position past the map's last cell has no group; any other position stands for
  // the group that holds it.
  if (!InsideMap(group)) return;
  BackEnd(ctx).RedrawGroup(ctx, static_cast<core::MapOffset>(group & ~3u));
}

void SetBallMarker(core::Context& ctx, core::MapOffset ball) { MarkPlus(ctx, ball, true); }
void ClearBallMarker(core::Context& ctx, core::MapOffset ball) { MarkPlus(ctx, ball, false); }

void SaveScreen(core::Context& ctx) { BackEnd(ctx).SaveScreen(ctx); }
void RestoreScreen(core::Context& ctx) { BackEnd(ctx).RestoreScreen(ctx); }
void RestoreGraphicsScreen(core::Context& ctx) { BackEnd(ctx).ReturnFromTextScreen(ctx); }

void SetUpGraphicsScreen(core::Context& ctx, std::uint8_t palette) {
  ctx.pc.SetVideoMode(ctx.build.graphicsMode);
  ctx.pc.SetBackground(1);
  ctx.pc.SelectPalette(palette);
  ctx.state.PaletteMemory = palette;
}

void EnterCardScreen(core::Context& ctx) { BackEnd(ctx).EnterCardScreen(ctx); }
void LeaveCardScreen(core::Context& ctx) { BackEnd(ctx).LeaveCardScreen(ctx); }

void DrawInfoBox(core::Context& ctx) { BackEnd(ctx).DrawInfoBox(ctx); }
void DrawShotCount(core::Context& ctx) { BackEnd(ctx).DrawShotCount(ctx); }

void InitialState(core::Context& ctx) { BackEnd(ctx).InitialState(ctx.state); }

}  // namespace display
