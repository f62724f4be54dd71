// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/decoy_screen.h"

#include <cstdint>
#include <optional>

#include "core/club_table.h"
#include "core/flag_byte.h"
#include "display/display.h"
#include "platform/keyboard.h"
#include "screens/decoy_page.h"

#include "core/forbidden_host_calls.h"

namespace screens {
namespace {

constexpr std::uint8_t kMonoTextMode = 2;      // 80 x 25 black and white text
constexpr std::uint8_t kPageAttribute = 0x0F;  // bright white on black
constexpr std::uint8_t kLastColumn = 79;
// The cursor waits just after the "1>" prompt of row 23.
constexpr std::uint8_t kPromptRow = 23;
constexpr std::uint8_t kPromptColumn = 2;

constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kLineFeed = 0x0A;
constexpr std::uint8_t kEnter = 0x0D;
constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kExtended = 0x80;  // added to an extended key's second byte

struct DecoyKey {
  std::uint8_t value;  // the character, or 80h + scan code
  bool extended;
};

constexpr std::uint8_t ExtendedValue(std::uint8_t scanCode) {
  return static_cast<std::uint8_t>(kExtended + scanCode);
}

// Polls direct console input until a byte comes; each poll is one keyboard check.
std::uint8_t WaitForByte(platform::Pc& pc) {
  for (;;) {
    if (const std::optional<std::uint8_t> byte = pc.DirectConsoleInput()) return *byte;
  }
}

DecoyKey ReadKey(platform::Pc& pc) {
  const std::uint8_t first = WaitForByte(pc);
  if (first != 0) return {first, false};
  return {ExtendedValue(WaitForByte(pc)), true};
}

// Straight into text memory, row by row: a carriage return ends a row early, and
// what it leaves unwritten keeps the attribute the mode set gave it.
void WritePage(platform::Pc& pc) {
  const std::string_view page = DecoyPage();
  std::size_t at = 0;
  for (std::size_t row = 0; row < kDecoyPageRows; ++row) {
    for (std::size_t col = 0; col < kDecoyColumns && at < page.size(); ++col) {
      const char ch = page[at++];
      if (ch == kDecoyRowEnd) break;
      const auto cell = static_cast<std::uint16_t>(2 * (row * kDecoyColumns + col));
      pc.PokeVideo(platform::VideoSegment::B800, cell, static_cast<std::uint8_t>(ch));
      pc.PokeVideo(platform::VideoSegment::B800, static_cast<std::uint16_t>(cell + 1),
                   kPageAttribute);
    }
  }
}

// Each club's MaxYards from each lie, as one byte in decimal, written from the last
// digit leftwards through the BIOS.
void WriteNumbers(core::Context& ctx) {
  platform::Pc& pc = ctx.pc;
  for (std::uint8_t club = 0; club < core::kClubCount; ++club) {
    const std::uint8_t row = kDecoyClubRows[club];
    for (std::size_t lie = 0; lie < core::kLieCount; ++lie) {
      const core::ClubReach reach =
          core::ReachOf(ctx.state.SkillLevel, club, static_cast<core::Lie>(lie));
      auto yards = static_cast<std::uint8_t>(reach.MaxYards);
      std::uint8_t col = kDecoyLastDigitColumns[lie];
      pc.SetCursor(row, col);
      for (;;) {
        pc.WriteCharAttr(static_cast<std::uint8_t>('0' + yards % 10), kPageAttribute);
        yards = static_cast<std::uint8_t>(yards / 10);
        if (yards == 0) break;
        pc.SetCursor(row, --col);
      }
    }
  }
}

// What a key does on the page; nothing it does reaches the game.
void ActOn(platform::Pc& pc, DecoyKey key) {
  if (!key.extended) {
    if (key.value == kEnter) {
      pc.CharacterOutput(kEnter);
    } else if (key.value >= kFirstPrintable) {
      pc.CharacterOutput(key.value);
    }
    return;  // other control characters are ignored
  }
  switch (key.value) {
    case ExtendedValue(platform::scan::kDown):
      pc.CharacterOutput(kLineFeed);  // scrolls the page up at the bottom row
      break;
    case ExtendedValue(platform::scan::kLeft):
      pc.CharacterOutput(kBackspace);  // erases nothing, stops at column 0
      break;
    case ExtendedValue(platform::scan::kUp): {
      const platform::CursorPos cursor = pc.GetCursor();
      if (cursor.row > 0) pc.SetCursor(static_cast<std::uint8_t>(cursor.row - 1), cursor.col);
      break;
    }
    case ExtendedValue(platform::scan::kRight): {
      const platform::CursorPos cursor = pc.GetCursor();
      if (cursor.col < kLastColumn) {
        pc.SetCursor(cursor.row, static_cast<std::uint8_t>(cursor.col + 1));
      }
      break;
    }
    default:
      break;  // every other extended key, F1 and F9 among them, is ignored
  }
}

}  // namespace

void ShowDecoyScreen(core::Context& ctx) {
  // The Esc menu holds the one screen-save area; F9 does nothing while it is up.
  if (ctx.state.EscMenuActive == core::kFlagSet) return;
  platform::Pc& pc = ctx.pc;

  display::SaveScreen(ctx);
  pc.SetVideoMode(kMonoTextMode);  // the mode set clears the screen
  WritePage(pc);
  WriteNumbers(ctx);
  pc.SetCursor(kPromptRow, kPromptColumn);
  for (;;) {
    const DecoyKey key = ReadKey(pc);
    if (!key.extended && key.value == kEsc) break;
    ActOn(pc, key);
  }
  display::RestoreGraphicsScreen(ctx);
}

}  // namespace screens
