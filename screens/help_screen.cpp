// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_screen.h"

#include <cstdint>
#include <optional>

#include "core/flag_byte.h"
#include "display/display.h"
#include "screens/help_page.h"

#include "core/forbidden_host_calls.h"

namespace screens {
namespace {

constexpr std::uint8_t kColourTextMode = 3;         // 80 x 25 colour text
constexpr std::uint8_t kPageAttribute = 0x1B;       // light cyan on blue
constexpr std::uint8_t kHighlightAttribute = 0x1E;  // yellow on blue
// "Selection key" in row 10, columns 50-62.
constexpr std::uint8_t kHighlightRow = 10;
constexpr std::uint8_t kHighlightFirstCol = 50;
constexpr std::uint8_t kHighlightLastCol = 62;

// Polls direct console input until a character comes. The 0 that opens an extended
// key is passed over, so its second byte ends the wait.
void WaitForAnyKey(platform::Pc& pc) {
  for (;;) {
    const std::optional<std::uint8_t> key = pc.DirectConsoleInput();
    if (key && *key != 0) return;
  }
}

}  // namespace

void ShowHelpScreen(core::Context& ctx) {
  // The Esc menu holds the one screen-save area; F1 does nothing while it is up.
  if (ctx.state.EscMenuActive == core::kFlagSet) return;
  platform::Pc& pc = ctx.pc;

  display::SaveScreen(ctx);
  pc.SetVideoMode(kColourTextMode);
  pc.ScrollUp(0, 0, 0, 24, 79, kPageAttribute);
  display::WriteTextPage(ctx, HelpPage(), kPageAttribute);
  for (std::uint8_t col = kHighlightFirstCol; col <= kHighlightLastCol; ++col) {
    pc.SetCursor(kHighlightRow, col);
    pc.WriteCharAttr(pc.ReadCharAtCursor(), kHighlightAttribute);
  }
  pc.SetCursor(24, 79);  // the free last cell after the closing words
  WaitForAnyKey(pc);
  display::RestoreGraphicsScreen(ctx);
}

}  // namespace screens
