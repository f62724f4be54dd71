// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/top_ten.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/flag_byte.h"
#include "display/display.h"

#include "core/forbidden_host_calls.h"

namespace scoring {
namespace {

// Text cells of the 40 x 25 grid.
constexpr std::uint8_t kTitleRow = 0;
constexpr std::uint8_t kTableRow = 2;
constexpr std::uint8_t kNameRow = 19;
constexpr std::uint8_t kPromptRow = 23;
constexpr std::uint8_t kPromptColumn = 7;
constexpr std::uint8_t kLastRow = 24;
constexpr std::uint8_t kLastColumn = 39;

constexpr std::string_view kNamePrompt = "Enter your name: ";
constexpr std::string_view kClosingPrompt = "Touch any key to continue";
constexpr std::string_view kTitle = "Top Ten Scores for Skill Level ";

// "topten" + the skill digit + ".dat", in lower case as the game writes it.
constexpr std::size_t kSkillDigitPlace = 6;
// DOS line input: the capacity byte, the count typed, 19 characters and the Enter.
constexpr std::uint8_t kLineCapacity = 20;
using LineBuffer = std::array<std::uint8_t, 2 + kLineCapacity>;

platform::Fcb TableFile(std::uint8_t skillLevel) {
  platform::Fcb fcb = platform::Fcb::Named("topten0.dat");
  fcb.name[kSkillDigitPlace] = static_cast<char>('0' + skillLevel);
  return fcb;
}

// Waits for one key through direct console input; the hot keys are not served
// here. An extended key is taken whole, its scan code with it.
void WaitForConsoleKey(platform::Pc& pc) {
  std::optional<std::uint8_t> byte;
  while (!(byte = pc.DirectConsoleInput())) {
  }
  if (*byte != 0) return;
  while (!pc.DirectConsoleInput()) {
  }
}

void ShowTable(core::Context& ctx, const TopTenRecord& table) {
  ctx.pc.ScrollUp(0, 0, 0, kLastRow, kLastColumn, 0);
  std::array<std::uint8_t, kTitle.size() + 1> title{};
  std::copy(kTitle.begin(), kTitle.end(), title.begin());
  title.back() = static_cast<std::uint8_t>('0' + ctx.state.SkillLevel);
  display::PrintAt(ctx, title, kTitleRow, 0);
  // One text of 250 characters: the three bytes after each score (a line break in
  // the tables the course ships) lay the list out as the teletype acts on them.
  display::PrintAt(ctx, std::span(table).first(kTopTenEntriesBytes), kTableRow, 0);
}

}  // namespace

void ShowTopTen(core::Context& ctx, const TopTenScore& total) {
  platform::Pc& pc = ctx.pc;
  core::GameState& state = ctx.state;
  platform::Fcb fcb = TableFile(state.SkillLevel);
  // The table lives in its file; it is held here only for the call.
  TopTenRecord table{};
  bool written = false;
  bool writeFailed = false;

  if (pc.Open(fcb)) {
    pc.SetTransferArea(table);
    fcb.currentRecord = 0;
    fcb.recordSize = kTopTenRecordBytes;
    // A file shorter than one whole record is not a table.
    if (pc.SequentialRead(fcb) == platform::ReadResult::Complete) {
      display::PrintAt(ctx, kNamePrompt, kNameRow, 0);
      LineBuffer line{};
      line[0] = kLineCapacity;
      pc.BufferedLineInput(line);
      const std::size_t typed = line[1];
      const std::span<const std::uint8_t> name = std::span(line).subspan(2, typed);

      if (typed != 0 && name[0] != ' ') {
        if (QualifiesForTopTen(table, total)) {
          InsertTopTenEntry(table, TopTenInsertionPlace(table, total), name, total);
          fcb.currentRecord = 0;
          written = true;
          writeFailed = !pc.SequentialWrite(fcb);
        } else {
          display::PrintAt(ctx, kClosingPrompt, kPromptRow, kPromptColumn);
          WaitForConsoleKey(pc);
        }
      }
      ShowTable(ctx, table);
    }
  }

  // Closed in every case, as DOS was asked to close a block it never opened too.
  // The close is what puts a changed table on the disk.
  const bool closed = pc.Close(fcb);
  if (written && (writeFailed || !closed)) {
    ctx.notes.TopTenNotWritten = core::kFlagSet;
    ctx.notes.UnwrittenTopTen = fcb;
  }
  display::PrintAt(ctx, kClosingPrompt, kPromptRow, kPromptColumn);
}

}  // namespace scoring
