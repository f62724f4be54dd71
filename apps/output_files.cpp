// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/output_files.h"

#include <vector>

#include "host/files/whole_file.h"

namespace apps {

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error) {
  // The span views the bytes of `text` without a copy, and takes its length from size(), so zero
  // bytes count too.
  return host::WriteFileWhole(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

bool ReadKeyFile(const std::string& path, std::string& text, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // A failed read returns before `text` is touched, so the caller's old contents stay.
  if (!host::ReadRegularFile(path, kMaxKeyFileBytes, bytes, error)) return false;
  text.assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace apps
