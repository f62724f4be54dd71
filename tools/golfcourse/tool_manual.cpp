// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/tool_manual.h"

#include "tools/golfcourse/terrain_palette.h"

namespace golfcourse {

// Fills in one page description that holds the tool's name, synopsis, commands, options, exit
// statuses and colour list. Nothing is printed here: the sections are built as locals, gathered
// into the page at the end and returned to the caller. The text is fixed except for the version,
// which goes into the source line, and the palette listing, which is generated from the colour
// table.
manual::Page ToolManual(const std::string& version) {
  manual::Page page;
  page.name = "golfcourse";
  page.section = 1;
  page.source = "Merlow golf " + version;
  page.manual = "User Commands";
  page.summary = "build, draw, import and check the courses of Merlow golf";
  // The commas matter here: each literal is a usage line of its own. The argument forms of build,
  // render, import and check appear again in the Commands items, so a changed option has to be
  // edited in both places.
  page.synopsis = {
      "golfcourse build SRC OUT",
      "golfcourse render FILE OUT.png [--terrain] [--pin N] [--trailer SIDEFILE]",
      "golfcourse import IN.png OUT.DAT [--trailer SIDEFILE | trailer options]",
      "golfcourse check DIR",
      "golfcourse --help | --version | --manual",
  };
  // These literals have no commas between them, so the compiler joins them into a single
  // paragraph. Each piece but the last therefore ends in a space; without it two words would run
  // together.
  page.description = {
      "golfcourse makes the files the game reads (HOLEnn.DAT, GREENnn.DAT, topten1-4.dat) "
      "from a course source of plain text files, draws course files as the game draws them, "
      "turns painted pictures into course files, and checks a course for everything the game "
      "relies on. The course source's format is described in docs/course-format.md of the "
      "game's source."};

  manual::Section commands;
  commands.title = "Commands";
  // Each item gives a name, its arguments and its text, and the text is again one string joined
  // from several literals. A stray comma inside it would split the text into an extra initializer.
  commands.items = {
      {"build", "SRC OUT",
       "builds a course folder OUT (HOLE00-18.DAT, HOLE99.DAT, GREEN01-18.DAT, topten1-4.dat) "
       "from the course source folder SRC."},
      {"render", "FILE OUT.png [--terrain] [--pin N] [--trailer SIDEFILE]",
       "draws a hole or green file as golf320 draws it (the title HOLE00.DAT in the title "
       "screen's colours). --pin N (1-4) plants that cup candidate's flag first, or marks its "
       "cup on a green picture. --terrain draws the false-colour view below instead; --trailer "
       "also writes a hole file's trailer to SIDEFILE for import."},
      {"import", "IN.png OUT.DAT [--trailer SIDEFILE | trailer options]",
       "makes a hole or green file from a 320 x 200 picture in the false-colour palette. A "
       "GREENnn.DAT is the picture alone; a hole file needs its trailer, from SIDEFILE (lines "
       "as in a hole source) or from all of --hole N --par P --yards Y --handicap H --tee "
       "COL,ROW --cup COL,ROW (four times)."},
      {"check", "DIR",
       "checks a course folder; prints each problem with its file and map position. It also "
       "plays every hole with the game's own flight, in the calm, at skill level 1: from the "
       "tee it tries every club, face direction and every 8th power-bar position, keeps the 16 "
       "resting places nearest the cup (none lost, in the water or out of bounds) and plays on "
       "from them, and prints the fewest strokes that reach the green (\"HOLE07.DAT: green in 2 "
       "(par 4)\"). A green it cannot reach in par - 2 strokes is a problem."},
  };

  manual::Section options;
  options.title = "Options";
  // The middle string is empty because these options take no argument. The long and short
  // spellings of help share one item.
  options.items = {
      {"--help, -h", "", "show a summary of the commands and options"},
      {"--version", "", "show the version"},
      {"--manual", "", "write the manual page (roff) to standard output"},
  };

  manual::Section status;
  status.title = "Exit status";
  // Status 1 is kept for a check that ran and found problems, so a script can tell a faulty course
  // from status 2, where the input itself was refused.
  status.items = {
      {"0", "", "done"},
      {"1", "", "check found problems in the course"},
      {"2", "",
       "bad input, and no output is written: a missing file or folder, a picture of the wrong "
       "size or with a colour outside the palette, a field that does not fit, an unknown "
       "command or option"},
  };

  manual::Section palette;
  palette.title = "Terrain palette";
  palette.paragraphs = {
      "The false-colour terrain palette of render --terrain and import, one "
      "flat colour per terrain code:"};
  // Taken from the same table that render and import look colours up in, so the printed list
  // cannot drift from it. It goes in as preformatted text because its columns are lined up with
  // spaces and each code ends in a newline.
  palette.preformatted = DescribeTerrainPalette();

  manual::Section seeAlso;
  seeAlso.title = "See also";
  // Marks this section as not meant for the help text; the other four leave the flag at its
  // default.
  seeAlso.inHelp = false;
  seeAlso.paragraphs = {"golf320(6) and golf640(6), the game."};

  // Gathered only after each section is filled, in the order they are to stand on the page.
  page.sections = {commands, options, status, palette, seeAlso};
  return page;
}

}  // namespace golfcourse
