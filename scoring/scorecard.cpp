// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/scorecard.h"

#include <cstdint>

#include "core/turn_advance.h"
#include "display/display.h"
#include "input/key_input.h"
#include "scoring/card_lines.h"
#include "scoring/score_message.h"
#include "scoring/top_ten.h"
#include "sound/tones.h"
#include "sound/tunes.h"

#include "core/forbidden_host_calls.h"

namespace scoring {
namespace {

// Screen places in text cells of the 40 x 25 grid.
constexpr std::uint8_t kMessageRow = 24;
constexpr std::uint8_t kLastRow = 24;
constexpr std::uint8_t kLastColumn = 39;
constexpr std::uint8_t kPlayerRow = 0;
constexpr std::uint8_t kHeadingRow = 2;
constexpr std::uint8_t kFirstHoleRow = 4;
constexpr std::uint8_t kSubtotalRow = 14;
constexpr std::uint8_t kTotalRow = 16;
constexpr std::uint8_t kScoreRow = 17;
constexpr std::uint8_t kPromptRow = 19;
constexpr std::uint8_t kBackNineColumn = 20;  // holes 10-18 stand in the right half
constexpr std::size_t kPlayerDigitPlace = 9;
// The stroke total's last three characters in the " Total" line: columns 13-15.
constexpr std::size_t kTotalScoreColumn = 13;

constexpr std::string_view kHeading = "  Hole  Par  Score  ";
constexpr std::string_view kPrompt = "       Touch any key to continue        ";

constexpr std::size_t kPlayerBytes = 36;  // 18 holes of (par, strokes)
constexpr std::size_t kHoleBytes = 2;

std::size_t EntryOf(std::uint8_t player, std::uint8_t hole) {
  return (player - 1u) * kPlayerBytes + (hole - 1u) * kHoleBytes;
}

// The card's sums. Each is wider than any total the card can reach (18 holes of
// 255 strokes), so a long round is shown as it was played.
struct CardSums {
  std::uint16_t strokes = 0;  // the nine in progress
  std::uint16_t par = 0;
  std::uint16_t frontStrokes = 0;
  std::uint16_t frontPar = 0;
  std::uint16_t over = 0;   // strokes over par on the holes played at or above par
  std::uint16_t under = 0;  // strokes under par on the holes played below par
};

// Draws the card and returns its " Total" line (blank before hole 18).
CardLine DrawCard(core::Context& ctx) {
  const core::GameState& state = ctx.state;
  CardSums sums;
  CardLine total;
  total.fill(' ');

  std::array<std::uint8_t, 10> player{' ', ' ', 'P', 'l', 'a', 'y', 'e', 'r', ' ', ' '};
  player[kPlayerDigitPlace] = static_cast<std::uint8_t>('0' + state.CurrentPlayer);
  display::PrintAt(ctx, player, kPlayerRow, 0);
  display::PrintAt(ctx, kHeading, kHeadingRow, 0);
  if (state.HoleNumber >= 10) display::PrintAt(ctx, kHeading, kHeadingRow, kBackNineColumn);

  for (std::uint8_t hole = 1; hole <= state.HoleNumber && hole <= 18; ++hole) {
    const std::size_t entry = EntryOf(state.CurrentPlayer, hole);
    const std::uint8_t par = state.ScoreTable[entry];
    const std::uint8_t strokes = state.ScoreTable[entry + 1];
    sums.par = static_cast<std::uint16_t>(sums.par + par);
    sums.strokes = static_cast<std::uint16_t>(sums.strokes + strokes);
    if (par > strokes) {
      sums.under = static_cast<std::uint16_t>(sums.under + (par - strokes));
    } else {
      sums.over = static_cast<std::uint16_t>(sums.over + (strokes - par));
    }
    const bool backNine = hole >= 10;
    const auto row = static_cast<std::uint8_t>(kFirstHoleRow + (hole - 1) % 9);
    display::PrintAt(ctx, HoleLine(hole, par, strokes), row, backNine ? kBackNineColumn : 0);

    if (hole == 9) {
      display::PrintAt(ctx, SubtotalLine(" Front", sums.par, sums.strokes), kSubtotalRow, 0);
      sums.frontPar = sums.par;
      sums.frontStrokes = sums.strokes;
      sums.par = 0;
      sums.strokes = 0;
    }
    if (hole == 18) {
      display::PrintAt(ctx, SubtotalLine("  Back", sums.par, sums.strokes), kSubtotalRow,
                       kBackNineColumn);
      total = SubtotalLine(" Total", static_cast<std::uint16_t>(sums.frontPar + sums.par),
                           static_cast<std::uint16_t>(sums.frontStrokes + sums.strokes));
      display::PrintAt(ctx, total, kTotalRow, kBackNineColumn);
    }
  }
  display::PrintAt(ctx, ScoreAgainstPar(sums.over, sums.under), kScoreRow, 0);
  return total;
}

void WaitForKey(core::Context& ctx) {
  for (;;) {
    // The next hole's pin and wind are drawn from TickCounter: every pass counts.
    ++ctx.state.TickCounter;
    if (input::PollKey(ctx)) return;
  }
}

}  // namespace

void ShowScorecard(core::Context& ctx) {
  core::GameState& state = ctx.state;
  const std::size_t entry = EntryOf(state.CurrentPlayer, state.HoleNumber);
  state.ScoreTable[entry] = state.Par;
  state.ScoreTable[entry + 1] = state.StrokeNumber;

  // Over the picture that is still on the screen: the green after a putt, the
  // hole after a ball holed from off the green.
  display::PrintAt(ctx, ScoreMessage(state.StrokeNumber, state.Par), kMessageRow, 0);
  sound::PlayTune(ctx, sound::kScorecardTune);

  display::EnterCardScreen(ctx);
  ctx.pc.ScrollUp(0, 0, 0, kLastRow, kLastColumn, 0);
  const CardLine total = DrawCard(ctx);
  if (state.HoleNumber == 18) {
    // The player's round ends here: the top-ten table of the skill level takes the
    // total as the card shows it, the three characters in columns 13-15 of the
    // " Total" line.
    ShowTopTen(ctx, {total[kTotalScoreColumn], total[kTotalScoreColumn + 1],
                     total[kTotalScoreColumn + 2]});
  } else {
    display::PrintAt(ctx, kPrompt, kPromptRow, 0);
  }

  // The turn passes before the wait, so a game saved from the escape menu during
  // the wait resumes with the next turn.
  core::AdvanceTurn(state);
  WaitForKey(ctx);
  display::LeaveCardScreen(ctx);
}

}  // namespace scoring
