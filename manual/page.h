// SPDX-License-Identifier: GPL-3.0-or-later
// A program's manual, described once: its --help text and its manual page are both
// written from this, so the two cannot tell different stories.
#pragma once

#include <string>
#include <vector>

namespace manual {

// One entry of a list: a term ("--scale", "Ctrl+M") with an optional placeholder for
// its value ("N"), and what it means.
struct Item {
  std::string term;
  std::string value;  // shown after the term, in italics on the page; may be empty
  std::string text;
};

// A section: its paragraphs, its list, then lines shown as they are written (a
// table, an example).
struct Section {
  std::string title;  // "Options"; the manual page shows it in capitals
  std::vector<std::string> paragraphs;
  std::vector<Item> items;
  std::string preformatted;  // lines, each ending in '\n'; may be empty
  bool inHelp = true;        // --help shows it too; otherwise only the manual page does
};

struct Page {
  std::string name;                      // "golf320"
  int section = 1;                       // 1 for commands, 6 for games
  std::string source;                    // the product and its version: "Merlow golf 0.1.0"
  std::string manual;                    // the manual's name in the page's heading: "Games"
  std::string summary;                   // the one line under NAME
  std::vector<std::string> synopsis;     // one usage per line: "golf320 [options]"
  std::vector<std::string> description;  // paragraphs
  std::vector<Section> sections;
};

// The --help text: the usage lines, the description and the sections marked for
// it, wrapped to 79 columns, the list's texts in a column of their own.
std::string HelpText(const Page& page);

// The manual page in the man macros of roff, every section included.
std::string ManPage(const Page& page);

}  // namespace manual
