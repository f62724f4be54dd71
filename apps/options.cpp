// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "apps/speed_option.h"
#include "host/files/shown_text.h"
#include "platform/keyboard.h"

namespace apps {

namespace {

// Reads options from the command line and the settings file, and writes the manual's sections on
// both, all from the one table kRows. ParseOptions and ReadSettings each start from a base
// Options, find a row by name and hand its text to SetValue, which picks the parser by the row's
// Kind. They differ on errors: the command line stops at the first, the settings file notes each
// bad line and goes on. SettingValue turns a kept value back into text. A new Kind needs a case in
// SetValue, Wanted and, if kept, SettingValue.
enum class Kind : std::uint8_t {
  Switch,   // --name, turned on
  Toggle,   // --name and --no-name; yes or no in the settings file
  Text,     // --name VALUE, any non-empty text
  Scale,    // a whole number 1-16
  Speed,    // a decimal number 0.01-100
  Volume,   // a whole number 0-100
  Scaling,  // smooth or integer
  Colours,  // a colour mode's name
};

// One option, and where its value goes. Switch and Toggle rows must set `flag` and Text rows
// `text`, because those are followed without a null check; for the other kinds SetValue names the
// field itself, so both stay null.
struct OptionRow {
  std::string_view name;  // without the leading "--"; the setting's key when kept
  Kind kind;
  std::string_view value;  // what the value is called in the help; empty for none
  bool kept;               // also a setting of the settings file
  std::string_view help;
  bool Options::*flag = nullptr;
  std::string Options::*text = nullptr;
};

// clang-format off
constexpr std::array kRows{
    OptionRow{"headless", Kind::Switch, "", false,
              "no window and no sound; the game runs as fast as it can", &Options::headless},
    OptionRow{"input", Kind::Text, "FILE", false,
              "play the keys of a key file (then the keyboard, in a window)", nullptr,
              &Options::input},
    OptionRow{"record", Kind::Text, "FILE", false,
              "write the keys typed, as a key file that --input replays", nullptr,
              &Options::record},
    OptionRow{"screenshot", Kind::Text, "FILE", false,
              "write the screen as PNG when the keys run out (headless), when the window is "
              "closed, or at the end", nullptr, &Options::screenshot},
    OptionRow{"state", Kind::Text, "FILE", false,
              "write the game's state as JSON at the same moment", nullptr, &Options::state},
    OptionRow{"dump-map", Kind::Text, "FILE", false,
              "write the 64,018-byte map buffer at the same moment", nullptr, &Options::dumpMap},
    OptionRow{"wav", Kind::Text, "FILE", false,
              "write what the speaker played over the whole run", nullptr, &Options::wav},
    OptionRow{"dir", Kind::Text, "DIR", false,
              "the game's directory: course, saved game, top-ten tables", nullptr, &Options::dir},
    OptionRow{"link-keys", Kind::Text, "FILE", false,
              "print the link to the web page that replays a key file, then stop (--input "
              "takes such a link, or its #keys= part, in place of a file)", nullptr,
              &Options::linkKeys},
    OptionRow{"page", Kind::Text, "URL", false,
              "the web page's address for --link-keys (default http://127.0.0.1:8320/, "
              "where make serve-web serves it)", nullptr, &Options::page},
    OptionRow{"scale", Kind::Scale, "N", true,
              "1-16 (default: the largest that fits 90% of the desktop); a scale too large for "
              "the desktop is brought down to fit"},
    OptionRow{"scaling", Kind::Scaling, "MODE", true,
              "smooth: the 4:3 picture as large as the window allows, smoothed where the scale "
              "is not whole (the default); integer: whole pixels only, in the shape nearest "
              "4:3, with black borders"},
    OptionRow{"colours", Kind::Colours, "MODE", true,
              "how the picture's colours are shown: pc, the PC's own (the default); deutan, "
              "protan, tritan, colours kept apart for a green-blind, red-blind or blue-blind "
              "player (and for the weaker forms of each); green, amber, white, a monochrome "
              "monitor of that phosphor, each colour a brightness of it. Ctrl+F10 steps "
              "through them; Print Screen saves the colours shown, --screenshot the PC's"},
    OptionRow{"fullscreen", Kind::Toggle, "", true,
              "start full screen, or in a window (Alt+Enter switches)", &Options::fullscreen},
    OptionRow{"speed", Kind::Speed, "F", true,
              "run F times the original PC's pace, 0.01-100 (default 1)"},
    OptionRow{"volume", Kind::Volume, "N", true,
              "the sound's volume in percent, 0-100 (default 100)"},
    OptionRow{"mute", Kind::Toggle, "", true,
              "start with the sound off, or on (the default)", &Options::mute},
    OptionRow{"pause-in-background", Kind::Toggle, "", true,
              "stand the game still while its window is hidden or another window has the "
              "keyboard (the default), or play on", &Options::pauseInBackground},
    OptionRow{"help", Kind::Switch, "", false, "show a summary of the options and keys",
              &Options::help},
    OptionRow{"version", Kind::Switch, "", false, "show the version", &Options::version},
    OptionRow{"manual", Kind::Switch, "", false,
              "write the manual page (roff) to standard output", &Options::manual},
};
// clang-format on

// The short name of --help, as most programs have it.
constexpr std::string_view kHelpAlias = "-h";

// An argument as a message shows it: cut short, control bytes escaped.
std::string Shown(std::string_view arg) { return host::ShownText(std::string(arg)); }

// Takes the whole text or nothing: "12x", " 12", "+12", an empty text and a number too big for int
// all fail, and `out` then keeps its old value.
bool ParseWhole(std::string_view text, int low, int high, int& out) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || at != end || value < low || value > high) return false;
  out = value;
  return true;
}

