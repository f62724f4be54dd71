// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke count's digits and the passing of the turn.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "core/stroke_digits.h"
#include "core/turn_advance.h"

namespace game_turn_rules_test {

// Checks two rules that work on a bare GameState, without screen, keys or files:
// AdvanceStrokeDigits steps the two displayed stroke characters, and AdvanceTurn moves play to the
// next player or hole. Both keep numbers as text, so the helpers here turn those characters into
// strings to compare.
std::string Digits(const core::GameState& state) {
  return {static_cast<char>(state.StrokeDigits[0]), static_cast<char>(state.StrokeDigits[1])};
}

// The two digits follow the four letters of "HOLE" in the file name.
std::string HoleDigits(const core::GameState& state) {
  return {state.HoleFile.name[4], state.HoleFile.name[5]};
}

// Counting up from stroke 1, the digits always read the stroke in decimal with a
// blank tens below ten (" 9" then "10"), and hold at "99" beyond.
TEST(AdvanceStrokeDigits, ReadsTheStrokeNumberAndHoldsAt99) {
  core::GameState state;
  // The count starts from these characters, with a blank and not '0' in the tens; the test sets no
  // other stroke field.
  state.StrokeDigits = {' ', '1'};
  for (int stroke = 2; stroke <= 120; ++stroke) {
    core::AdvanceStrokeDigits(state);
    const int shown = stroke > 99 ? 99 : stroke;
    std::string expected = std::to_string(shown);
    if (expected.size() == 1) expected = " " + expected;
    // ASSERT stops at the first wrong step, since each later value builds on it.
    ASSERT_EQ(Digits(state), expected) << "stroke " << stroke;
  }
}

struct TurnCase {
  int players, player, hole;
  const char* digits;
  int nextPlayer, nextHole;
  const char* nextDigits;
};

class AdvanceTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(AdvanceTurn, GoesToTheNextPlayerOrHole) {
  const TurnCase& c = GetParam();
  core::GameState state;
  state.PlayerCount = static_cast<std::uint8_t>(c.players);
  state.CurrentPlayer = static_cast<std::uint8_t>(c.player);
  state.HoleNumber = static_cast<std::uint8_t>(c.hole);
  // The name must match HoleNumber at the start, because the turn moves both.
  state.HoleFile = platform::Fcb::Named(std::string("HOLE") + c.digits + ".DAT");
  core::AdvanceTurn(state);
  EXPECT_EQ(state.CurrentPlayer, c.nextPlayer);
  EXPECT_EQ(state.HoleNumber, c.nextHole);
  EXPECT_EQ(HoleDigits(state), c.nextDigits);
  EXPECT_EQ(state.HoleFile.DottedName(), std::string("HOLE") + c.nextDigits + ".DAT");
}

// Player 1 of 2 on hole 4 passes to player 2 on the same hole; player 2 passes to player 1 on hole
// 5. From "09" the units carry into "10". After the last player on 18 the hole becomes 19, with no
// wrap or stop.
INSTANTIATE_TEST_SUITE_P(
    Turns, AdvanceTurn,
    ::testing::Values(TurnCase{2, 1, 4, "04", 2, 4, "04"}, TurnCase{2, 2, 4, "04", 1, 5, "05"},
                      TurnCase{3, 3, 9, "09", 1, 10, "10"}, TurnCase{1, 1, 9, "09", 1, 10, "10"},
                      TurnCase{1, 1, 12, "12", 1, 13, "13"}, TurnCase{9, 8, 18, "18", 9, 18, "18"},
                      TurnCase{9, 9, 18, "18", 1, 19, "19"}),
    [](const auto& test) {
      // Test names must be unique, so two cases may not share players, player and hole.
      return "Player" + std::to_string(test.param.player) + "Of" +
             std::to_string(test.param.players) + "OnHole" + std::to_string(test.param.hole);
    });

}  // namespace game_turn_rules_test
