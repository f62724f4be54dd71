// SPDX-License-Identifier: GPL-3.0-or-later
#include <sstream>

#include "manual/page.h"

namespace manual {

namespace {

constexpr std::size_t kWidth = 79;
// Where a list's texts begin: two spaces, the term, at least two spaces.
constexpr std::size_t kTextColumn = 23;

// `text` as lines of at most kWidth columns, the first starting at `first` (the
// columns already used on it), the others indented by `indent`. A word longer
// than a line is left whole.
std::string Wrap(const std::string& text, std::size_t first, std::size_t indent) {
  std::istringstream words(text);
  std::string out;
  std::string word;
  std::size_t column = first;
  bool lineEmpty = true;
  while (words >> word) {
    if (!lineEmpty && column + 1 + word.size() > kWidth) {
      out += '\n' + std::string(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineEmpty = false;
  }
  return out + '\n';
}

std::string Term(const Item& item) {
  return item.value.empty() ? item.term : item.term + ' ' + item.value;
}

}  // namespace

std::string HelpText(const Page& page) {
  std::string out;
  for (std::size_t i = 0; i < page.synopsis.size(); ++i) {
    out += (i == 0 ? "Usage: " : "       ") + page.synopsis[i] + '\n';
  }
  for (const std::string& paragraph : page.description) out += '\n' + Wrap(paragraph, 0, 0);
  for (const Section& section : page.sections) {
    if (!section.inHelp) continue;
    out += '\n' + section.title + ":\n";
    for (const std::string& paragraph : section.paragraphs) out += Wrap(paragraph, 0, 0);
    for (const Item& item : section.items) {
      const std::string term = "  " + Term(item);
      if (term.size() + 2 > kTextColumn) {
        out += term + '\n' + std::string(kTextColumn, ' ');
      } else {
        out += term + std::string(kTextColumn - term.size(), ' ');
      }
      out += Wrap(item.text, kTextColumn, kTextColumn);
    }
    out += section.preformatted;
  }
  return out;
}

}  // namespace manual
