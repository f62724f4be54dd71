// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/files/shown_text.h"

#include <cstdint>
#include <vector>

namespace host {

namespace {

// How one byte is shown.
std::string ShownByte(char c) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  const auto byte = static_cast<std::uint8_t>(c);
  if (c == '\\') return "\\\\";
  if (c == '\r') return "\\r";
  if (c == '\t') return "\\t";
  if (byte < 0x20 || byte >= 0x7F) {
    return std::string("\\x") + kHexDigits[byte >> 4] + kHexDigits[byte & 0xF];
  }
  return std::string(1, c);
}

constexpr std::string_view kCut = "...";

}  // namespace

std::string ShownText(std::string_view text, std::size_t maxChars) {
  std::string shown;
  for (const char c : text) {
    const std::string piece = ShownByte(c);
    if (shown.size() + piece.size() > maxChars) return shown + std::string(kCut);
    shown += piece;
  }
  return shown;
}

std::string ShownPath(const std::filesystem::path& path, std::size_t maxChars) {
  const std::string& name = path.native();
  // Each byte is shown whole on one side of the cut or the other, never split.
  std::vector<std::string> pieces;
  pieces.reserve(name.size());
  std::size_t total = 0;
  for (const char c : name) {
    pieces.push_back(ShownByte(c));
    total += pieces.back().size();
  }
  std::string shown;
  if (total <= maxChars) {
    for (const std::string& piece : pieces) shown += piece;
    return shown;
  }
  // A third of the room for the start (the folder it is in), the rest for the end.
  const std::size_t room = maxChars > kCut.size() ? maxChars - kCut.size() : 0;
  const std::size_t headRoom = room / 3;
  std::size_t head = 0;
  std::size_t used = 0;
  while (head < pieces.size() && used + pieces[head].size() <= headRoom) {
    used += pieces[head++].size();
  }
  std::size_t tail = pieces.size();
  while (tail > head && used + pieces[tail - 1].size() <= room) used += pieces[--tail].size();
  for (std::size_t i = 0; i < head; ++i) shown += pieces[i];
  shown += kCut;
  for (std::size_t i = tail; i < pieces.size(); ++i) shown += pieces[i];
  return shown;
}

}  // namespace host
