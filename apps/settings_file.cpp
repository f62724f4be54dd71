// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/settings_file.h"

#include <system_error>

#include "apps/output_files.h"
#include "host/files/shown_text.h"
#include "host/files/whole_file.h"

namespace apps {

namespace fs = std::filesystem;

namespace {

// The key of a settings line, or nothing for a comment, a blank line or a line
// that is no setting.
std::optional<std::string_view> KeyOf(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  // Leading blanks are gone by now, so an indented "#" is a comment too, and a line holding just a
  // carriage return counts as empty.
  if (line.empty() || line.front() == '#' || line.front() == ';') return std::nullopt;
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view key = line.substr(0, eq);
  while (!key.empty() && blank(key.back())) key.remove_suffix(1);
  // A view into `line`, good only while that text lives. "speed = 2" gives "speed"; "= 2" gives an
  // empty key, not nothing.
  return key;
}

}  // namespace

std::optional<fs::path> SettingsPath(const Environment& env, const std::string& program) {
  const fs::path xdg = env.xdgConfigHome;
  if (!xdg.empty() && xdg.is_absolute()) return xdg / program / "settings.ini";
  const std::optional<fs::path> home = HomeFolder(env);
  if (!home) return std::nullopt;
  return *home / ".config" / program / "settings.ini";
}

bool ReadSettingsFile(const fs::path& path, std::string& text, std::string& error) {
  text.clear();
  std::error_code ec;
  // Looks at the name without following a link, so a link that leads nowhere goes on to the read
  // instead of passing for a missing file.
  if (!fs::exists(fs::symlink_status(path, ec))) return true;
  std::vector<std::uint8_t> bytes;
  std::string why;
  if (!host::ReadRegularFile(path, kMaxSettingsBytes, bytes, why)) {
    error = "cannot read the settings file " + host::ShownPath(path) + ": " + why;
    return false;
  }
  text.assign(bytes.begin(), bytes.end());
  return true;
}

std::string WithSettings(std::string_view text, const SettingChanges& changes,
                         const std::string& program) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // "a\nb" and "a\nb\n" both give the lines a and b: a final newline makes no empty line, and
    // the text returned ends in one either way.
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  if (lines.empty()) {
    lines.push_back("# Settings of " + program + " (see " + program +
                    "(6)); the command line overrides them.");
  }
  for (const auto& [key, value] : changes) {
    const std::string line = key + " = " + value;
    bool written = false;
    for (auto it = lines.rbegin(); it != lines.rend() && !written; ++it) {
      // A line without a key equals no key, so comments are passed over. The whole line is
      // replaced, with anything that followed the old value.
      if (KeyOf(*it) == key) {
        *it = line;
        written = true;
      }
    }
    if (!written) lines.push_back(line);
  }
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
  return out;
}

bool WriteSettingsFile(const fs::path& path, const std::string& text, std::string& error) {
  std::error_code ec;
  fs::path target = path;
  // Renaming a new file over a link would replace the link itself, so the place it leads to is
  // written instead.
  if (fs::is_symlink(path, ec)) target = fs::weakly_canonical(path, ec);
  if (ec) target = path;
  // A failure here is not reported by itself; WriteWholeFile then fails and gives the reason.
  fs::create_directories(target.parent_path(), ec);
  std::string why;
  if (!WriteWholeFile(target.string(), text, why)) {
    error = "cannot write the settings file: " + why;
    return false;
  }
  return true;
}

}  // namespace apps
