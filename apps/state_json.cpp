// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/state_json.h"

#include <cstdio>
#include <span>
#include <vector>

namespace apps {

namespace {

// A JSON object written field by field, in the order given.
class JsonObject {
 public:
  // The value is turned into unsigned long on the way in, so a negative one would come out as a
  // large positive number.
  void Number(const char* name, unsigned long value) { Field(name, std::to_string(value)); }
  // A byte that the game holds as a character ("y", "n").
  void Character(const char* name, std::uint8_t ch) {
    Text(name, std::string(1, static_cast<char>(ch)));
  }
  void Text(const char* name, const std::string& text) { Field(name, Quoted(text)); }
  // The values 4 and 5 give [4,5], without a blank, and an empty span gives [].
  void Numbers(const char* name, std::span<const std::uint8_t> values) {
    std::string list = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) list += ',';
      list += std::to_string(values[i]);
    }
    Field(name, list + "]");
  }
  // Takes the inner object's text at once; fields added to `inner` afterwards would not appear, so
  // it has to be filled first.
  void Object(const char* name, const JsonObject& inner) { Field(name, inner.Inline()); }

  // Puts each field on its own line and ends with a newline. Inner objects are already single-line
  // text, so one changed value changes one line when two sessions are compared.
  std::string Lines() const {
    std::string out = "{\n";
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      out += "  " + fields_[i] + (i + 1 < fields_.size() ? ",\n" : "\n");
    }
    return out + "}\n";
  }
  std::string Inline() const {
    std::string out = "{";
    for (std::size_t i = 0; i < fields_.size(); ++i) out += (i > 0 ? ", " : "") + fields_[i];
    return out + "}";
  }

 private:
  static std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
      // Where char is signed, the byte 0xE9 would reach snprintf as a negative number and print as
      // ffffffe9, cut off by the small buffer.
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else if (byte < 0x20 || byte >= 0x7F) {
        // An escape takes six characters and the closing zero, so eight bytes are enough.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
        out += escaped;
      } else {
        out += c;
      }
    }
    return out + "\"";
  }
  // `value` must already be finished JSON, since only the name is quoted here. Names are not
  // checked for repeats.
  void Field(const char* name, const std::string& value) {
    fields_.push_back(Quoted(name) + ": " + value);
  }

  // Whole "name": value texts without commas; Lines and Inline put those in, so the last field
  // gets none.
  std::vector<std::string> fields_;
};

JsonObject Box(const core::CellBox& box) {
  JsonObject json;
  json.Number("MinRow", box.minRow);
  json.Number("MaxRow", box.maxRow);
  json.Number("MinCol", box.minCol);
  json.Number("MaxCol", box.maxCol);
  return json;
}

}  // namespace

