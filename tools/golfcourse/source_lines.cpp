#include "tools/golfcourse/source_lines.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/input_error.h"

namespace golfcourse {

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
      if (ch == '#') break;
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
    if (!line.words.empty()) src.lines.push_back(std::move(line));
  }
  return src;
}

SourceText ReadSource(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadInputFile(path);
  return SplitSource(path, std::string(bytes.begin(), bytes.end()));
}

double NumberWord(const SourceText& src, const SourceLine& line, std::size_t index) {
  if (index >= line.words.size())
    FailAtLine(src.file, line.number, "'" + line.words[0] + "' needs more numbers");
  const std::string& w = line.words[index];
  double value = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
    FailAtLine(src.file, line.number, "'" + w + "' is not a number");
  return value;
}

int IntegerWord(const SourceText& src, const SourceLine& line, std::size_t index, int min,
                int max) {
  if (index >= line.words.size())
    FailAtLine(src.file, line.number, "'" + line.words[0] + "' needs more numbers");
  const std::string& w = line.words[index];
  int value = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  if (ec != std::errc() || end != w.data() + w.size())
    FailAtLine(src.file, line.number, "'" + w + "' is not a whole number");
  if (value < min || value > max)
    FailAtLine(
        src.file, line.number,
        "'" + w + "' does not fit (" + std::to_string(min) + "-" + std::to_string(max) + ")");
  return value;
}

}  // namespace golfcourse