// The cast to unsigned char is needed because tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A toggle's value in the settings file.
bool ParseYesNo(std::string_view text, bool& out) {
  // Any mix of case is taken, so "Yes" and "ON" both count; for any other word `out` is left
  // alone.
  const std::string word = Lower(text);
  if (word == "yes" || word == "true" || word == "on" || word == "1") {
    out = true;
    return true;
  }
  if (word == "no" || word == "false" || word == "off" || word == "0") {
    out = false;
    return true;
  }
  return false;
}

// The colour modes' names: "pc, deutan, .. or white" or "pc|deutan|..|white".
std::string ColourModeList(std::string_view between, std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < host::kColourModes.size(); ++i) {
    // The separator goes in front of every name but the first, and `last` replaces it before the
    // final one, which gives "a, b or c" from ", " and " or ".
    if (i > 0) list += i + 1 == host::kColourModes.size() ? last : between;
    list += host::ColourModeName(host::kColourModes[i]);
  }
  return list;
}

// What a value of `row` must be, for its error message.
std::string Wanted(const OptionRow& row) {
  // The upper limits for scale and volume come from the constants SetValue checks against; the
  // other wordings are fixed text and must be changed by hand along with what SetValue takes.
  switch (row.kind) {
    case Kind::Scale:
      return "a whole number from 1 to " + std::to_string(kMaxScale);
    case Kind::Speed:
      return "a decimal number from 0.01 to 100";
    case Kind::Volume:
      return "a whole number from 0 to " + std::to_string(kMaxVolumePercent);
    case Kind::Scaling:
      return "smooth or integer";
    case Kind::Colours:
      return ColourModeList(", ", " or ");
    case Kind::Toggle:
      return "yes or no";
    case Kind::Switch:
    case Kind::Text:
      break;
  }
  return "a value";
}

// Sets the value of `row` from `value`; false when the value is not one it takes.
bool SetValue(const OptionRow& row, std::string_view value, Options& options) {
  switch (row.kind) {
    case Kind::Text:
      if (value.empty()) return false;
      options.*(row.text) = std::string(value);
      return true;
    case Kind::Scale:
      return ParseWhole(value, 1, kMaxScale, options.scale);
    case Kind::Speed:
      return ParseSpeed(value, options.speed);
    case Kind::Volume:
      return ParseWhole(value, 0, kMaxVolumePercent, options.volumePercent);
    case Kind::Scaling:
      if (value == "smooth") {
        options.scaling = host::ScalingMode::Smooth;
      } else if (value == "integer") {
        options.scaling = host::ScalingMode::Integer;
      } else {
        return false;
      }
      return true;
    case Kind::Colours:
      if (const std::optional<host::ColourMode> mode = host::ColourModeNamed(value)) {
        options.colours = *mode;
        return true;
      }
      return false;
    // Only the settings file gets here, as in "mute = no"; ParseOptions settles a toggle from its
    // name alone.
    case Kind::Toggle:
      return ParseYesNo(value, options.*(row.flag));
    // No caller brings a switch here: ParseOptions sets it directly, and no switch row is kept for
    // the settings file.
    case Kind::Switch:
      break;
  }
  return false;
}

