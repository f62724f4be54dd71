// SPDX-License-Identifier: GPL-3.0-or-later
// The course source's text files: lines of words, '#' starting a comment, words in
// double quotes kept whole.
#pragma once

#include <string>
#include <vector>

namespace golfcourse {

struct SourceLine {
  int number = 0;  // 1-based line number in its file
  std::vector<std::string> words;
};

struct SourceText {
  std::string file;  // the name shown in messages
  std::vector<SourceLine> lines;
};

// Splits `text` into its non-empty lines. Fails (InputError) on an unclosed quote.
SourceText SplitSource(const std::string& file, const std::string& text);
// Reads and splits a file; fails when it cannot be read.
SourceText ReadSource(const std::string& path);

// Word parsers that fail with the file and line on bad input: a number (decimals
// allowed) or a whole number, from `min` to `max`.
double NumberWord(const SourceText& src, const SourceLine& line, std::size_t index, double min,
                  double max);
int IntegerWord(const SourceText& src, const SourceLine& line, std::size_t index, int min, int max);

}  // namespace golfcourse
