// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/golfcourse/trailer.h"

#include "tools/golfcourse/input_error.h"

namespace golfcourse {
namespace {

using core::trailer::kCupCandidates;
using core::trailer::kHandicap;
using core::trailer::kHoleNumber;
using core::trailer::kPar;
using core::trailer::kTee;
using core::trailer::kYards;

// Moves a hole's trailer between three forms: bytes in the map buffer, the Trailer struct and
// lines of text. Reading text takes two steps: Take is offered each line and records which fields
// it has seen, then Finish checks that record and hands over the result. FormatTrailer writes the
// lines that Take accepts, and WriteTrailer puts the struct back at the offsets ReadTrailer uses.
// Offsets are stored as 16-bit words, low byte first.
void PutWord(core::MapBuffer& map, std::size_t at, core::MapOffset v) {
  map[at] = static_cast<std::uint8_t>(v & 0xFF);
  map[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A number as `width` zero-padded digits, or quoted text of exactly `width`
// characters.
template <std::size_t N>
std::array<std::uint8_t, N> FieldWord(const SourceText& src, const SourceLine& line) {
  std::array<std::uint8_t, N> out{};
  // The keyword counts as a word, so one value makes two.
  if (line.words.size() != 2)
    FailAtLine(src.file, line.number, Quoted(line.words[0]) + " takes one value");
  const std::string& w = line.words[1];
  // The quotes are still part of the word here and are stripped before the length is compared: \"
  // 7\" is four characters long but fills a two-byte field.
  if (w.size() >= 2 && w.front() == '"') {
    const std::string text = w.substr(1, w.size() - 2);
    if (text.size() != N)
      FailAtLine(src.file, line.number,
                 Quoted(line.words[0]) + " text must be " + std::to_string(N) + " characters");
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }
  // Ten to the power N, so the largest value accepted has N digits: for N = 3 the range is 0 to
  // 999.
  int max = 1;
  for (std::size_t i = 0; i < N; ++i) max *= 10;
  int value = IntegerWord(src, line, 1, 0, max - 1);
  // Fills from the last digit backwards, which gives the zero padding: 72 in three bytes becomes
  // '2', '7', then '0', read as 072.
  for (std::size_t i = N; i-- > 0;) {
    out[i] = static_cast<std::uint8_t>('0' + value % 10);
    value /= 10;
  }
  return out;
}

core::MapOffset PositionWords(const SourceText& src, const SourceLine& line) {
  if (line.words.size() != 3)
    FailAtLine(src.file, line.number, Quoted(line.words[0]) + " takes a column and a row");
  const int column = IntegerWord(src, line, 1, 0, core::kMapColumns - 1);
  // Rows past the map are accepted as far as a 16-bit offset reaches, so that any
  // trailer a file holds can be written back.
  const int row = IntegerWord(src, line, 2, 0, 65535 / core::kMapColumns);
  // The row limit alone is not enough, as the last row may be only partly reachable. With 320
  // columns, for instance, row 204 starts at 65280 and only columns 0 to 255 fit; a larger one
  // would wrap in OffsetOf's cast.
  if (row * core::kMapColumns + column > 65535)
    FailAtLine(src.file, line.number, "the position does not fit a map offset");
  return OffsetOf({column, row});
}

// Digits go out bare, since FieldWord pads them back to the same width. Anything else, such as a
// blank in \" 7\", is quoted to keep the bytes as they are.
std::string Text(const std::uint8_t* p, std::size_t n) {
  bool digits = true;
  for (std::size_t i = 0; i < n; ++i) digits = digits && p[i] >= '0' && p[i] <= '9';
  std::string s(reinterpret_cast<const char*>(p), n);
  if (digits) return s;
  return "\"" + s + "\"";
}

}  // namespace

// Copies the characters as they stand, without checking that they are digits.
Trailer ReadTrailer(const core::MapBuffer& map) {
  Trailer t;
  t.hole = {map[kHoleNumber], map[kHoleNumber + 1]};
  t.par = map[kPar];
  t.yards = {map[kYards], map[kYards + 1], map[kYards + 2]};
  t.handicap = {map[kHandicap], map[kHandicap + 1]};
  for (std::size_t i = 0; i < 4; ++i) t.cups[i] = core::ReadWord(map, kCupCandidates + 2 * i);
  t.tee = core::ReadWord(map, kTee);
  return t;
}

// Changes only the trailer's own bytes; the rest of the buffer is left alone.
void WriteTrailer(const Trailer& t, core::MapBuffer& map) {
  map[kHoleNumber] = t.hole[0];
  map[kHoleNumber + 1] = t.hole[1];
  map[kPar] = t.par;
  for (std::size_t i = 0; i < 3; ++i) map[kYards + i] = t.yards[i];
  map[kHandicap] = t.handicap[0];
  map[kHandicap + 1] = t.handicap[1];
  for (std::size_t i = 0; i < 4; ++i) PutWord(map, kCupCandidates + 2 * i, t.cups[i]);
  PutWord(map, kTee, t.tee);
}

// The line must have at least one word. A repeated field replaces the earlier value, while each
// cup line fills the next slot. False leaves an unknown keyword to the caller.
bool TrailerReader::Take(const SourceText& src, const SourceLine& line) {
  const std::string& key = line.words[0];
  if (key == "hole") {
    trailer_.hole = FieldWord<2>(src, line);
    haveField_[0] = true;
  } else if (key == "par") {
    trailer_.par = FieldWord<1>(src, line)[0];
    haveField_[1] = true;
  } else if (key == "yards") {
    trailer_.yards = FieldWord<3>(src, line);
    haveField_[2] = true;
  } else if (key == "handicap") {
    trailer_.handicap = FieldWord<2>(src, line);
    haveField_[3] = true;
  } else if (key == "tee") {
    trailer_.tee = PositionWords(src, line);
    haveField_[4] = true;
  } else if (key == "cup") {
    // Tested before the index is used, as a fifth cup would write past the array.
    if (cups_ == 4) FailAtLine(src.file, line.number, "a hole has four cup candidates, not more");
    trailer_.cups[std::size_t(cups_++)] = PositionWords(src, line);
  } else {
    return false;
  }
  return true;
}

Trailer TrailerReader::Finish(const SourceText& src) const {
  // The order must match the haveField_ indices set in Take; Par() also relies on index 1 being
  // par.
  static const char* const kNames[] = {"hole", "par", "yards", "handicap", "tee"};
  for (std::size_t i = 0; i < haveField_.size(); ++i)
    if (!haveField_[i]) Fail(src.file, std::string("the trailer needs a '") + kNames[i] + "' line");
  if (cups_ != 4)
    Fail(src.file, "the trailer needs four 'cup' lines, found " + std::to_string(cups_));
  return trailer_;
}

// Cups are written in slot order, which is the order Take refills them. Rows past the map also
// read back, because PositionWords accepts any position that fits 16 bits.
std::string FormatTrailer(const Trailer& t) {
  std::string s;
  s += "hole " + Text(t.hole.data(), 2) + "\n";
  s += "par " + Text(&t.par, 1) + "\n";
  s += "yards " + Text(t.yards.data(), 3) + "\n";
  s += "handicap " + Text(t.handicap.data(), 2) + "\n";
  const Cell tee = CellOf(t.tee);
  s += "tee " + std::to_string(tee.column) + " " + std::to_string(tee.row) + "\n";
  for (core::MapOffset c : t.cups) {
    const Cell cup = CellOf(c);
    s += "cup " + std::to_string(cup.column) + " " + std::to_string(cup.row) + "\n";
  }
  return s;
}

}  // namespace golfcourse
