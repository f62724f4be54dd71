// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/source_lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/input_error.h"

namespace golfcourse {

// Turns source text into numbered lines of words, then reads single words as checked numbers.
// SplitSource makes the lines that the parsers index, with word 0 naming the line in messages.
// Failures go through FailAtLine with the file and line number, so callers receive values already
// in range.
SourceText SplitSource(const std::string& file, const std::string& text) {
  SourceText src;
  src.file = file;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    SourceLine line;
    line.number = number;
    std::size_t i = 0;
    while (i < raw.size()) {
      const char ch = raw[i];
      // Ends the line even in the middle of a word: "12#x" gives "12". Inside quotes '#' is
      // ordinary text.
      if (ch == '#') break;
      // Counting '\r' as a blank lets files with Windows line ends read the same.
      if (ch == ' ' || ch == '\t' || ch == '\r') {
        ++i;
        continue;
      }
      std::string word;
      if (ch == '"') {
        const std::size_t end = raw.find('"', i + 1);
        if (end == std::string::npos) FailAtLine(file, number, "unclosed quote");
        word = raw.substr(i, end - i + 1);  // the quotes mark it as text
        i = end + 1;
      } else {
        while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r' && raw[i] != '#')
          word += raw[i++];
      }
      line.words.push_back(word);
    }
    // Lines without words are dropped but were counted, so numbers match the file.
    if (!line.words.empty()) src.lines.push_back(std::move(line));
  }
  return src;
}

SourceText ReadSource(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadInputFile(path);
  return SplitSource(path, std::string(bytes.begin(), bytes.end()));
}

namespace {

// "(0-319)", or "(-1000 to 1000)" when the range starts below zero.
std::string RangeText(double min, double max) {
  // Ten digits print even the largest int, 2147483647, in full.
  const auto number = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return std::string(buf);
  };
  return "(" + number(min) + (min < 0 ? " to " : "-") + number(max) + ")";
}

// The line must have a first word, since the message quotes it.
const std::string& WordAt(const SourceText& src, const SourceLine& line, std::size_t index) {
  if (index >= line.words.size())
    FailAtLine(src.file, line.number, Quoted(line.words[0]) + " needs more numbers");
  return line.words[index];
}

}  // namespace

double NumberWord(const SourceText& src, const SourceLine& line, std::size_t index, double min,
                  double max) {
  const std::string& w = WordAt(src, line, index);
  double value = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  // The whole word must be used up, so "12x" fails. from_chars also accepts "inf" and "nan", and a
  // NaN would slip through both range comparisons.
  if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
    FailAtLine(src.file, line.number, Quoted(w) + " is not a number");
  if (value < min || value > max)
    FailAtLine(src.file, line.number, Quoted(w) + " does not fit " + RangeText(min, max));
  return value;
}

int IntegerWord(const SourceText& src, const SourceLine& line, std::size_t index, int min,
                int max) {
  const std::string& w = WordAt(src, line, index);
  int value = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  // Too many digits for an int is reported as a range error, not as a malformed number.
  if (ec == std::errc::result_out_of_range)
    FailAtLine(src.file, line.number, Quoted(w) + " does not fit " + RangeText(min, max));
  // "3.5" stops at the point and is refused here.
  if (ec != std::errc() || end != w.data() + w.size())
    FailAtLine(src.file, line.number, Quoted(w) + " is not a whole number");
  if (value < min || value > max)
    FailAtLine(src.file, line.number, Quoted(w) + " does not fit " + RangeText(min, max));
  return value;
}

}  // namespace golfcourse