// The match is exact, case included. The pointer is into kRows and so stays valid for the whole
// run. Rows that are not kept are found too, so code dealing with settings has to test `kept`
// itself.
const OptionRow* RowNamed(std::string_view name) {
  for (const OptionRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// Dropping '\r' lets a settings file with CRLF line ends read the same. The result is a view into
// `text`, not a copy.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The option as the manual lists it, with its other spellings: "--mute, --no-mute" or "--help,
// -h".
std::string Term(const OptionRow& row) {
  std::string term = "--" + std::string(row.name);
  if (row.kind == Kind::Toggle) term += ", --no-" + std::string(row.name);
  if (row.name == "help") term += ", " + std::string(kHelpAlias);
  return term;
}

}  // namespace

// Works on a copy of `base`, so options not named keep its values. The first bad argument returns
// an error with no options at all, not even those read before it.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const Options& base) {
  Options options = base;
  const auto fail = [](std::string error) { return ParsedOptions{std::nullopt, std::move(error)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string name = arg;
    std::optional<std::string> value;
    // Only the first '=' splits, so "--input=a=b" has the value "a=b". Arguments with a single
    // dash are not split, which leaves "-h=1" whole and unknown.
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const OptionRow* row = nullptr;
    bool negated = false;
    if (name == kHelpAlias) {
      row = RowNamed("help");
    } else if (name.starts_with("--no-")) {
      row = RowNamed(std::string_view(name).substr(5));
      negated = true;
      // Only a toggle can be negated: "--no-scale" finds the scale row and is then refused as
      // unknown. No row's own name starts with "no-", so testing that prefix first hides none of
      // them.
      if (row != nullptr && row->kind != Kind::Toggle) row = nullptr;
    } else if (name.starts_with("--")) {
      row = RowNamed(std::string_view(name).substr(2));
    }
    if (row == nullptr) {
      if (!arg.starts_with("-")) return fail("unexpected argument '" + Shown(arg) + "'");
      return fail("unknown option '" + Shown(arg) + "'");
    }
    if (row->kind == Kind::Switch || row->kind == Kind::Toggle) {
      // The command line says no by name, so "--mute=no" is refused even though "mute = no" is
      // right in the settings file.
      if (value) return fail("option '" + name + "' takes no value");
      options.*(row->flag) = !negated;
      continue;
    }
    if (!value) {
      // A following option is not taken for the value: "--input --headless" lacks one.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        return fail("option '" + name + "' needs a value");
      }
      // Moving `i` on keeps the value from being read as the next argument. A value with a single
      // dash does get this far, so "--scale -3" is told the range instead of that a value is
      // lacking.
      value = args[++i];
    }
    // Catches "--input=", whose value is present but empty. SetValue would refuse it as well, but
    // with the odder message "wants a value, not ''".
    if (row->kind == Kind::Text && value->empty())
      return fail("option '" + name + "' needs a value");
    if (!SetValue(*row, *value, options)) {
      return fail(name + " wants " + Wanted(*row) + ", not '" + Shown(*value) + "'");
    }
  }
  return ParsedOptions{options, {}};
}

// Never fails as a whole: each good line takes effect, and a key that is absent keeps its value
// from `base`. If a key is given twice, the later good value wins.
SettingsRead ReadSettings(std::string_view text, const Options& base) {
  SettingsRead read{base, {}};
  std::size_t number = 0;
  while (!text.empty()) {
    // A last line without a newline makes find return npos, which min turns into the end of the
    // text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    // Skips the newline too, if there is one; removing more than is left would be undefined. For
    // "a=1\nb" the first pass removes 4 of 5 characters, the second just 1.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank and comment lines are skipped, so the number in a message is the line's
    // place in the file.
    ++number;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const auto problem = [&read](std::string message) {
      // Past the limit problems are only counted, so a file that is not settings at all cannot
      // build an endless list.
      if (read.problems.size() < kMaxSettingsProblems) {
        read.problems.push_back(std::move(message));
      } else {
        ++read.moreProblems;
      }
    };
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problem(where + "'" + Shown(line) + "' is not a setting (key = value)");
      continue;
    }
    const std::string_view key = Trimmed(line.substr(0, eq));
    const std::string_view value = Trimmed(line.substr(eq + 1));
    const OptionRow* row = RowNamed(key);
    // A command-line option that is not kept, such as "input", is reported as unknown here, so the
    // settings file cannot set it.
    if (row == nullptr || !row->kept) {
      problem(where + "unknown key '" + Shown(key) + "'");
      continue;
    }
    if (!SetValue(*row, value, read.options)) {
      problem(where + std::string(key) + " wants " + Wanted(*row) + ", not '" + Shown(value) + "'");
    }
  }
  return read;
}

