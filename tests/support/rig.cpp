// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/rig.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/support/files.h"

namespace testing_support {

// Builds and removes what a test's machine stands on: a temporary folder, scripted keys, a host
// and a session that joins them. The constructors taking key text parse it first, and all of them
// end in the one that takes a build and a key list. Setup failures leave as exceptions.
TempDir::TempDir() {
  // mkdtemp replaces the six trailing X's in place, so the string must be writable and end with
  // them.
  std::string pattern = (std::filesystem::temp_directory_path() / "golf-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error_code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Rig::Rig(std::vector<platform::ScriptedKey> keys) : Rig(core::Golf320Profile(), std::move(keys)) {}

// The session is given the member build_, not the argument, so it must be initialised after
// build_, host_ and dir_.
Rig::Rig(const core::BuildProfile& build, std::vector<platform::ScriptedKey> keys)
    : keys_(std::make_unique<platform::ScriptedKeys>(std::move(keys), [] { throw KeysUsedUp{}; })),
      host_(*keys_),
      build_(build),
      session_(std::make_unique<core::Session>(build_, host_,
                                               core::SessionFolders{dir_.path().string(), {}})) {}

static std::vector<platform::ScriptedKey> ParseOrThrow(const std::string& text) {
  std::string error;
  auto keys = platform::ParseKeyScript(text, error);
  if (!keys) throw std::invalid_argument(error);
  return *keys;
}

Rig::Rig(const std::string& keyScript) : Rig(ParseOrThrow(keyScript)) {}
Rig::Rig(const core::BuildProfile& build, const std::string& keyScript)
    : Rig(build, ParseOrThrow(keyScript)) {}

void Rig::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  if (!WriteBytes(dir_.path() / name, bytes)) {
    throw std::runtime_error("cannot write test file " + name);
  }
}

}  // namespace testing_support
