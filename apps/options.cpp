#include "apps/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/keyboard.h"

namespace apps {

namespace {

enum class Kind { Flag, Text, Scale, Speed };

// An argument as a message shows it: cut short, control bytes escaped.
std::string Shown(const std::string& arg) { return platform::ShownText(arg); }

struct OptionRule {
  std::string_view name;
  Kind kind;
  std::function<void(Options&)> flag;
  std::string Options::*text = nullptr;
};

const std::vector<OptionRule>& Rules() {
  static const std::vector<OptionRule> rules = {
      {"--headless", Kind::Flag, [](Options& o) { o.headless = true; }},
      {"--fullscreen", Kind::Flag, [](Options& o) { o.fullscreen = true; }},
      {"--help", Kind::Flag, [](Options& o) { o.help = true; }},
      {"--version", Kind::Flag, [](Options& o) { o.version = true; }},
      {"--input", Kind::Text, nullptr, &Options::input},
      {"--record", Kind::Text, nullptr, &Options::record},
      {"--screenshot", Kind::Text, nullptr, &Options::screenshot},
      {"--state", Kind::Text, nullptr, &Options::state},
      {"--dump-map", Kind::Text, nullptr, &Options::dumpMap},
      {"--wav", Kind::Text, nullptr, &Options::wav},
      {"--dir", Kind::Text, nullptr, &Options::dir},
      {"--scale", Kind::Scale, nullptr, nullptr},
      {"--speed", Kind::Speed, nullptr, nullptr},
  };
  return rules;
}

bool ParseScale(const std::string& text, int& scale) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || at != end || value < 1 || value > kMaxScale) return false;
  scale = value;
  return true;
}

// A decimal number, "2", "0.5" or "1.25": digits with at most one point among or
// before them, nothing else (no sign, blank, exponent or hexadecimal).
bool ParseSpeed(const std::string& text, double& speed) {
  const auto digits =
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const auto points = std::count(text.begin(), text.end(), '.');
  if (digits == 0 || points > 1 || static_cast<std::size_t>(digits + points) != text.size()) {
    return false;
  }
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc{} || at != end || !std::isfinite(value) || value < kMinSpeed ||
      value > kMaxSpeed) {
    return false;
  }
  speed = value;
  return true;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  Options options;
  const auto fail = [](std::string error) { return ParsedOptions{std::nullopt, std::move(error)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string name = arg;
    std::optional<std::string> value;
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const OptionRule* rule = nullptr;
    for (const OptionRule& candidate : Rules()) {
      if (candidate.name == name) rule = &candidate;
    }
    if (rule == nullptr) {
      if (!arg.starts_with("-")) return fail("unexpected argument '" + Shown(arg) + "'");
      return fail("unknown option '" + Shown(arg) + "'");
    }
    if (rule->kind == Kind::Flag) {
      if (value) return fail("option '" + name + "' takes no value");
      rule->flag(options);
      continue;
    }
    if (!value) {
      // A following option is not taken for the value: "--input --headless" lacks one.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        return fail("option '" + name + "' needs a value");
      }
      value = args[++i];
    }
    switch (rule->kind) {
      case Kind::Text:
        if (value->empty()) return fail("option '" + name + "' needs a value");
        options.*(rule->text) = *value;
        break;
      case Kind::Scale:
        if (!ParseScale(*value, options.scale)) {
          return fail("--scale wants a whole number from 1 to " + std::to_string(kMaxScale) +
                      ", not '" + Shown(*value) + "'");
        }
        break;
      case Kind::Speed:
        if (!ParseSpeed(*value, options.speed)) {
          return fail("--speed wants a decimal number from 0.01 to 100, not '" + Shown(*value) +
                      "'");
        }
        break;
      case Kind::Flag:
        break;
    }
  }
  return ParsedOptions{options, {}};
}

std::string HelpText(const std::string& program, int windowWidth, int windowHeight) {
  const std::string window =
      std::to_string(windowWidth) + " by N x " + std::to_string(windowHeight) + " pixels";
  return "Usage: " + program +
         " [options]\n"
         "\n"
         "Plays the golf game in a window, or headless for tests and recordings.\n"
         "\n"
         "Options:\n"
         "  --headless           no window and no sound; the game runs as fast as it can\n"
         "  --input FILE         play the keys of a key file (then the keyboard, in a window)\n"
         "  --record FILE        write the keys typed, as a key file that --input replays\n"
         "  --screenshot FILE    write the screen as PNG when the keys run out (headless),\n"
         "                       when the window is closed, or at the end\n"
         "  --state FILE         write the game's state as JSON at the same moment\n"
         "  --dump-map FILE      write the 64,018-byte map buffer at the same moment\n"
         "  --wav FILE           write what the speaker played over the whole run\n"
         "  --dir DIR            the game's directory: course, saved game, top-ten tables\n"
         "  --scale N            window of N x " +
         window +
         " (default: fits the desktop)\n"
         "  --fullscreen         start full screen (Alt+Enter switches)\n"
         "  --speed F            run F times the original PC's pace (default 1)\n"
         "  --help               show this text\n"
         "  --version            show the version\n"
         "\n"
         "Key file: one key per line, \"N KEY\": N keyboard checks find no key, then KEY is\n"
         "ready (a character, space, enter, esc, backspace, up, down, left, right, f1-f10,\n"
         "home, end, pgup, pgdn, ins, del, or 0xNN); '#' starts a comment. N is at most\n"
         "10000000; \"N wait\" lets N checks pass without a key.\n";
}

}  // namespace apps
