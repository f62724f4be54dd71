// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: where it lives, and how the window's changes go back into it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/data_dirs.h"

namespace apps {

// The most a settings file may hold; a few hundred bytes is usual.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

// $XDG_CONFIG_HOME/<program>/settings.ini, or ~/.config/<program>/settings.ini when
// XDG_CONFIG_HOME is unset or not absolute; nothing without either.
std::optional<std::filesystem::path> SettingsPath(const Environment& env,
                                                  const std::string& program);

// The text of the settings file at `path`: empty when there is none. False (and
// `error` says why) when there is one that cannot be read.
bool ReadSettingsFile(const std::filesystem::path& path, std::string& text, std::string& error);

// `text` with the settings of `changes` (key, value) written in: the last line of
// each key gets the new value, a key without a line gets one at the end, and
// every other line (comments, other settings, lines in error) stays as it was.
// An empty `text` starts with a comment saying what the file is, for `program`.
using SettingChanges = std::vector<std::pair<std::string, std::string>>;
std::string WithSettings(std::string_view text, const SettingChanges& changes,
                         const std::string& program);

// Writes `text` as the settings file at `path`, making its folder when it is
// missing; a file that is a link is written where the link leads (a settings
// folder kept elsewhere stays linked). False (and `error` says why) on failure.
bool WriteSettingsFile(const std::filesystem::path& path, const std::string& text,
                       std::string& error);

}  // namespace apps
