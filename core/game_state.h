// SPDX-License-Identifier: GPL-3.0-or-later
// GameState: the one global record of the game, with every field the subsystems share.
// It holds the game's fields and nothing else; what the port notes of a run for the
// player lives beside it (core/run_notes.h).
#pragma once

#include <array>
#include <cstdint>

#include "core/cell_box.h"
#include "core/hole_map.h"
#include "platform/dos_files.h"

namespace core {

// A direction as the swing sets it: sign characters ('+' or '-') and steps 0-8
// whose sum is 8.
struct ShotDirection {
  std::uint8_t ColSign = '+';
  std::uint16_t ColStep = 0;
  std::uint8_t RowSign = '-';
  std::uint16_t RowStep = 8;
};

// A club's reach from one lie, in yards.
struct ClubReach {
  std::uint16_t MinYards = 0;
  std::uint16_t MaxYards = 0;
  std::uint16_t RiseYards = 0;
};

// The ball in flight, set up afresh at the start of each flight and meaningless
// after it. Distances are counted in sixteenths of a cell from the swing's steps,
// never from the cells crossed: the wind moves the ball without adding distance.
struct FlightState {
  std::uint8_t WindTicks = 0;      // steps in which the wind could act; wraps 255 to 0
  std::uint16_t ColTravel = 0;     // sum of ColStep over the steps, sixteenths of a cell
  std::uint16_t RowTravel = 0;     // sum of RowStep over the steps
  std::uint16_t BallColumn = 0;    // 0-319
  std::uint16_t BallRow = 0;       // 0-199
  std::uint16_t TargetSquare = 0;  // squared distance in cells at which the ball stops
  std::uint16_t TravelSquare = 0;  // squared distance covered, as last recorded
  std::uint16_t ColSpeed = 0;      // sixteenths of a column a step; the wind changes it
  std::uint16_t RowSpeed = 0;      // sixteenths of a row a step
  std::uint8_t ColFraction = 0;    // sixteenths of a column not yet moved
  std::uint8_t RowFraction = 0;    // sixteenths of a row not yet moved
};

// One water drop: the line from the cup through the spot where the ball came down
// in the water, followed on away from the cup.
struct DropLine {
  std::uint8_t ColDir = 'r';    // 'r' or 'l'
  std::uint8_t RowDir = 'd';    // 'd' or 'u'
  std::uint8_t Major = 'v';     // 'v': a row every step; 'h': a column every step
  std::uint16_t ColDelta = 0;   // columns between ball and cup
  std::uint16_t RowDelta = 0;   // rows between ball and cup
  std::uint16_t DropError = 0;  // the line's running error
  std::uint16_t DropRow = 0;    // the point being tried
  std::uint16_t DropColumn = 0;
  MapOffset WaterSpot = 0;  // where the ball came down in the water
};

constexpr std::size_t kScoreTableBytes = 9 * 18 * 2;
constexpr std::size_t kRecordBytes = 128;
// The saved game is read and written as one record of this size; the file holds
// the first 332 bytes of it.
constexpr std::size_t kSaveRecordBytes = 360;
constexpr std::size_t kScreenSaveBytes320 = 16000;
constexpr std::size_t kInfoLineCount = 5;
constexpr std::size_t kInfoLineCharacters = 20;
// The picture under the shot panel: 3,168 bytes in the 320 x 200 build, 6,336 in
// the 640 x 400 one; the buffer holds the larger.
constexpr std::size_t kPanelSaveBytes = 6336;
// The practice flag's figure: a pole of 2 x 20 cells and its pennant.
constexpr std::size_t kPracticeFlagCells = 86;

// The ground the practice flag covers before it has covered any: fairway.
constexpr std::array<std::uint8_t, kPracticeFlagCells> FairwayUnderTheFlag() {
  std::array<std::uint8_t, kPracticeFlagCells> area{};
  area.fill(0x66);
  return area;
}

struct GameState {
  // Options from the title questions.
  std::uint8_t MusicFlag = 'n';  // 'y' or 'n'
  std::uint8_t SkillLevel = 0;   // 1-4
  std::uint8_t PlayerCount = 0;  // 1-9

  // The round.
  std::uint8_t HoleNumber = 0;     // 1-18; 19 once the round is over; 99 in practice
  std::uint8_t CurrentPlayer = 0;  // 1-9; 0 before the round
  std::uint8_t Par = 0;

  // The turn in progress.
  MapOffset BallPosition = 0;
  std::uint8_t StrokeNumber = 0;
  std::array<std::uint8_t, 2> StrokeDigits{' ', '1'};  // tens (blank below 10), units
  std::uint16_t YardsPerCell = 0;
  std::uint8_t BallLostFlag = 0;
  MapOffset ShotSpot = 0;  // where the stroke in play was played from
  // (player-1)*36 + (hole-1)*2: par, strokes
  std::array<std::uint8_t, kScoreTableBytes> ScoreTable{};

