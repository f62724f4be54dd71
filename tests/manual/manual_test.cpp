// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/program_manual.h"
#include "manual/page.h"
#include "tools/golfcourse/tool_manual.h"

namespace manual_manual_test {

// Text with every run of blanks and line ends made one space, and roff's escapes
// undone: what a reader of either form sees.
std::string Words(std::string text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // compare() stops at the end of the text, so a lone backslash there matches nothing and text[i
    // + 1] is read only when both characters exist.
    if (text.compare(i, 2, "\\-") == 0 || text.compare(i, 2, "\\e") == 0) {
      plain += text[i + 1] == '-' ? '-' : '\\';
      ++i;
    } else if (text.compare(i, 2, "\\&") == 0) {
      // Roff prints nothing for this escape, so both of its characters go.
      ++i;
    } else if (text.compare(i, 3, "\\fB") == 0 || text.compare(i, 3, "\\fI") == 0 ||
               text.compare(i, 3, "\\fR") == 0) {
      // Two here and one from the loop skip the three characters of a font change:
      // "\fB\-\-size\fR" becomes "--size".
      i += 2;
    } else {
      // A backslash that starts none of these escapes is kept. Plain texts pass through here too,
      // and the example's backslash before a blank must survive to match the page's "\e".
      plain += text[i];
    }
  }
  std::istringstream in(plain);
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

manual::Page Example() {
  manual::Page page;
  page.name = "tool";
  page.section = 1;
  page.source = "Merlow golf 1.2";
  page.manual = "User Commands";
  page.summary = "does things";
  page.synopsis = {"tool [options]", "tool --help"};
  page.description = {"A tool that does things."};
  manual::Section options;
  options.title = "Options";
  // Each item tries another layout: a text too long for one line, a term and value that run past
  // the column of the texts, and characters that mean something to roff. The dot comes first in
  // its term because roff takes a dot at the start of a line for a request.
  options.items = {
      {"--size", "N",
       "the size, 1-16; a long text that has to be wrapped onto a second line in "
       "the help, and stays one paragraph on the page"},
      {"--a-very-long-option-name", "VALUE", "its text starts on a line of its own"},
      {".dot", "", "a leading dot, a backslash \\ and a 'quote'"},
  };
  // The leading and doubled blanks would be lost if this were wrapped like a paragraph.
  options.preformatted = "  #2C6BE0  77h  water\n";
  manual::Section files;
  files.title = "Files";
  files.inHelp = false;
  files.paragraphs = {"only on the page"};
  page.sections = {options, files};
  return page;
}

TEST(Manual, HelpWrapsItsListInAColumn) {
  const std::string help = manual::HelpText(Example());
  // rfind() with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(help.rfind("Usage: tool [options]\n       tool --help\n", 0), 0u) << help;
  std::istringstream lines(help);
  std::string line;
  bool inList = false;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 79u) << line;
    // Stays true once the heading is seen. The second usage line is indented by seven blanks and
    // would fail the column check if that began at the top.
    inList = inList || line == "Options:";
    // A continued text sits in the column of the texts.
    if (inList && line.starts_with("    ")) {
      // Terms are indented by two blanks, so four or more mark a continued text. "--size N" ends
      // at column 10 and is padded to 23, while the long option ends at column 33 and its text has
      // to start on the next line.
      EXPECT_EQ(line.find_first_not_of(' '), 23u) << line;
    }
  }
  EXPECT_NE(help.find("  --size N             the size"), std::string::npos) << help;
  EXPECT_NE(help.find("  --a-very-long-option-name VALUE\n                       its text"),
            std::string::npos)
      << help;
  EXPECT_NE(help.find("\n  #2C6BE0  77h  water\n"), std::string::npos) << "shown as written";
  EXPECT_EQ(help.find("only on the page"), std::string::npos);
}

TEST(Manual, PageEscapesWhatRoffWouldTakeForItsOwn) {
  const std::string page = manual::ManPage(Example());
  // The name is in capitals here but as written under NAME. The empty third argument is the date.
  EXPECT_EQ(page.rfind(".TH TOOL 1 \"\" \"Merlow golf 1.2\" \"User Commands\"\n", 0), 0u);
  EXPECT_NE(page.find(".SH NAME\ntool \\- does things\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".TP\n\\fB\\-\\-size\\fR \\fIN\\fR\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\\fB\\&.dot\\fR"), std::string::npos) << "no request '.dot'";
  EXPECT_NE(page.find("a backslash \\e and"), std::string::npos);
  // Between .nf and .fi roff does not fill lines, which keeps the table's line as it is.
  EXPECT_NE(page.find(".nf\n  #2C6BE0  77h  water\n.fi\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".SH FILES\n.PP\nonly on the page\n"), std::string::npos);
  // Every line is text or one of the requests the page uses.
  std::istringstream lines(page);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with(".")) continue;
    // A request without arguments has no blank; find() then gives npos and substr() takes the
    // whole line.
    const std::string request = line.substr(0, line.find(' '));
    // Text that starts a line with an unescaped dot would show up here as an unknown request.
    EXPECT_TRUE(request == ".TH" || request == ".SH" || request == ".PP" || request == ".TP" ||
                request == ".br" || request == ".nf" || request == ".fi")
        << line;
  }
}

// Both forms say every item of the help's sections, in the same words.
void ExpectSameItems(const manual::Page& page) {
  // Wrapping and escapes differ between the forms, so both go through Words() before anything is
  // searched in them.
  const std::string help = Words(manual::HelpText(page));
  const std::string roff = Words(manual::ManPage(page));
  for (const manual::Section& section : page.sections) {
    for (const std::string& paragraph : section.paragraphs) {
      EXPECT_NE(roff.find(Words(paragraph)), std::string::npos) << paragraph;
      // A section kept out of the help still has to be on the page, so just the help's check is
      // conditional.
      if (section.inHelp) {
        EXPECT_NE(help.find(Words(paragraph)), std::string::npos) << paragraph;
      }
    }
    for (const manual::Item& item : section.items) {
      // Term, value and text must follow one another directly in both forms. An empty value leaves
      // two blanks here, which Words() makes one.
      const std::string said = Words(item.term + " " + item.value + " " + item.text);
      EXPECT_NE(roff.find(said), std::string::npos) << said;
      if (section.inHelp) {
        EXPECT_NE(help.find(said), std::string::npos) << said;
      }
    }
  }
}

TEST(Manual, BothFormsCarryTheSameItems) { ExpectSameItems(Example()); }

TEST(Manual, TheProgramsManualsCarryTheirTables) {
  const manual::Page program = apps::ProgramManual({"golf320", "320 x 200", "0.1.0"});
  ExpectSameItems(program);
  ExpectSameItems(golfcourse::ToolManual("0.1.0"));
  // The page tells the options, the keys, the files, the key files and the exit codes.
  std::string titles;
  // The semicolon closes each title, so "Keys;" is not satisfied by "Keys of the window;".
  for (const manual::Section& section : program.sections) titles += section.title + ";";
  for (const char* title : {"Options;", "Keys;", "Keys of the window;", "Settings file;",
                            "Key files;", "Files;", "Exit status;"}) {
    EXPECT_NE(titles.find(title), std::string::npos) << title;
  }
}

}  // namespace manual_manual_test
