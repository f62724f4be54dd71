// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/club_face.h"

#include "course/geometry.h"
#include "display/display.h"
#include "input/key_input.h"
#include "shot/choose_club.h"
#include "shot/face_table.h"
#include "shot/waiting_keys.h"

#include "core/forbidden_host_calls.h"

namespace shot {

namespace {

constexpr std::uint8_t kMarkerBit = 0x80;

// Marks or unmarks the entry's cells that lie on the map.
void PaintFace(core::Context& ctx, std::uint8_t entry, bool set) {
  const course::RowCol ball = course::OffsetToRowCol(ctx.state.BallPosition);
  const FaceEntry& face = kFaceTable[entry % kFaceEntries];
  for (const std::uint16_t boxOffset : face.FaceCells) {
    const FaceCell cell = FaceCellOf(boxOffset);
    const int row = ball.row + cell.row;
    const int col = ball.col + cell.col;
    if (row < 0 || row >= core::kMapRows || col < 0 || col >= core::kMapColumns) continue;
    const auto at = static_cast<core::MapOffset>(row * core::kMapColumns + col);
    std::uint8_t& code = ctx.state.Map[at];
    code = static_cast<std::uint8_t>(set ? (code | kMarkerBit) : (code & ~kMarkerBit));
    display::RedrawCellGroup(ctx, at);
  }
}

bool IsClubKey(std::uint8_t key) { return key == 'c' || key == 'C'; }

}  // namespace

void DrawFace(core::Context& ctx, std::uint8_t entry) { PaintFace(ctx, entry, true); }
void EraseFace(core::Context& ctx, std::uint8_t entry) { PaintFace(ctx, entry, false); }

void RotateFace(core::Context& ctx) {
  core::GameState& state = ctx.state;
  for (;;) {
    DropWaitingKeys(ctx.pc);
    auto entry = static_cast<std::uint8_t>(state.FaceIndex % kFaceEntries);
    for (;;) {
      DrawFace(ctx, entry);
      // Fastest for a pro with the long clubs: 1 unit for clubs 0-3 at skill 1, up
      // to 7 for the Sand W and the Putter at skill 4.
      // Each unit a wait of the build's loop (golf640's holds four no-operations).
      const std::uint32_t units = state.CurrentClub / 4u + state.SkillLevel;
      for (std::uint32_t unit = 0; unit < units; ++unit) {
        ctx.pc.BusyWaitWithNops(ctx.build.timing.faceStepUnit, ctx.build.timing.faceLoopNops);
      }
      ++state.TickCounter;
      const std::optional<std::uint8_t> key = input::PollKey(ctx);
      if (!key) {
        EraseFace(ctx, entry);
        entry = static_cast<std::uint8_t>((entry + 1) % kFaceEntries);
        continue;
      }
      if (IsClubKey(*key)) {
        EraseFace(ctx, entry);
        ChooseClub(ctx);
        break;  // the turn starts again from FaceIndex
      }
      const FaceEntry& face = kFaceTable[entry];
      state.FaceIndex = entry;
      state.Direction = {.ColSign = face.ColSign,
                         .ColStep = face.ColStep,
                         .RowSign = face.RowSign,
                         .RowStep = face.RowStep};
      return;
    }
  }
}

}  // namespace shot
