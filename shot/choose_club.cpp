// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot/choose_club.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/club_table.h"
#include "input/key_input.h"
#include "shot/lie.h"
#include "shot/panel_area.h"
#include "shot/panel_text.h"
#include "shot/practice_flag.h"
#include "shot/waiting_keys.h"
#include "shot/yardage.h"

#include "core/forbidden_host_calls.h"

namespace shot {

namespace {

using PanelCopy = std::array<std::uint8_t, kPanelText.size()>;

// The ground under the ball. A position past the map reads as plain ground, which
// plays as rough.
std::uint8_t CodeUnderBall(const core::GameState& state) {
  return state.BallPosition < core::kMapCells ? state.Map[state.BallPosition] : std::uint8_t{0};
}

void WriteWind(std::span<std::uint8_t, kWindChars> field, std::uint8_t windIndex) {
  static constexpr std::string_view kCalm = "Calm";
  std::fill(field.begin(), field.end(), std::uint8_t{' '});
  switch (windIndex) {
    case 0:
      std::copy(kCalm.begin(), kCalm.end(), field.begin());
      return;
    case 1:
      field[1] = '<';
      return;
    case 2:
      field[1] = '>';
      return;
    case 3:
      field[1] = 'v';
      return;
    default:
      field[1] = '^';
      return;
  }
}

// The panel with this stroke's player, lie, yardage and wind filled in.
PanelCopy FilledPanel(const core::GameState& state) {
  PanelCopy text{};
  std::copy(kPanelText.begin(), kPanelText.end(), text.begin());
  text[kPlayerDigitAt] = static_cast<std::uint8_t>('0' + state.CurrentPlayer);
  const std::string_view label = LieLabel(LieOf(CodeUnderBall(state)));
  std::copy(label.begin(), label.end(), text.begin() + kLieLabelAt);
  WriteYardage(std::span<std::uint8_t, kYardageChars>(text.data() + kYardageAt, kYardageChars),
               YardsToCup(state));
  WriteWind(std::span<std::uint8_t, kWindChars>(text.data() + kWindAt, kWindChars),
            state.WindIndex);
  return text;
}

// Moves the highlight from the club in hand to `club`.
void MoveHighlight(core::Context& ctx, std::uint8_t club) {
  ShowClubName(ctx, ctx.state.CurrentClub, kPanelColour);
  ctx.state.CurrentClub = club;
  ShowClubName(ctx, ctx.state.CurrentClub, kHighlightColour);
}

// Runs one key of the panel: true when it selects the club.
bool TakeKey(core::Context& ctx, std::uint8_t key) {
  const std::uint8_t club = ctx.state.CurrentClub;
  switch (key) {
    case input::keys::kEnter:
    case input::keys::kSpace:
      return true;
    case input::keys::kUp:
      if (club > core::kDriver) MoveHighlight(ctx, static_cast<std::uint8_t>(club - 1));
      return false;
    case input::keys::kDown:
      if (club < core::kPutter) MoveHighlight(ctx, static_cast<std::uint8_t>(club + 1));
      return false;
    case input::keys::kLeft:
      if (club >= kClubsPerColumn) {
        MoveHighlight(ctx, static_cast<std::uint8_t>(club - kClubsPerColumn));
      }
      return false;
    case input::keys::kRight:
      if (club < kClubsPerColumn) {
        MoveHighlight(ctx, static_cast<std::uint8_t>(club + kClubsPerColumn));
      }
      return false;
    default:
      return false;  // every other key is ignored
  }
}

}  // namespace

void ShowClubName(core::Context& ctx, std::uint8_t club, std::uint8_t colour) {
  if (club > core::kPutter) return;  // no field
  const std::uint8_t row = ClubFieldRow(club);
  const std::uint8_t column = ClubFieldColumn(club);
  ctx.pc.SetCursor(row, column);
  const std::string_view field = kPanelText.substr(PanelTextIndex(row, column), kClubFieldChars);
  for (const char c : field) ctx.pc.Teletype(static_cast<std::uint8_t>(c), colour);
}

void ChooseClub(core::Context& ctx) {
  core::GameState& state = ctx.state;
  const PanelCopy text = FilledPanel(state);
  DropWaitingKeys(ctx.pc);
  SavePanelArea(ctx);

  // No cursor line shows under the text.
  ctx.pc.SetCursorShape(0, 0);
  ctx.pc.SetCursor(kPanelTopRow, 0);
  for (const std::uint8_t c : text) ctx.pc.Teletype(c, kPanelColour);
  ShowClubName(ctx, state.CurrentClub, kHighlightColour);

  for (;;) {
    // On the range the practice flag crawls while the club is chosen, at the pace
    // of this loop.
    if (state.HoleNumber == kPracticeHole) StepPracticeFlag(ctx);
    ++state.TickCounter;
    const std::optional<std::uint8_t> key = input::PollKey(ctx);
    if (key && TakeKey(ctx, *key)) break;
  }

  state.CurrentReach =
      core::ReachOf(state.SkillLevel, state.CurrentClub, LieOf(CodeUnderBall(state)));
  RestorePanelArea(ctx);
}

}  // namespace shot