// The one list of what the state file holds; a new GameState field goes here.
std::string StateJson(const core::GameState& state, const core::RunNotes& notes,
                      const platform::VideoBios& screen, platform::Turns turns) {
  // The order of the calls below is the order in the output, so moving one changes the text for an
  // unchanged state.
  JsonObject json;
  json.Number("HoleNumber", state.HoleNumber);
  json.Number("CurrentPlayer", state.CurrentPlayer);
  json.Character("MusicFlag", state.MusicFlag);
  json.Number("SkillLevel", state.SkillLevel);
  json.Number("PlayerCount", state.PlayerCount);
  json.Number("Par", state.Par);
  json.Number("TickCounter", state.TickCounter);
  json.Number("CourseFileMissing", state.CourseFileMissing);
  json.Number("CourseFileShort", notes.CourseFileShort);
  json.Number("BallPosition", state.BallPosition);
  json.Number("StrokeNumber", state.StrokeNumber);
  // Copies the full range, not up to a first zero, so the text has the same number of game
  // characters at each call.
  json.Text("StrokeDigits", std::string(state.StrokeDigits.begin(), state.StrokeDigits.end()));
  json.Number("YardsPerCell", state.YardsPerCell);
  json.Number("BallLostFlag", state.BallLostFlag);
  json.Number("ShotSpot", state.ShotSpot);
  json.Number("CupPosition", state.CupPosition);
  json.Number("KeptCupPosition", state.KeptCupPosition);
  json.Number("WindIndex", state.WindIndex);
  json.Number("CurrentClub", state.CurrentClub);
  JsonObject reach;
  reach.Number("MinYards", state.CurrentReach.MinYards);
  reach.Number("MaxYards", state.CurrentReach.MaxYards);
  reach.Number("RiseYards", state.CurrentReach.RiseYards);
  json.Object("CurrentReach", reach);
  json.Number("FaceIndex", state.FaceIndex);
  JsonObject direction;
  direction.Character("ColSign", state.Direction.ColSign);
  direction.Number("ColStep", state.Direction.ColStep);
  direction.Character("RowSign", state.Direction.RowSign);
  direction.Number("RowStep", state.Direction.RowStep);
  // Written under a name other than the field's: Direction appears as "ShotDirection", and below
  // Flight as "FlightState" and Drop as "DropLine". Whoever reads the JSON has to look for these
  // names.
  json.Object("ShotDirection", direction);
  json.Number("BlinkState", state.BlinkState);
  json.Number("PowerDelay", state.PowerDelay);
  // A short name for the reads below; the values are still taken from `state`, not from a copy.
  const core::FlightState& f = state.Flight;
  JsonObject flight;
  flight.Number("WindTicks", f.WindTicks);
  flight.Number("ColTravel", f.ColTravel);
  flight.Number("RowTravel", f.RowTravel);
  flight.Number("BallColumn", f.BallColumn);
  flight.Number("BallRow", f.BallRow);
  flight.Number("TargetSquare", f.TargetSquare);
  flight.Number("TravelSquare", f.TravelSquare);
  flight.Number("ColSpeed", f.ColSpeed);
  flight.Number("RowSpeed", f.RowSpeed);
  flight.Number("ColFraction", f.ColFraction);
  flight.Number("RowFraction", f.RowFraction);
  json.Object("FlightState", flight);
  const core::DropLine& d = state.Drop;
  JsonObject drop;
  drop.Character("ColDir", d.ColDir);
  drop.Character("RowDir", d.RowDir);
  drop.Character("Major", d.Major);
  drop.Number("ColDelta", d.ColDelta);
  drop.Number("RowDelta", d.RowDelta);
  drop.Number("DropError", d.DropError);
  drop.Number("DropRow", d.DropRow);
  drop.Number("DropColumn", d.DropColumn);
  drop.Number("WaterSpot", d.WaterSpot);
  json.Object("DropLine", drop);
  json.Number("GreenFileMissing", notes.GreenFileMissing);
  // Both boxes go through Box, so their inner names are alike and the outer name alone tells them
  // apart.
  json.Object("HoleGreenBox", Box(state.HoleGreenBox));
  json.Object("PictureGreenBox", Box(state.PictureGreenBox));
  json.Number("HoleCupPosition", state.HoleCupPosition);
  json.Number("PuttStart", state.PuttStart);
  json.Number("PuttLength", state.PuttLength);
  json.Number("Travelled", state.Travelled);
  json.Number("SlopePause", state.SlopePause);
  json.Number("FlagBase", state.FlagBase);
  json.Number("FlagLane", state.FlagLane);
  json.Number("FlagStep", state.FlagStep);
  json.Number("PaletteMemory", state.PaletteMemory);
  json.Number("EscMenuActive", state.EscMenuActive);
  json.Numbers("ScoreTable", state.ScoreTable);

  // From here on the values come from the screen and the clock passed in, not from GameState, so
  // the caller must hand over those of the same session and moment.
  json.Number("VideoMode", screen.GetMode());
  json.Number("Palette", screen.Palette());
  JsonObject cursor;
  cursor.Number("row", screen.GetCursor().row);
  cursor.Number("col", screen.GetCursor().col);
  json.Object("Cursor", cursor);
  json.Number("Turns", turns);
  return json.Lines();
}

}  // namespace apps
