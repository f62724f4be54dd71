// SPDX-License-Identifier: GPL-3.0-or-later
#include <cctype>

#include "manual/page.h"

namespace manual {

namespace {

// Text as roff shows it literally: backslashes and hyphens escaped (a plain '-'
// may become a typographic hyphen, which cannot be typed back as an option), and a
// line that would start with a control character ('.' or '\'') protected by \&.
std::string Roff(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
    lineStart = c == '\n';
  }
  return out;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Paragraphs(const std::vector<std::string>& paragraphs) {
  std::string out;
  for (const std::string& paragraph : paragraphs) out += ".PP\n" + Roff(paragraph) + '\n';
  return out;
}

}  // namespace

std::string ManPage(const Page& page) {
  std::string out = ".TH " + Upper(page.name) + ' ' + std::to_string(page.section) + " \"\" \"" +
                    page.source + "\" \"" + page.manual + "\"\n";
  out += ".SH NAME\n" + Roff(page.name) + " \\- " + Roff(page.summary) + '\n';
  out += ".SH SYNOPSIS\n";
  for (std::size_t i = 0; i < page.synopsis.size(); ++i) {
    if (i > 0) out += ".br\n";
    out += Roff(page.synopsis[i]) + '\n';
  }
  out += ".SH DESCRIPTION\n";
  for (std::size_t i = 0; i < page.description.size(); ++i) {
    if (i > 0) out += ".PP\n";
    out += Roff(page.description[i]) + '\n';
  }
  for (const Section& section : page.sections) {
    out += ".SH " + Upper(section.title) + '\n';
    out += Paragraphs(section.paragraphs);
    for (const Item& item : section.items) {
      out += ".TP\n\\fB" + Roff(item.term) + "\\fR";
      if (!item.value.empty()) out += " \\fI" + Roff(item.value) + "\\fR";
      out += '\n' + Roff(item.text) + '\n';
    }
    if (!section.preformatted.empty()) {
      out += ".PP\n.nf\n" + Roff(section.preformatted) + ".fi\n";
    }
  }
  return out;
}

}  // namespace manual
