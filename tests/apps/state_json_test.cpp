// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/state_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/video_memory.h"

namespace apps_state_json_test {

// StateJson puts the game state, the run's notes, the screen's mode, palette and cursor, and a
// turn count into one JSON text. The first test gives many fields telling values and searches the
// text for fragments in a fixed order, then counts the scores and looks for further names; the
// second covers characters that JSON must escape. The text is searched rather than parsed, so
// spacing and commas are part of what is checked.
TEST(StateJson, FieldsUnderTheirNamesInOrder) {
  // make_unique value-initialises the state; the 0 expected after the first score is an entry left
  // unset.
  auto state = std::make_unique<core::GameState>();
  state->HoleNumber = 7;
  state->CurrentPlayer = 2;
  state->MusicFlag = 'y';
  state->SkillLevel = 3;
  state->PlayerCount = 4;
  // The largest 16-bit value, which would come out as -1 if it were printed as signed.
  state->TickCounter = 65535;
  state->CourseFileMissing = 0xFF;
  state->BallPosition = 63999;
  state->StrokeDigits = {'1', '2'};
  state->YardsPerCell = 2;
  state->CurrentReach = {10, 250, 70};
  state->FaceIndex = 20;
  // Some members appear under other names in the text: Direction as ShotDirection, Flight as
  // FlightState, Drop as DropLine.
  state->Direction = {'+', 4, '+', 4};
  state->BlinkState = 0xFF;
  state->PowerDelay = 4865;
  state->ShotSpot = 60960;
  state->Flight.WindTicks = 255;
  state->Flight.RowFraction = 15;
  state->Drop.ColDir = 'l';
  state->Drop.WaterSpot = 1234;
  state->HoleGreenBox = {73, 107, 110, 163};
  state->PictureGreenBox = {40, 159, 60, 259};
  state->HoleCupPosition = 25056;
  state->PuttStart = 32156;
  state->PuttLength = 302;
  state->Travelled = 151;
  state->SlopePause = 6;
  state->FlagBase = 25908;
  state->FlagLane = 4;
  state->FlagStep = 308;
  state->ScoreTable[0] = 4;
  // Index 323 is the last of the 324 scores, so the array's end is checked as well as its start.
  state->ScoreTable[323] = 9;
  core::RunNotes notes;
  // This field comes from the notes, yet its place in the text is among the state's fields,
  // between DropLine and HoleGreenBox.
  notes.GreenFileMissing = 0xFF;
  platform::VideoMemory memory;
  platform::VideoBios screen(memory, platform::Font8x8());
  screen.SetMode(4);
  screen.SelectPalette(0);
  screen.SetCursor(18, 35);

  // The turn count is above 4294967295, so passing it through 32 bits anywhere would change the
  // digits.
  const std::string json = apps::StateJson(*state, notes, screen, 123'456'789'012);
  // The comma or bracket after a number keeps 7 from matching 70. Nested objects given as two
  // fragments are checked at their first and last members only.
  const std::vector<std::string> expected = {
      "\"HoleNumber\": 7,",
      "\"CurrentPlayer\": 2,",
      "\"MusicFlag\": \"y\",",
      "\"SkillLevel\": 3,",
      "\"PlayerCount\": 4,",
      "\"TickCounter\": 65535,",
      "\"CourseFileMissing\": 255,",
      "\"BallPosition\": 63999,",
      "\"StrokeDigits\": \"12\",",
      "\"YardsPerCell\": 2,",
      "\"ShotSpot\": 60960,",
      "\"CurrentReach\": {\"MinYards\": 10, \"MaxYards\": 250, \"RiseYards\": 70},",
      "\"FaceIndex\": 20,",
      "\"ShotDirection\": {\"ColSign\": \"+\", \"ColStep\": 4, \"RowSign\": \"+\", \"RowStep\": "
      "4},",
      "\"BlinkState\": 255,",
      "\"PowerDelay\": 4865,",
      "\"FlightState\": {\"WindTicks\": 255,",
      "\"RowFraction\": 15},",
      "\"DropLine\": {\"ColDir\": \"l\",",
      "\"WaterSpot\": 1234},",
      "\"GreenFileMissing\": 255,",
      "\"HoleGreenBox\": {\"MinRow\": 73, \"MaxRow\": 107, \"MinCol\": 110, \"MaxCol\": 163},",
      "\"PictureGreenBox\": {\"MinRow\": 40, \"MaxRow\": 159, \"MinCol\": 60, \"MaxCol\": "
      "259},",
      "\"HoleCupPosition\": 25056,",
      "\"PuttStart\": 32156,",
      "\"PuttLength\": 302,",
      "\"Travelled\": 151,",
      "\"SlopePause\": 6,",
      "\"FlagBase\": 25908,",
      "\"FlagLane\": 4,",
      "\"FlagStep\": 308,",
      "\"ScoreTable\": [4,0,",
      ",0,9],",
      "\"VideoMode\": 4,",
      "\"Palette\": 0,",
      "\"Cursor\": {\"row\": 18, \"col\": 35},",
      "\"Turns\": 123456789012\n}",
  };
  std::size_t at = 0;
  for (const std::string& part : expected) {
    const std::size_t found = json.find(part, at);
    // This has to stop the test: npos plus the fragment's length would wrap to a small offset, and
    // the search would start over near the beginning.
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << json;
    // Going on after the match enforces the order; other fields may stand between two fragments.
    at = found + part.size();
  }
  // 324 score numbers, and the other fields of the state file.
  const std::size_t open = json.find("\"ScoreTable\": [");
  const std::size_t close = json.find(']', open);
  // Commas stand only between numbers, so 324 scores give 323.
  EXPECT_EQ(std::count(json.begin() + static_cast<std::ptrdiff_t>(open),
                       json.begin() + static_cast<std::ptrdiff_t>(close), ','),
            323);
  for (const char* name : {"Par", "CupPosition", "KeptCupPosition", "WindIndex", "CurrentClub",
                           "FaceIndex", "PaletteMemory", "EscMenuActive", "StrokeNumber"}) {
    // Searched from the start of the text, so only the name's presence counts here, not its place
    // or value.
    EXPECT_NE(json.find(std::string("\"") + name + "\": "), std::string::npos) << name;
  }
}

TEST(StateJson, CharacterFieldsAreEscaped) {
  auto state = std::make_unique<core::GameState>();
  state->MusicFlag = '"';
  state->StrokeDigits = {0x01, '\\'};
  core::RunNotes notes;
  notes.GreenFileMissing = 0xFF;
  platform::VideoMemory memory;
  platform::VideoBios screen(memory, platform::Font8x8());
  const std::string json = apps::StateJson(*state, notes, screen, 0);
  EXPECT_NE(json.find("\"MusicFlag\": \"\\\"\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"StrokeDigits\": \"\\u0001\\\\\""), std::string::npos) << json;
}

}  // namespace apps_state_json_test
