// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a key file. Besides crashes and sanitizer reports it
// checks what the parser promises: a file it accepts is written back by KeyName
// into a file that parses to the same keys, every count is within the limit, and
// an error is one short line that shows no control byte of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace {

std::string WrittenBack(const std::vector<platform::ScriptedKey>& keys) {
  std::string text;
  for (const platform::ScriptedKey& key : keys) {
    const std::string word = key.close ? "close" : key.wait ? "wait" : platform::KeyName(key.key);
    text += std::to_string(key.emptyChecks) + " " + word + "\n";
  }
  return text;
}

bool Same(const std::vector<platform::ScriptedKey>& a,
          const std::vector<platform::ScriptedKey>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].emptyChecks != b[i].emptyChecks || a[i].close != b[i].close ||
        a[i].wait != b[i].wait || (!a[i].close && !a[i].wait && !(a[i].key == b[i].key))) {
      return false;
    }
  }
  return true;
}

// The longest error: the line number, the words around the shown text, the text.
constexpr std::size_t kMaxErrorChars = 240;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto keys = platform::ParseKeyScript(text, error);
  if (!keys) {
    if (error.empty() || error.size() > kMaxErrorChars) std::abort();
    for (const char c : error) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
        std::abort();
      }
    }
    return 0;
  }
  for (const platform::ScriptedKey& key : *keys) {
    if (key.emptyChecks > platform::kMaxEmptyChecks) std::abort();
  }
  std::string again;
  const auto reparsed = platform::ParseKeyScript(WrittenBack(*keys), again);
  if (!reparsed || !Same(*keys, *reparsed)) std::abort();
  return 0;
}