// In the table's order, and so the order in which the manual lists them.
std::vector<std::string> SettingKeys() {
  std::vector<std::string> keys;
  for (const OptionRow& row : kRows) {
    if (row.kept) keys.emplace_back(row.name);
  }
  return keys;
}

// The reverse of SetValue: the text it gives is in the form ReadSettings takes. It is empty for an
// unknown key or an option that is not kept.
std::string SettingValue(std::string_view key, const Options& options) {
  const OptionRow* row = RowNamed(key);
  if (row == nullptr || !row->kept) return {};
  switch (row->kind) {
    case Kind::Scale:
      return std::to_string(options.scale);
    case Kind::Volume:
      return std::to_string(options.volumePercent);
    case Kind::Speed: {
      std::array<char, 32> digits{};
      // Without a precision, to_chars writes the fewest digits that read back as the same number,
      // with a point whatever the locale and no exponent: 1 gives "1" and a half gives "0.5".
      const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(),
                                           options.speed, std::chars_format::fixed);
      return ec == std::errc{} ? std::string(digits.data(), end) : std::string("1");
    }
    case Kind::Scaling:
      return options.scaling == host::ScalingMode::Integer ? "integer" : "smooth";
    case Kind::Colours:
      return std::string(host::ColourModeName(options.colours));
    case Kind::Toggle:
      return options.*(row->flag) ? "yes" : "no";
    case Kind::Switch:
    case Kind::Text:
      break;
  }
  return {};
}

manual::Section OptionsSection(int windowWidth, int windowHeight) {
  manual::Section section;
  section.title = "Options";
  section.paragraphs = {
      "Options may be written --name VALUE or --name=VALUE; a later one overrides an earlier "
      "one, and every one overrides the settings file."};
  for (const OptionRow& row : kRows) {
    std::string help(row.help);
    // The window's size at scale 1 is the build's, so it is said here.
    if (row.kind == Kind::Scale) {
      // Goes in front of the row's own help: with 320 and 200 it reads "window of N x 320 by N x
      // 200 pixels, 1-16 (default: ...".
      help = "window of N x " + std::to_string(windowWidth) + " by N x " +
             std::to_string(windowHeight) + " pixels, " + help;
    }
    section.items.push_back({Term(row), std::string(row.value), std::move(help)});
  }
  return section;
}

manual::Section SettingsSection(const std::string& program) {
  manual::Section section;
  section.title = "Settings file";
  section.paragraphs = {
      "In a window the program reads $XDG_CONFIG_HOME/" + program + "/settings.ini (~/.config/" +
      program +
      "/settings.ini when XDG_CONFIG_HOME is unset or not absolute): lines of "
      "key = value, with '#' or ';' starting a comment line. A line that is not a setting, an "
      "unknown key or a bad value is reported with its line number and passed over. When the "
      "window closes, the scale the window was given, full screen, the volume, the sound "
      "switched off or on and the colour mode are written back into it if they were changed with "
      "the keys or the "
      "mouse, each on its own line, the rest of the file kept as it was. A headless run "
      "neither reads nor writes it. The keys:"};
  for (const OptionRow& row : kRows) {
    if (!row.kept) continue;
    // The table's value names suit the command line, where a toggle has none and a mode is just
    // "MODE". Here the words themselves are listed, while number settings keep their "N" or "F".
    std::string value(row.value);
    if (row.kind == Kind::Toggle) value = "yes|no";
    if (row.kind == Kind::Scaling) value = "smooth|integer";
    if (row.kind == Kind::Colours) value = ColourModeList("|", "|");
    section.items.push_back(
        {std::string(row.name) + " =", value, "the same as --" + std::string(row.name)});
  }
  return section;
}

}  // namespace apps
