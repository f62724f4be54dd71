// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

#include "host/files/shown_text.h"

namespace platform {

namespace {

// The PC's keyboard buffer holds 15 keys; the BIOS drops keys typed beyond that.
constexpr std::size_t kKeyboardBufferKeys = 15;

// A word and the key it stands for. The table is searched both ways: by word in ParseKeyWord, by
// key in KeyName.
struct NamedKey {
  std::string_view name;
  Key key;
};

// The words of a key file for keys that are not printable characters.
constexpr NamedKey kNamedKeys[] = {
    {"space", {' ', false}},       {"enter", {13, false}},          {"esc", {27, false}},
    {"backspace", {8, false}},     {"up", {scan::kUp, true}},       {"down", {scan::kDown, true}},
    {"left", {scan::kLeft, true}}, {"right", {scan::kRight, true}}, {"home", {scan::kHome, true}},
    {"end", {scan::kEnd, true}},   {"pgup", {scan::kPgUp, true}},   {"pgdn", {scan::kPgDn, true}},
    {"ins", {scan::kIns, true}},   {"del", {scan::kDel, true}},     {"f1", {scan::kF1, true}},
    {"f2", {scan::kF2, true}},     {"f3", {scan::kF3, true}},       {"f4", {scan::kF4, true}},
    {"f5", {scan::kF5, true}},     {"f6", {scan::kF6, true}},       {"f7", {scan::kF7, true}},
    {"f8", {scan::kF8, true}},     {"f9", {scan::kF9, true}},       {"f10", {scan::kF10, true}},
};

constexpr std::string_view kExtendedPrefix = "ext:";
// The word of a key file's last line when the window was closed there.
constexpr std::string_view kCloseWord = "close";
// The word of a line that only lets keyboard checks pass.
constexpr std::string_view kWaitWord = "wait";

// A printable character stands for itself, except space and '#', which have names.
bool WrittenAsItself(std::uint8_t code) { return code > ' ' && code < 0x7F && code != '#'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    // tolower is undefined for negative values, which a plain char above 7Fh may have, hence the
    // detour through unsigned char.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  return out;
}

// "0xNN": exactly two hex digits.
std::optional<std::uint8_t> ParseHexByte(std::string_view word) {
  // The length is tested first, so the indexing here and the two-digit range below stay inside the
  // word.
  if (word.size() != 4 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X')) return std::nullopt;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(word.data() + 2, word.data() + 4, value, 16);
  // from_chars stops without an error at the first character that is no digit: "0x1g" yields 1
  // with `end` one short, and only the second test refuses it.
  if (ec != std::errc() || end != word.data() + 4) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

// Tries the forms from the most literal to the most general. A single printable character is taken
// before the word is lowered, so 'A' and 'a' remain different keys, while "Enter" and "0X1B" match
// in any case.
std::optional<Key> ParseKeyWord(std::string_view word) {
  if (word.size() == 1 && WrittenAsItself(static_cast<std::uint8_t>(word[0]))) {
    return Key{static_cast<std::uint8_t>(word[0]), false};
  }
  const std::string lower = Lower(word);
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == lower) return named.key;
  }
  if (const std::optional<std::uint8_t> byte = ParseHexByte(lower)) return Key{*byte, false};
  if (lower.starts_with(kExtendedPrefix)) {
    // "ext:0x3b" leaves "0x3b", which gives the extended key 3Bh, the same as "f1".
    if (const std::optional<std::uint8_t> code =
            ParseHexByte(std::string_view(lower).substr(kExtendedPrefix.size()))) {
      return Key{*code, true};
    }
  }
  return std::nullopt;
}

std::string Hex(std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Starting from a std::string makes each + append a character, where a bare literal would do
  // pointer arithmetic. 1Bh gives digits 1 and 11, so "0x1b".
  return std::string("0x") + kDigits[value >> 4] + kDigits[value & 0x0F];
}

}  // namespace

// --- LiveKeys ---------------------------------------------------------------------

void LiveKeys::Push(Key key) {
  if (queue_.size() < kKeyboardBufferKeys) queue_.push_back(key);
}

std::optional<Key> LiveKeys::Check() {
  if (queue_.empty()) return std::nullopt;
  const Key key = queue_.front();
  queue_.pop_front();
  return key;
}

// Line input draws on the same queue as the checks, so a key goes to whichever asks first.
std::optional<Key> LiveKeys::NextLineKey() { return Check(); }

// --- Key files --------------------------------------------------------------------

std::optional<std::vector<ScriptedKey>> ParseKeyScript(const std::string& text,
                                                       std::string& error) {
  std::vector<ScriptedKey> keys;
  int closeLine = 0;  // the line of a close, which must be the last one
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string shown = "'" + host::ShownText(line) + "'";
    const auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(number) + ": " + what;
      return std::nullopt;
    };
    // Only the copy loses its comment; `line` stays whole for the messages and for the length
    // comparison that detects a cut '#'.
    std::string content = line;
    if (const std::size_t hash = content.find('#'); hash != std::string::npos) content.erase(hash);
    std::istringstream words(content);
    std::string count;
    std::string word;
    std::string extra;
    if (!(words >> count)) continue;  // blank or comment only
    // Tested after blank and comment lines are skipped, so those may still follow a close. The
    // message names the line of the close, not the one found after it.
    if (closeLine != 0) {
      error = "line " + std::to_string(closeLine) + ": 'close' must be the last line";
      return std::nullopt;
    }
    if (!(words >> word)) {
      return fail(
          "the key is missing in " + shown +
          (content.size() < line.size() ? " ('#' starts a comment; the key # is 0x23)" : ""));
    }
    // The CR of a CRLF line end is white space to >>, so it does not turn up here as a third word.
    if (words >> extra) {
      // A file whose lines end with CR alone reads as one long line.
      const bool crOnly = content.find('\r') < content.find_last_not_of("\r");
      return fail("expected 'N KEY', got " + shown +
                  (crOnly ? " (lines must end with LF, not CR alone)" : ""));
    }
    // With anything but digits refused here, the conversion below can fail only on a number too
    // large, which is what its message says.
    if (count.find_first_not_of("0123456789") != std::string::npos) {
      return fail("bad count '" + host::ShownText(count) + "'");
    }
    std::uint64_t emptyChecks = 0;
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), emptyChecks);
    if (ec != std::errc() || end != count.data() + count.size() || emptyChecks > kMaxEmptyChecks) {
      return fail("the count " + host::ShownText(count) + " is more than the limit of " +
                  std::to_string(kMaxEmptyChecks) + " empty checks (a longer wait is 'N " +
                  std::string(kWaitWord) + "' lines)");
    }
    // Lossless, since the limit just checked fits in 32 bits.
    const auto checks = static_cast<std::uint32_t>(emptyChecks);
    if (Lower(word) == kCloseWord) {
      closeLine = number;
      keys.push_back({checks, Key{}, true});
      continue;
    }
    if (Lower(word) == kWaitWord) {
      keys.push_back({checks, Key{}, false, true});
      continue;
    }
    const std::optional<Key> key = ParseKeyWord(word);
    if (!key) return fail("unknown key '" + host::ShownText(word) + "'");
    keys.push_back({checks, *key});
  }
  // A message left in `error` by an earlier call must not outlast a successful parse.
  error.clear();
  return keys;
}

