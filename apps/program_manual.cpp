// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/program_manual.h"

#include "apps/data_dirs.h"
#include "apps/options.h"
#include "host/window/host_key_help.h"
#include "host/window/window_title.h"

namespace apps {

namespace {

using host::kProductName;

// Only the word lists live here: nothing ties them to the code that reads the keys, so a key
// changed in the game has to be changed here by hand as well.
manual::Section GameKeys() {
  manual::Section section;
  section.title = "Keys";
  section.paragraphs = {"The game's own keys, and where each does what:"};
  // Each item is three strings: the name on the left, a second one that is empty in every item of
  // this file, and the explanation.
  section.items = {
      {"y, n, 1-9", "",
       "at the title's questions: the answers (music y or n; skill 1-4; "
       "practice y or n; players 1-9)"},
      {"arrow keys", "", "on the shot panel: move from club to club"},
      {"Space, Enter", "", "on the shot panel: take the club"},
      {"any key", "",
       "in the swing: stops the turning club face, then the power line; on the scorecard "
       "and the help page: goes on"},
      {"C", "", "in the swing, before the club face is stopped: back to the shot panel"},
      {"F1", "", "at any key wait in play: the help page"},
      {"F9", "",
       "at any key wait in play: hides the game behind a spreadsheet, where Esc "
       "brings it back"},
      {"Esc", "", "in play: the escape menu (save, kill or resume); at a title question: quit"},
  };
  return section;
}

// The paragraph is fixed text, but the keys come from host::HostKeysHelp(), so a key added to that
// table shows up here in the table's order with no change to this function.
manual::Section WindowKeys() {
  manual::Section section;
  section.title = "Keys of the window";
  section.paragraphs = {
      "These keys belong to the window, not to the game: none of them reaches the game, takes "
      "a keyboard check or is recorded, so a session replays the same with or without them. "
      "While the window is hidden or another window has the keyboard, the game stands still "
      "and the title says so (unless --no-pause-in-background is given); its clock stands "
      "still too, so nothing in the game changes."};
  for (const host::HostKeyHelp& key : host::HostKeysHelp()) {
    section.items.push_back({key.keys, "", key.does});
  }
  return section;
}

// Two paragraphs' worth of rules in one, with no items. By these rules the line "3 y" makes three
// keyboard checks find nothing and the fourth find y. The limit and the key names are typed in,
// not taken from the code that reads key files, so the two must be kept in step.
manual::Section KeyFiles() {
  manual::Section section;
  section.title = "Key files";
  section.paragraphs = {
      "One key per line, \"N KEY\": N keyboard checks find no key, then KEY is ready at the "
      "next. KEY is a character, space, enter, esc, backspace, up, down, left, right, f1-f10, "
      "home, end, pgup, pgdn, ins, del, 0xNN for one raw DOS byte or ext:0xNN for an extended "
      "key; '#' starts a comment. N is at most 10000000; \"N wait\" lets N checks pass without "
      "a key, and a last line \"N close\" ends the session where a recorded window was closed. "
      "A recording (--record) replays (--input) to the same end, headless or in a window."};
  return section;
}

// The program's name is put into the paths, so each program shows its own folders: with "golf320"
// the settings are at ~/.config/golf320/settings.ini. The shared course folders use
// kSharedDataName instead and read the same for both.
manual::Section Files(const std::string& program) {
  manual::Section section;
  section.title = "Files";
  // Set to false here, in EnvironmentSection and for "See also"; the other sections built in this
  // file keep the default.
  section.inHelp = false;
  section.items = {
      {"HOLE01.DAT ... HOLE18.DAT, GREEN01.DAT ... GREEN18.DAT", "",
       "the course: taken from --dir, else from the current directory when it holds "
       "HOLE01.DAT, else the course that comes with the game: course/ beside the program (in "
       "the build tree), or share/" +
           program + "/course or share/" + kSharedDataName +
           "/course beside the program's bin folder (/usr/share/" + kSharedDataName +
           "/course for the package)"},
      {"$XDG_DATA_HOME/" + program + "/", "",
       "the saved game SAVEGOLF.DAT and the top-ten tables topten1.dat-topten4.dat "
       "(~/.local/share/" +
           program +
           " when XDG_DATA_HOME is unset or not absolute); with --dir, that directory. Made on "
           "first use, with the course's top-ten tables copied in"},
      {"$XDG_CONFIG_HOME/" + program + "/settings.ini", "",
       "the settings (above); ~/.config/" + program + "/settings.ini without XDG_CONFIG_HOME"},
      {"the pictures folder", "",
       "where Print Screen writes: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR of "
       "user-dirs.dirs, else ~/Pictures, else the data folder; named " +
           program + "-YYYY-MM-DD-hh-mm-ss.png, never over a file"},
  };
  return section;
}

// The text sends the reader to "Files" by its title, so a new title there needs a change here too.
manual::Section EnvironmentSection() {
  manual::Section section;
  section.title = "Environment";
  section.inHelp = false;
  section.items = {
      {"XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_PICTURES_DIR, HOME", "",
       "where the data folder, the settings file and the pictures go (see Files); a relative "
       "path is ignored"},
      {"SDL_VIDEODRIVER", "",
       "the window's video driver; only when it names one that shows nothing (offscreen, "
       "dummy) is such a driver taken"},
  };
  return section;
}

// Code 2 tells a script that nothing was played. Code 1 does not settle that: it covers a full
// game whose output could not be written as well as a window that never opened.
manual::Section ExitStatus() {
  manual::Section section;
  section.title = "Exit status";
  section.items = {
      {"0", "",
       "the game ended: the round over, Esc at a question, the window closed, the keys "
       "used up"},
      {"1", "",
       "an output could not be written (the game ran to its end first), no window "
       "could be opened, or no course or data folder was found"},
      {"2", "",
       "bad input, and nothing ran: an unknown option or a bad value, a key file that "
       "cannot be read or has a malformed line, a --dir that is not a directory"},
  };
  return section;
}

}  // namespace

std::string ScreenOfMode(int graphicsMode) {
  switch (graphicsMode) {
    case 4:
      return "320 x 200";
    case 9:
      return "640 x 400";
    // ProgramManual takes an empty string as "say nothing of the screen", so a mode without a line
    // here still gives whole sentences.
    default:
      return {};
  }
}

// Builds the whole page anew at each call, from the description and the section functions above.
// With the screen "320 x 200" the summary ends "on its 320 x 200 screen"; with an empty one it
// stops after "PC".
manual::Page ProgramManual(const ProgramDescription& description) {
  const std::string& program = description.program;
  manual::Page page;
  page.name = program;
  // Section 6 of the manual is the one for games. The number is also typed into "See also" below
  // and into the first line WithSettings gives a new settings file.
  page.section = 6;
  page.source = std::string(kProductName) + ' ' + description.version;
  page.manual = "Games";
  page.summary =
      std::string(kProductName) + ", the golf game of the 1980s PC" +
      (description.screen.empty() ? std::string() : " on its " + description.screen + " screen");
  page.synopsis = {program + " [options]"};
  // The optional words about the screen bring their own leading blank, and the text after them
  // starts with one too, so the sentence has single blanks whether they are there or not.
  page.description = {
      std::string(kProductName) +
          " is a golf game for the IBM PC of the 1980s, brought to "
          "today's machines as it was: eighteen holes of the South Course at Merlow for one to "
          "nine players, four skill levels, the four-colour picture in its true 4:3 shape and the "
          "PC speaker's tunes. " +
          program + " plays it" +
          (description.screen.empty() ? std::string()
                                      : " on the " + description.screen + " screen") +
          " in a window paced to the original PC's "
          "speed, or headless, as fast as it can, for tests and recordings.",
      "At the title screen the game asks four questions: music (y or n), skill (1 the pro "
      "level, 4 the easiest), practice (y or n) and the number of players (1-9)."};
  // The order here is the order on the page, and the text depends on it: Files speaks of "the
  // settings (above)", so SettingsSection has to come before it.
  page.sections = {OptionsSection(description.windowWidth, description.windowHeight),
                   GameKeys(),
                   WindowKeys(),
                   SettingsSection(program),
                   KeyFiles(),
                   Files(program),
                   EnvironmentSection(),
                   ExitStatus()};
  // The same words go on both programs' pages, so each page also names itself. Added after the
  // list above, this stays the last section.
  manual::Section seeAlso;
  seeAlso.title = "See also";
  seeAlso.inHelp = false;
  seeAlso.paragraphs = {
      "golf320(6) and golf640(6), the game on the 320 x 200 and the 640 x 400 screen; "
      "golfcourse(1), the course tool, which builds, draws and checks courses."};
  page.sections.push_back(seeAlso);
  return page;
}

// Goes through the same Page as the manual, so a change to a section's text reaches both from one
// place.
std::string HelpText(const ProgramDescription& description) {
  return manual::HelpText(ProgramManual(description));
}

}  // namespace apps
