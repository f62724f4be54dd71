// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/escape_menu.h"

#include "core/flag_byte.h"
#include "display/display.h"
#include "input/key_input.h"
#include "input/quit_path.h"
#include "savegame/saved_game.h"

#include "core/forbidden_host_calls.h"

namespace input {

namespace {

constexpr std::uint8_t kPromptRow = 24;
constexpr std::uint8_t kPromptColumn = 0;

}  // namespace

void EscapeMenu(core::Context& ctx) {
  core::GameState& state = ctx.state;
  state.EscMenuActive = core::kFlagSet;
  display::SaveScreen(ctx);
  display::PrintAt(ctx, kEscapePrompt, kPromptRow, kPromptColumn);

  const std::uint8_t key = GetKey(ctx);
  if (key == 's' || key == 'S') {
    if (savegame::SaveGame(ctx)) TakeQuitPath();
    // The round is not lost: the player reads why nothing happened and plays on.
    display::PrintAt(ctx, kNotSavedPrompt, kPromptRow, kPromptColumn);
    GetKey(ctx);
  } else if (key == 'k' || key == 'K') {
    TakeQuitPath();
  }

  state.EscMenuActive = 0;
  display::RestoreScreen(ctx);
}

}  // namespace input