// Picks the form ParseKeyWord reads back as the same key: code 13 gives "enter", '#' gives "0x23"
// because a bare one would start a comment, and an extended 54h, which has no name, gives
// "ext:0x54".
std::string KeyName(const Key& key) {
  if (!key.extended && WrittenAsItself(key.code))
    return std::string(1, static_cast<char>(key.code));
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  return key.extended ? std::string(kExtendedPrefix) + Hex(key.code) : Hex(key.code);
}

// --- ScriptedKeys -------------------------------------------------------------------

ScriptedKeys::ScriptedKeys(std::vector<ScriptedKey> keys, std::function<void()> onExhausted)
    : keys_(std::move(keys)), onExhausted_(std::move(onExhausted)) {}

// Each wait line needs its own checks, since waited_ restarts at zero for every line passed. The
// loop takes several in a row when `all` is set or when the following waits ask for none.
void ScriptedKeys::PassWaits(bool all) {
  while (!Exhausted() && keys_[next_].wait && (all || waited_ >= keys_[next_].emptyChecks)) {
    waited_ = 0;
    ++next_;
  }
}

std::optional<Key> ScriptedKeys::Check() {
  // A wait whose checks have passed hands this check on to the next line.
  PassWaits(false);
  if (Exhausted()) return Exhaust();
  // For the line "2 a" the first two checks raise waited_ to 2 and find nothing; the third
  // delivers 'a'.
  if (waited_ < keys_[next_].emptyChecks) {
    ++waited_;
    return std::nullopt;
  }
  waited_ = 0;
  if (keys_[next_].close) return Exhaust();
  return keys_[next_++].key;
}

std::optional<Key> ScriptedKeys::NextLineKey() {
  // Line input takes a key at once, and so it meets a close at once; waits count
  // nothing there, like the counts of its keys.
  PassWaits(true);
  if (Exhausted() || keys_[next_].close) return Exhaust();
  // Drops the empty checks already counted towards this key, so the next line's count starts from
  // zero.
  waited_ = 0;
  return keys_[next_++].key;
}

std::optional<Key> ScriptedKeys::Exhaust() {
  // Jumping to the end makes Exhausted() true after a close as well, where next_ still pointed at
  // the closing line.
  next_ = keys_.size();
  if (!notified_) {
    // Set before the call because onExhausted_ may throw; a later check then reports no key
    // instead of notifying again.
    notified_ = true;
    if (onExhausted_) onExhausted_();
  }
  return std::nullopt;
}

// --- RecordingKeys ------------------------------------------------------------------

RecordingKeys::RecordingKeys(KeySource& inner, std::ostream& out) : inner_(inner), out_(out) {}

std::optional<Key> RecordingKeys::Check() {
  const std::optional<Key> key = inner_.Check();
  if (!key) {
    // Write resets the count, so no line exceeds what ParseKeyScript accepts: 10,000,003 empty
    // checks before 'a' become "10000000 wait" and "3 a".
    if (++emptyChecks_ == kMaxEmptyChecks) Write(std::string(kWaitWord));
    return key;
  }
  Write(KeyName(*key));
  return key;
}

std::optional<Key> RecordingKeys::NextLineKey() {
  const std::optional<Key> key = inner_.NextLineKey();
  // An empty answer is not counted, because on playback line input does not use up the checks of a
  // line either.
  if (key) Write(KeyName(*key));
  return key;
}

void RecordingKeys::RecordClose() {
  Write(std::string(kCloseWord));
  // Set after the write, since Write discards everything once closed_ is true.
  closed_ = true;
}

void RecordingKeys::Write(const std::string& word) {
  if (closed_) return;
  out_ << emptyChecks_ << ' ' << word << '\n';
  out_.flush();
  emptyChecks_ = 0;
}

}  // namespace platform
