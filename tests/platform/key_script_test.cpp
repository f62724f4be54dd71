// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/shown_text.h"
#include "platform/keyboard.h"

namespace platform_key_script_test {

using platform::Key;
using platform::ScriptedKey;
using platform::ScriptedKeys;
namespace scan = platform::scan;
using namespace std::string_view_literals;

// Tests key scripts from text to keys and back: parsing "N KEY" lines, playing them to a reader,
// and recording a session as a script that plays the same again. A reader asks in two ways, by a
// keyboard check, which uses up the N empty checks, or by line input, which passes over them. The
// recording tests drive a source through a recorder, parse what it wrote and drive the replay with
// the same steps. Parse reports a bad script as a test failure and returns an empty list, so tests
// that index the result first assert its size.
std::vector<ScriptedKey> Parse(const std::string& text) {
  std::string error;
  auto keys = platform::ParseKeyScript(text, error);
  EXPECT_TRUE(keys) << error;
  return keys.value_or(std::vector<ScriptedKey>{});
}

TEST(KeyScriptTest, ParsesEveryKindOfKey) {
  // Key names and the 0x prefix are read in either case, but a single character keeps its case:
  // "y" and "Y" are different keys. The flag in Key tells an extended key from a plain one with
  // the same code.
  const struct {
    const char* word;
    Key key;
  } cases[] = {
      {"y", {'y', false}},
      {"Y", {'Y', false}},
      {"1", {'1', false}},
      {"~", {'~', false}},
      {"space", {' ', false}},
      {"enter", {13, false}},
      {"ENTER", {13, false}},
      {"esc", {27, false}},
      {"backspace", {8, false}},
      {"up", {scan::kUp, true}},
      {"down", {scan::kDown, true}},
      {"left", {scan::kLeft, true}},
      {"right", {scan::kRight, true}},
      {"f1", {scan::kF1, true}},
      {"F9", {scan::kF9, true}},
      {"f10", {scan::kF10, true}},
      {"home", {scan::kHome, true}},
      {"end", {scan::kEnd, true}},
      {"pgup", {scan::kPgUp, true}},
      {"pgdn", {scan::kPgDn, true}},
      {"ins", {scan::kIns, true}},
      {"del", {scan::kDel, true}},
      {"0x1b", {27, false}},
      {"0X7F", {0x7F, false}},
      {"0x00", {0, false}},
      {"0x23", {'#', false}},
      {"ext:0x3b", {scan::kF1, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // The word is set between a leading blank, a tab and a trailing comment, so each form of key
    // is also tried with loose spacing. The count 7 must survive beside it.
    const std::vector<ScriptedKey> keys = Parse(std::string("  7\t") + c.word + "   # note\n");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].emptyChecks, 7u);
    EXPECT_EQ(keys[0].key, c.key);
  }
}

TEST(KeyScriptTest, SkipsBlankAndCommentLines) {
  // The text also holds a CRLF ending and a last line with no line end. Its count, 10000000, is
  // the largest that one line may carry; the next test shows 10000001 refused.
  const std::vector<ScriptedKey> keys = Parse("# a session\n\n   \n0 y\r\n  # more\n10000000 n");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].key, (Key{'y', false}));
  EXPECT_EQ(keys[1].emptyChecks, platform::kMaxEmptyChecks);
  EXPECT_EQ(keys[1].key, (Key{'n', false}));
}

