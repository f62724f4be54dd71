// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys as --help and the manual page describe them, written beside
// their mapping (host_keys.cpp) so that the two are changed together.
#pragma once

#include <span>

namespace host {

struct HostKeyHelp {
  const char* keys;
  const char* does;
};
std::span<const HostKeyHelp> HostKeysHelp();

}  // namespace host
