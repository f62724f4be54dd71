// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as DOS delivers them, and where they come from.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One key press as the game receives it: an ordinary key is one byte (ASCII,
// Enter 13, Esc 27, Backspace 8); an extended key arrives as 0 and then its scan
// code (arrows, F1-F10, Home, End, PgUp, PgDn, Ins, Del).
struct Key {
  std::uint8_t code = 0;  // the byte, or the scan code when extended
  bool extended = false;
  bool operator==(const Key&) const = default;
};

namespace scan {
constexpr std::uint8_t kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F;
constexpr std::uint8_t kF6 = 0x40, kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44;
constexpr std::uint8_t kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D;
constexpr std::uint8_t kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kIns = 0x52, kDel = 0x53;
}  // namespace scan

// Where the keyboard's keys come from. The DOS layer asks at every keyboard check
// (one call of direct console input) and, for buffered line input, for the next key
// of the line.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // One keyboard check: a key if one is ready now, else nothing.
  virtual std::optional<Key> Check() = 0;
  // The next key typed into a DOS input line. Nothing yet means: ask again after
  // the host has taken its events.
  virtual std::optional<Key> NextLineKey() = 0;
  // True when no key will ever come again (a key file played to its end), so
  // waiting for one would wait for ever.
  virtual bool Finished() const { return false; }
};

// Keys typed on the host, in the order typed; the window back end pushes them.
// Like the PC's keyboard buffer it holds at most 15 keys and drops further ones.
class LiveKeys final : public KeySource {
 public:
  void Push(Key key);
  std::optional<Key> Check() override;
  std::optional<Key> NextLineKey() override;

 private:
  std::deque<Key> queue_;
};

// One line of a key file: let `emptyChecks` keyboard checks find no key, then the
// key is ready at the next check. A close (only ever the last line) has no key: the
// session ends at the check after its empty ones, where the window was closed. A
// wait has no key either: its empty checks pass, and the next line's count on.
struct ScriptedKey {
  std::uint32_t emptyChecks = 0;
  Key key;
  bool close = false;
  bool wait = false;
};

// The most empty checks one line of a key file may ask for. The fastest key wait
// (the scorecard's) makes about 11,700 checks a second at the original's pace, so
// one line covers some 14 minutes of it, and a longer wait is recorded as "N wait"
// lines followed by the key; a headless replay passes a line in well under a
// second. A larger count is taken for a mistake and refused.
constexpr std::uint32_t kMaxEmptyChecks = 10'000'000;

// Parses a key file: one key per line, "N KEY"; KEY is a printable character,
// space, enter, esc, backspace, up, down, left, right, f1-f10, home, end, pgup,
// pgdn, ins, del, 0xNN for one raw DOS byte, or ext:0xNN for an extended key
// without a name; '#' starts a comment. Names match without regard to case. A line
// may be "N wait" (N checks, no key), and the last line "N close". N is at most
// kMaxEmptyChecks. On a malformed line, or a close that is not the last line,
// returns nothing and sets `error` to a message naming the line and showing at
// most host::kShownLineChars of it, control bytes escaped. The grammar is described in
// docs/keys.md.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(const std::string& text, std::string& error);
// The KEY word of a key file for `key` (the inverse of the parser).
std::string KeyName(const Key& key);

// Plays a key file back. When a check comes after the last key was taken (after a
// closing line: once its empty checks have passed too), calls `onExhausted` (which
// may throw to end the session) and then, if it returns, reports no key from then on.
class ScriptedKeys final : public KeySource {
 public:
  ScriptedKeys(std::vector<ScriptedKey> keys, std::function<void()> onExhausted);
  std::optional<Key> Check() override;
  std::optional<Key> NextLineKey() override;
  bool Exhausted() const { return next_ >= keys_.size(); }
  bool Finished() const override { return Exhausted(); }

 private:
  std::optional<Key> Exhaust();
  // Moves past wait lines whose checks have passed (`all`: every wait line ahead).
  void PassWaits(bool all);

  std::vector<ScriptedKey> keys_;
  std::size_t next_ = 0;
  std::uint32_t waited_ = 0;
  std::function<void()> onExhausted_;
  bool notified_ = false;
};

// Passes keys through from another source and writes them as a key file, so a
// session can be replayed exactly. A key is written when the game takes it, with
// the number of empty keyboard checks since the previous key (for a key taken by
// line input too: on replay those checks must again find nothing), and each line
// is flushed at once so an interrupted session keeps its keys. A wait of more than
// kMaxEmptyChecks is written as "N wait" lines before the key.
class RecordingKeys final : public KeySource {
 public:
  RecordingKeys(KeySource& inner, std::ostream& out);
  std::optional<Key> Check() override;
  std::optional<Key> NextLineKey() override;
  bool Finished() const override { return inner_.Finished(); }
  // The session ends here: writes "N close" with the empty checks since the last
  // key, once; nothing is written after it.
  void RecordClose();

 private:
  void Write(const std::string& word);

  KeySource& inner_;
  std::ostream& out_;
  std::uint32_t emptyChecks_ = 0;
  bool closed_ = false;
};

}  // namespace platform
