// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a link's keys, both as the fragment's text and as the
// compressed bytes it carries. Besides crashes and sanitizer reports it checks what
// the reader promises: a key file it gives is within the limit, it gives one or an
// error, and the link of a key file reads back to that file's key lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "apps/key_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& link : {std::string(apps::kKeysFragment) + bytes,
                                  std::string(apps::kKeysFragment) + apps::Base64Url(bytes)}) {
    std::string text;
    std::string error;
    const bool read = apps::KeyFileOfLink(link, text, error);
    if (read != error.empty()) std::abort();
    if (read && text.size() > apps::kMaxLinkedKeyFileBytes) std::abort();
  }
  std::string back;
  std::string error;
  if (!apps::KeyFileOfLink(apps::KeyLink("", "golf320", bytes), back, error) ||
      back != apps::KeyLines(bytes)) {
    std::abort();
  }
  return 0;
}