TEST(KeyScriptTest, AMalformedLineIsReportedByNumber) {
  // Counts are tried one past the limit, at the top of 32 bits and far beyond 64 bits; the message
  // must quote the digits as written, so a count that wrapped into range would show here. A
  // "close" may be followed by blank and comment lines but by no further entry, and the error
  // names the line of the close, not of the entry after it.
  const struct {
    // A string_view because one case has a zero byte inside it: the sv literal keeps its full
    // length, where a plain C string would end at that byte.
    std::string_view text;
    const char* error;
  } cases[] = {
      {"0 y\n0 n\n3 foo\n", "line 3: unknown key 'foo'"},
      {"x y\n", "line 1: bad count 'x'"},
      {"-1 y\n", "line 1: bad count '-1'"},
      {"+1 y\n", "line 1: bad count '+1'"},
      {"10000001 y\n",
       "line 1: the count 10000001 is more than the limit of 10000000 empty "
       "checks (a longer wait is 'N wait' lines)"},
      {"4294967295 y\n",
       "line 1: the count 4294967295 is more than the limit of 10000000 empty "
       "checks (a longer wait is 'N wait' lines)"},
      {"99999999999999999999999 y\n",
       "line 1: the count 99999999999999999999999 is more than "
       "the limit of 10000000 empty checks (a longer wait is 'N "
       "wait' lines)"},
      {"0 y\n5\n", "line 2: the key is missing in '5'"},
      {"0 #\n", "line 1: the key is missing in '0 #' ('#' starts a comment; the key # is 0x23)"},
      {"0 y\r0 n\r0 3\r",
       "line 1: expected 'N KEY', got '0 y\\r0 n\\r0 3\\r' (lines must end "
       "with LF, not CR alone)"},
      {"0 y \x1b[2J\0\n"sv, "line 1: expected 'N KEY', got '0 y \\x1b[2J\\x00'"},
      {"0 y n\n", "line 1: expected 'N KEY', got '0 y n'"},
      {"0 0x1\n", "line 1: unknown key '0x1'"},
      {"0 0xzz\n", "line 1: unknown key '0xzz'"},
      {"0 f11\n", "line 1: unknown key 'f11'"},
      {"0 ext:up\n", "line 1: unknown key 'ext:up'"},
      {"0 \xe9\n", "line 1: unknown key '\\xe9'"},
      {"0 a\\b\n", "line 1: unknown key 'a\\\\b'"},
      {"0 y\n4 close\n0 n\n", "line 2: 'close' must be the last line"},
      {"3 close\n# the end\n\n1 close\n", "line 1: 'close' must be the last line"},
      {"0 close now\n", "line 1: expected 'N KEY', got '0 close now'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(host::ShownText(c.text));
    std::string error;
    // The parser gives no keys at all for a bad script, even when the lines before the bad one are
    // good, as in the first case.
    EXPECT_FALSE(platform::ParseKeyScript(std::string(c.text), error));
    EXPECT_EQ(error, c.error);
  }
}

// A line of any length is shown cut to its first 60 characters, with the escapes
// counted as the characters they print.
TEST(KeyScriptTest, AnOffendingLineIsShownCutShort) {
  std::string error;
  EXPECT_FALSE(platform::ParseKeyScript("0 y " + std::string(1 << 20, 'z') + "\n", error));
  // "0 y " takes 4 of the 60 characters, which leaves 56 for the z's; the dots come on top of the
  // 60.
  EXPECT_EQ(error, "line 1: expected 'N KEY', got '0 y " + std::string(56, 'z') + "...'");
  EXPECT_FALSE(platform::ParseKeyScript("0 y " + std::string(100, '\x07') + "\n", error));
  std::string bells;
  // An escape prints as 4 characters, so 4 + 14 * 4 = 60 and the cut falls just after the
  // fourteenth bell.
  for (int i = 0; i < 14; ++i) bells += "\\x07";
  EXPECT_EQ(error, "line 1: expected 'N KEY', got '0 y " + bells + "...'");
}

// Every key the game can receive is written in a form that parses back to it.
TEST(KeyScriptTest, KeyNameAndTheParserAreInverses) {
  for (int extended = 0; extended < 2; ++extended) {
    for (int code = 0; code < 256; ++code) {
      const Key key{static_cast<std::uint8_t>(code), extended == 1};
      const std::string name = platform::KeyName(key);
      SCOPED_TRACE(name);
      // A blank or line end in a name would split the script line, and a # would start a comment,
      // so a name with one of them could not be read back.
      EXPECT_EQ(name.find_first_of(" \t\r\n#"), std::string::npos);
      const std::vector<ScriptedKey> keys = Parse("0 " + name + "\n");
      ASSERT_EQ(keys.size(), 1u);
      EXPECT_EQ(keys[0].key, key);
    }
  }
  EXPECT_EQ(platform::KeyName({'a', false}), "a");
  EXPECT_EQ(platform::KeyName({' ', false}), "space");
  // The character itself would start a comment, so its code is written instead. Code 9 below goes
  // out in hex too, since a tab separates fields.
  EXPECT_EQ(platform::KeyName({'#', false}), "0x23");
  EXPECT_EQ(platform::KeyName({13, false}), "enter");
  EXPECT_EQ(platform::KeyName({9, false}), "0x09");
  EXPECT_EQ(platform::KeyName({scan::kRight, true}), "right");
  // The "ext:" prefix carries the extended flag for a code without a name; a bare 0x01 would parse
  // back as a plain key.
  EXPECT_EQ(platform::KeyName({0x01, true}), "ext:0x01");
}

TEST(KeyScriptTest, AClosingLineEndsTheFile) {
  const std::vector<ScriptedKey> keys = Parse("0 y\n12 CLOSE   # window closed\n\n# end\n");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_FALSE(keys[0].close);
  EXPECT_TRUE(keys[1].close);
  EXPECT_EQ(keys[1].emptyChecks, 12u);
  // A single 'c' is still the key c, not a close.
  const std::vector<ScriptedKey> letter = Parse("0 c\n");
  ASSERT_EQ(letter.size(), 1u);
  EXPECT_FALSE(letter[0].close);
  EXPECT_EQ(letter[0].key, (Key{'c', false}));
}

TEST(ScriptedKeysTest, EachKeyWaitsForItsEmptyChecks) {
  int exhausted = 0;
  // Traced over the eight checks: two pass empty, a comes on the third, b with a count of 0 on the
  // fourth, one more is empty, c comes on the sixth, and the last two find the script used up.
  ScriptedKeys keys({{2, {'a', false}}, {0, {'b', false}}, {1, {'c', false}}},
                    [&exhausted] { ++exhausted; });
  std::string seen;
  for (int check = 0; check < 8; ++check) {
    const std::optional<Key> key = keys.Check();
    seen += key ? static_cast<char>(key->code) : '.';
  }
  EXPECT_EQ(seen, "..ab.c..");
  EXPECT_TRUE(keys.Exhausted());
  EXPECT_EQ(exhausted, 1);  // told once, however often it is asked afterwards
  EXPECT_EQ(keys.NextLineKey(), std::nullopt);
  EXPECT_EQ(exhausted, 1);
}

TEST(ScriptedKeysTest, LineInputTakesKeysAtOnceAndCountsNothing) {
  ScriptedKeys keys({{5, {'a', false}}, {3, {'b', false}}, {1, {'c', false}}}, nullptr);
  EXPECT_EQ(keys.Check(), std::nullopt);  // one of a's five
  // The four checks that a still had to wait are dropped, and so are b's three. They are not
  // carried over to c, whose single check is counted afresh below.
  EXPECT_EQ(keys.NextLineKey(), (Key{'a', false}));
  EXPECT_EQ(keys.NextLineKey(), (Key{'b', false}));
  // c still waits its one check at the keyboard.
  EXPECT_EQ(keys.Check(), std::nullopt);
  EXPECT_EQ(keys.Check(), (Key{'c', false}));
}

// "N wait" lets N checks pass with no key; the next line's checks follow on. Line
// input passes over waits as it passes over counts.
TEST(ScriptedKeysTest, AWaitLineAddsItsChecksToTheNextKey) {
  const std::vector<ScriptedKey> parsed = Parse("2 wait\n0 WAIT\n1 a\n3 wait\n");
  // Waits stay entries of their own after parsing and are not folded into the next key's count, so
  // four lines give four entries.
  ASSERT_EQ(parsed.size(), 4u);
  EXPECT_TRUE(parsed[0].wait);
  EXPECT_FALSE(parsed[2].wait);
  int exhausted = 0;
  ScriptedKeys keys(parsed, [&exhausted] { ++exhausted; });
  std::string seen;
  for (int check = 0; check < 8; ++check) {
    const std::optional<Key> key = keys.Check();
    seen += key ? static_cast<char>(key->code) : '.';
    if (check == 6) {
      EXPECT_EQ(exhausted, 0) << "the last wait's three checks still pass";
    }
  }
  // 2 + 0 + 1 = 3 empty checks come before a, then the last line's three; the handler runs on the
  // eighth check, not on the one that uses up the wait.
  EXPECT_EQ(seen, "...a....");
  EXPECT_EQ(exhausted, 1);

  ScriptedKeys line(Parse("5 wait\n4 b\n"), nullptr);
  EXPECT_EQ(line.NextLineKey(), (Key{'b', false}));
}

TEST(ScriptedKeysTest, AnExhaustedHandlerMayThrowToEndTheSession) {
  struct End {};
  ScriptedKeys keys({{0, {'q', false}}}, [] { throw End{}; });
  EXPECT_EQ(keys.Check(), (Key{'q', false}));
  EXPECT_THROW(keys.Check(), End);
  // The source has to count itself as exhausted before it calls the handler. If it did so
  // afterwards, the throw would skip that step and this check would throw again.
  EXPECT_EQ(keys.Check(), std::nullopt);
}

// After a close's N empty checks the next check ends the session, at a keyboard
// check or at line input, whatever came before.
TEST(ScriptedKeysTest, AClosingLineEndsTheSessionAfterItsEmptyChecks) {
  struct End {};
  for (const std::uint32_t emptyChecks : {0u, 1u, 5u}) {
    SCOPED_TRACE(emptyChecks);
    int ended = 0;
    // The third member marks the entry as a close, so its key is left empty. The handler throws to
    // show at which check the session ends.
    ScriptedKeys keys({{0, {'a', false}}, {emptyChecks, {}, true}}, [&ended] {
      ++ended;
      throw End{};
    });
    EXPECT_EQ(keys.Check(), (Key{'a', false}));
    for (std::uint32_t check = 0; check < emptyChecks; ++check) {
      EXPECT_EQ(keys.Check(), std::nullopt);
      EXPECT_FALSE(keys.Finished());  // a window session still runs its last checks
    }
    EXPECT_EQ(ended, 0);
    // With a count of 0 this is the check right after the key; with 5 it is the sixth.
    EXPECT_THROW(keys.Check(), End);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(keys.Exhausted());
    EXPECT_EQ(keys.Check(), std::nullopt);
    EXPECT_EQ(ended, 1);
  }
  int ended = 0;
  // Line input reaches the end at once and skips the close's three checks. This handler returns
  // instead of throwing, so the caller gets no key.
  ScriptedKeys line({{0, {'a', false}}, {3, {}, true}}, [&ended] { ++ended; });
  EXPECT_EQ(line.NextLineKey(), (Key{'a', false}));
  EXPECT_EQ(line.NextLineKey(), std::nullopt);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(line.Finished());
}

// A session recorded from a key file replays to the same keys at the same checks.
TEST(RecordingKeysTest, ARecordedSessionReplaysIdentically) {
  // The first run of checks ends inside the 7 that J waits for, so line input takes J early. The
  // recorded counts need not match this text, which is why the test compares what the reader saw
  // and not the two scripts.
  const std::vector<ScriptedKey> original = Parse(
      "3 y\n0 up\n2 0x23\n"
      "7 J\n0 o\n4 backspace\n"  // line input takes these, after keyboard checks
      "1 space\n0 f9\n12 enter\n");
  // What the game does: 'k' keyboard check, 'l' line-input key.
  const std::string pattern = "kkkkkkkkkkkklllkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk";

  // Takes the common base class, so that the recorder and the replay are driven by the same steps.
  // A dot stands for a step that gave no key.
  const auto run = [&pattern](platform::KeySource& source) {
    std::string trace;
    for (const char step : pattern) {
      const std::optional<Key> key = step == 'k' ? source.Check() : source.NextLineKey();
      trace += key ? "[" + platform::KeyName(*key) + "]" : ".";
    }
    return trace;
  };

  ScriptedKeys played(original, nullptr);
  std::ostringstream file;
  platform::RecordingKeys recorder(played, file);
  const std::string recordedTrace = run(recorder);
  // If the pattern stopped before the script's end, the last keys would be missing from both
  // traces and the comparison would say nothing about them.
  ASSERT_TRUE(played.Exhausted());

  ScriptedKeys replayed(Parse(file.str()), nullptr);
  EXPECT_EQ(run(replayed), recordedTrace);
  EXPECT_TRUE(replayed.Exhausted());
  EXPECT_NE(recordedTrace.find("[J][o][backspace]"), std::string::npos);
  EXPECT_EQ(file.str().substr(0, 4), "3 y\n");
}

// A wait longer than one line may hold is recorded as "N wait" lines before the
// key, and replays to the key at the same check.
TEST(RecordingKeysTest, ALongWaitIsSplitIntoWaitLines) {
  // Comes to 20000005. The entry is built directly because the limit applies to a line of text,
  // and the parser would refuse this count.
  constexpr std::uint32_t kChecks = 2 * platform::kMaxEmptyChecks + 5;
  ScriptedKeys typed({{kChecks, {'y', false}}}, nullptr);
  std::ostringstream file;
  platform::RecordingKeys recorder(typed, file);
  std::uint32_t empty = 0;
  while (!recorder.Check()) ++empty;
  EXPECT_EQ(empty, kChecks);
  // The two full waits and the remainder add up again: 10000000 + 10000000 + 5. The remainder goes
  // on the key's own line.
  EXPECT_EQ(file.str(), "10000000 wait\n10000000 wait\n5 y\n");

  ScriptedKeys replayed(Parse(file.str()), nullptr);
  std::uint32_t replayedEmpty = 0;
  while (!replayed.Check()) ++replayedEmpty;
  EXPECT_EQ(replayedEmpty, kChecks);
}

// A closed session: the recording ends with "N close", N the empty checks after
// the last key, and its replay ends at the very check where the window was closed.
TEST(RecordingKeysTest, AClosedSessionReplaysToTheCheckOfTheClose) {
  platform::LiveKeys typed;
  std::ostringstream file;
  platform::RecordingKeys recorder(typed, file);
  // Shared by the recording and the replay, so both must pass the same number of empty checks
  // between keys.
  const auto checks = [](platform::KeySource& source, int count) {
    for (int i = 0; i < count; ++i) EXPECT_EQ(source.Check(), std::nullopt);
  };
  checks(recorder, 4);
  typed.Push({'y', false});
  EXPECT_EQ(recorder.Check(), (Key{'y', false}));
  typed.Push({'J', false});
  EXPECT_EQ(recorder.NextLineKey(), (Key{'J', false}));
  checks(recorder, 9);
  recorder.RecordClose();
  recorder.RecordClose();  // written once
  typed.Push({'z', false});
  // After the close the recorder still hands keys to the reader; it just stops writing them down.
  EXPECT_EQ(recorder.Check(), (Key{'z', false}));  // and nothing after it
  // The count starts again after a key, whichever way it was taken: J follows y with no check
  // between and gets 0, and the nine checks after J belong to the close.
  EXPECT_EQ(file.str(), "4 y\n0 J\n9 close\n");

  struct End {};
  ScriptedKeys replayed(Parse(file.str()), [] { throw End{}; });
  checks(replayed, 4);
  EXPECT_EQ(replayed.Check(), (Key{'y', false}));
  EXPECT_EQ(replayed.NextLineKey(), (Key{'J', false}));
  checks(replayed, 9);
  EXPECT_THROW(replayed.Check(), End);
}

TEST(LiveKeysTest, HoldsFifteenKeysAndDropsFurtherOnes) {
  platform::LiveKeys keys;
  // Pushes a to t. The first fifteen, a to o, stay, so a full buffer refuses the new key and does
  // not push out the oldest.
  for (int i = 0; i < 20; ++i) keys.Push({static_cast<std::uint8_t>('a' + i), false});
  std::string taken;
  while (const std::optional<Key> key = keys.Check()) taken += static_cast<char>(key->code);
  EXPECT_EQ(taken, "abcdefghijklmno");
  // Taking keys makes room again. Line input on an empty buffer then returns no key and does not
  // wait for one.
  keys.Push({'z', false});
  EXPECT_EQ(keys.NextLineKey(), (Key{'z', false}));
  EXPECT_EQ(keys.NextLineKey(), std::nullopt);
}

}  // namespace platform_key_script_test
