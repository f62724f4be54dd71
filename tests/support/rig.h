// A whole emulated machine for tests: the headless back end, scripted keys, a
// fresh game directory and a fresh GameState.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// Raised by the rig's key source when the game asks for more keys than the test
// gave it; the test sees it as an exception out of the routine under test.
struct KeysUsedUp {};

class Rig {
 public:
  explicit Rig(std::vector<platform::ScriptedKey> keys = {});
  // Keys from key-file text ("0 y\n3 enter\n").
  explicit Rig(const std::string& keyScript);
  // The machine of `build` (its text font and processor) with its profile; the
  // others give golf320's.
  explicit Rig(const core::BuildProfile& build, std::vector<platform::ScriptedKey> keys = {});
  Rig(const core::BuildProfile& build, const std::string& keyScript);

  platform::Pc& pc() { return *pc_; }
  core::GameState& state() { return *state_; }
  core::BuildProfile& build() { return build_; }
  core::Context& ctx() { return *ctx_; }
  const std::filesystem::path& dir() const { return dir_.path(); }
  bool KeysExhausted() const { return keys_->Exhausted(); }

  // Writes a file into the game directory.
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

 private:
  TempDir dir_;
  platform::HeadlessHost host_;
  std::unique_ptr<platform::ScriptedKeys> keys_;
  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<core::GameState> state_;
  core::BuildProfile build_ = core::Golf320Profile();
  std::unique_ptr<core::Context> ctx_;
};

}  // namespace testing_support
