// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/run_game.h"

#include "display/display.h"
#include "game/round.h"
#include "game/title_screen.h"
#include "input/quit_path.h"
#include "savegame/saved_game.h"

#include "core/forbidden_host_calls.h"

namespace game {

void ExitToText(core::Context& ctx) {
  try {
    ctx.pc.SetVideoMode(2);
  } catch (const platform::HostQuit&) {
    // A host that is shutting down may refuse to pace the call; the screen still
    // goes back to text mode, as every way out must.
    ctx.pc.Screen().SetMode(2);
  }
}

void RunGame(core::Context& ctx) {
  try {
    // The map buffer and the build's display data as the program image holds them.
    display::InitialState(ctx);
    // A saved game goes straight into its round; without one, or with one that
    // cannot be resumed, the title screen asks its questions.
    const bool resumed = savegame::RestoreGame(ctx);
    if (!resumed) ShowTitle(ctx);
    PlayRound(ctx);
  } catch (const input::QuitGame&) {
    // Esc at a question, or kill or save in the escape menu: straight to the exit.
  } catch (const platform::HostQuit&) {
    // The host ended the session (window closed, scripted keys used up).
  }
  ExitToText(ctx);
}

}  // namespace game