  std::uint16_t TickCounter = 0;   // advanced by the key waits: the game's only source of chance
  std::uint8_t EscMenuActive = 0;  // 0xFF while the escape menu is up

  // The saved game: its file, found at start-up and written by the escape menu.
  platform::Fcb SaveFile = platform::Fcb::Named("SAVEGOLF.DAT");

  // Course files. The hole file's two digits live in its file control block's name.
  std::uint8_t CourseFileMissing = 0;  // 0xFF when the last hole load found no file
  platform::Fcb HoleFile = platform::Fcb::Named("HOLE00.DAT");
  std::uint16_t RecordIndex = 0;    // next byte of RecordBuffer that NextFileByte returns
  std::uint32_t FileBytesLeft = 0;  // bytes of the open course file not yet returned

  // Pin and wind.
  MapOffset CupPosition = 0;
  MapOffset KeptCupPosition = 0;
  std::uint8_t WindIndex = 0;  // 0 calm, 1 left, 2 right, 3 down, 4 up

  // The green. Its file's two digits are copied from the hole file's at each load.
  platform::Fcb GreenFile = platform::Fcb::Named("GREEN00.DAT");
  CellBox HoleGreenBox{};         // the green's cells on the hole map (67h)
  CellBox PictureGreenBox{};      // the putting surface on the green picture
  MapOffset HoleCupPosition = 0;  // the cup on the hole map while putting

  // The putt in progress. Speeds and places inside a cell are in 64ths of a cell.
  MapOffset PuttStart = 0;       // where the putt began: the ball goes back there after a penalty
  std::uint16_t PuttLength = 0;  // how far it rolls on flat green, in cells
  std::uint16_t Travelled = 0;   // cells rolled so far along the aimed line
  std::uint16_t SumCol = 0;      // ColStep added up once a pass
  std::uint16_t SumRow = 0;      // RowStep added up once a pass
  std::uint16_t VelCol = 0;      // speed along the columns, a pass; low 8 bits step
  std::uint16_t VelRow = 0;      // speed along the rows, a pass; low 8 bits step
  std::uint8_t FracCol = 0;      // place inside the cell, modulo 256
  std::uint8_t FracRow = 0;
  std::uint16_t RollRow = 0;  // the ball's row and column
  std::uint16_t RollCol = 0;
  std::uint8_t SlopePause = 0;  // cell moves still to make before a slope pushes again

  // Club and swing.
  std::uint8_t CurrentClub = 0;  // 0 Driver .. 13 Putter
  ClubReach CurrentReach{};
  std::uint8_t FaceIndex = 0;
  ShotDirection Direction{};
  std::uint8_t BlinkState = 0;   // 0xFF while the power bar shows the ball, 0 while hidden
  std::uint16_t PowerDelay = 0;  // turns of the pause of one power-bar step

  // Flight and water.
  FlightState Flight{};
  DropLine Drop{};

  // The practice flag crawling over the range, kept between its steps.
  MapOffset FlagBase = 0;      // the figure's reference cell, its top-left corner
  std::uint16_t FlagLane = 0;  // 0-4: the band of 20 rows it crosses
  std::uint16_t FlagStep = 0;  // 0-308: steps taken in the lane
  // For each cell of the figure, the map byte the cell covers. Set once at start-up
  // and never reset, so a later practice begins by putting down what the flag
  // covered when the last one ended.
  std::array<std::uint8_t, kPracticeFlagCells> FlagSaveArea = FairwayUnderTheFlag();

  // Display.
  std::uint8_t PaletteMemory = 0;   // palette to select again after a text-mode screen
  std::uint16_t SavedCursor = 0;    // row in the high byte, column in the low byte
  std::uint8_t SavedVideoMode = 0;  // the 640 x 400 build's screen save
  // The 320 x 200 build's information box picture (80 x 50 pixels, 20 bytes a row),
  // changed in place as digits are stamped into it; filled from its drawing at
  // start-up.
  std::array<std::uint8_t, 1000> InfoBoxPicture{};
  // The 640 x 400 build's information box: five text lines of 20 characters for
  // screen rows 20-24, the fields written into them in place; set at start-up.
  std::array<std::array<std::uint8_t, kInfoLineCharacters>, kInfoLineCount> InfoLines{};

  // Buffers. Nothing is allocated while the game runs.
  MapBuffer Map{};  // HoleMap and HoleTrailer (the green picture while putting)
  std::array<std::uint8_t, kRecordBytes> RecordBuffer{};
  std::array<std::uint8_t, kSaveRecordBytes> SaveRecord{};
  std::array<std::uint8_t, kScreenSaveBytes320> ScreenSave{};
  std::array<std::uint8_t, kPanelSaveBytes> PanelSave{};
};

}  // namespace core
