// SPDX-License-Identifier: GPL-3.0-or-later
// The DOS console calls: character output and buffered line input.
#include "platform/pc.h"

namespace platform {

namespace {

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
// Graphics modes draw console output in colour 3, as the BIOS teletype does for DOS.
constexpr std::uint8_t kConsoleColour = 3;

}  // namespace

void Pc::CharacterOutput(std::uint8_t ch) {
  const bool draws = ch != kBell && ch != kBackspace && ch != '\r' && ch != '\n';
  const Turns drawing =
      draws ? (bios_.IsTextMode() ? costs_.biosTextCell : costs_.biosGlyph) : costs_.biosCall;
  Charge(costs_.dosCall + drawing);
  bios_.Teletype(ch, kConsoleColour);
}

void Pc::BufferedLineInput(std::span<std::uint8_t> buffer) {
  // buffer[0] counts the Enter, and the buffer needs room for count, text and CR.
  if (buffer.size() < 3) return;
  const std::size_t capacity = buffer[0];
  const std::size_t maxChars =
      std::min<std::size_t>(capacity > 0 ? capacity - 1 : 0, buffer.size() - 3);
  std::size_t count = 0;
  const auto eraseLast = [this] {
    CharacterOutput(kBackspace);
    CharacterOutput(' ');
    CharacterOutput(kBackspace);
  };
  for (;;) {
    const std::optional<Key> key = host_.Keys().NextLineKey();
    if (!key) {
      // Nothing will ever be typed: end the session rather than wait for ever.
      if (host_.Keys().Finished()) throw HostQuit{};
      host_.WaitForHostInput(Now(), bios_);
      continue;
    }
    Charge(costs_.keyboardCheck);
    if (key->extended) continue;  // arrows and function keys do not edit the line
    const std::uint8_t code = key->code;
    if (code == kEnter) {
      CharacterOutput('\r');
      break;
    }
    if (code == kBackspace) {
      if (count > 0) {
        --count;
        eraseLast();
      }
    } else if (code == kEsc) {
      // Esc abandons what was typed: the line is cleared and typing starts again.
      for (; count > 0; --count) eraseLast();
    } else if (code < ' ' || code == 0x7F) {
      // Other control bytes are not taken into the line.
    } else if (count < maxChars) {
      buffer[2 + count] = code;
      ++count;
      CharacterOutput(code);
    } else {
      CharacterOutput(kBell);  // the line is full: DOS beeps and keeps nothing
    }
  }
  buffer[1] = static_cast<std::uint8_t>(count);
  buffer[2 + count] = kEnter;
}

}  // namespace platform
