// SPDX-License-Identifier: GPL-3.0-or-later
// Where Print Screen puts its pictures: the user's pictures folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "apps/data_dirs.h"

namespace apps {

// The pictures folder named in the text of a user-dirs.dirs file: the last
// `XDG_PICTURES_DIR="..."` line, with `$HOME` at its start standing for `home` and
// a backslash taking the next character as it is. Nothing when there is no such
// line or its folder is not absolute (a relative one is ignored, as the base
// directory rules say).
std::optional<std::filesystem::path> PicturesEntry(std::string_view userDirs,
                                                   const std::string& home);

// The folder for screenshots, the first of: $XDG_PICTURES_DIR when absolute; the
// entry of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs when
// XDG_CONFIG_HOME is unset or not absolute); ~/Pictures when it is a folder; and
// else `dataDirectory`, the game's own data folder, which is always there.
std::filesystem::path PicturesDirectory(const Environment& env,
                                        const std::filesystem::path& dataDirectory);

}  // namespace apps
