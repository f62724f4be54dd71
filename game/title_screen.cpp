// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/title_screen.h"

#include <cstdint>

#include "core/hole_file_digits.h"
#include "course/hole_loader.h"
#include "display/display.h"
#include "game/practice.h"
#include "input/key_input.h"
#include "input/quit_path.h"

#include "core/forbidden_host_calls.h"

namespace game {

namespace {

struct TitleLine {
  std::uint8_t row;
  std::uint8_t column;  // in the 40-column grid; the build adds its offset
  std::string_view text;
};

constexpr TitleLine kTitleLines[] = {
    {10, 15, "MERLOW, KESH"},
    {12, 15, "South Course"},
    {14, 15, "Site of 1969"},
    {16, 13, "ZTA Championship"},
    {22, 10, "F1 = Help    Esc = Exit"},
    {24, 9, kTitleNotice},
};

// Every question stands at the same place, and each prompt is 28 characters so
// that it fully covers the one before.
constexpr std::uint8_t kQuestionRow = 18;
constexpr std::uint8_t kQuestionColumn = 7;
constexpr std::string_view kMusicPrompt = "Do you want music included? ";
constexpr std::string_view kSkillPrompt = "Skill? (1 to 4; 1 is pro)   ";
constexpr std::string_view kPracticePrompt = " Do you need some practice? ";
constexpr std::string_view kPlayersPrompt = "Number of Players? (1 to 9) ";

static_assert(kMusicPrompt.size() == 28 && kSkillPrompt.size() == 28 &&
              kPracticePrompt.size() == 28 && kPlayersPrompt.size() == 28);
static_assert(9 + kTitleNotice.size() < 40, "the notice must not reach the last cell of row 24");

// Prints the question and reads its answer; Esc quits the game at once.
std::uint8_t Ask(core::Context& ctx, std::string_view prompt) {
  display::PrintAt(ctx, prompt, kQuestionRow,
                   static_cast<std::uint8_t>(kQuestionColumn + ctx.build.titleColumnOffset));
  const std::uint8_t key = input::GetKey(ctx);
  if (key == input::keys::kEsc) input::TakeQuitPath();
  return key;
}

// Asks until the answer is a digit from '1' to `highest`; returns its value.
std::uint8_t AskDigit(core::Context& ctx, std::string_view prompt, char highest) {
  for (;;) {
    const std::uint8_t key = Ask(ctx, prompt);
    if (key >= '1' && key <= highest) return static_cast<std::uint8_t>(key - '0');
  }
}

bool IsYes(std::uint8_t key) { return key == 'y' || key == 'Y'; }

}  // namespace

void ShowTitle(core::Context& ctx) {
  core::GameState& state = ctx.state;
  // After practice the title comes back from its picture, with every question.
  for (;;) {
    display::SetUpGraphicsScreen(ctx, 1);

    // A missing title picture is not reported: the buffer is drawn as it stands.
    core::SetHoleFileDigits(state, '0', '0');
    course::LoadHoleFile(ctx);
    display::RenderHole(ctx);

    for (const TitleLine& line : kTitleLines) {
      display::PrintAt(ctx, line.text, line.row,
                       static_cast<std::uint8_t>(line.column + ctx.build.titleColumnOffset));
    }

    state.MusicFlag = IsYes(Ask(ctx, kMusicPrompt)) ? 'y' : 'n';
    state.SkillLevel = AskDigit(ctx, kSkillPrompt, '4');
    if (!IsYes(Ask(ctx, kPracticePrompt))) break;
    // Practice records the play palette (0), for a help page to return to, and runs
    // on it.
    Practice(ctx);
  }
  state.PlayerCount = AskDigit(ctx, kPlayersPrompt, '9');

  state.CurrentPlayer = 1;
  state.HoleNumber = 1;
  core::SetHoleFileDigits(state, '0', '1');
}

}  // namespace game
