// SPDX-License-Identifier: GPL-3.0-or-later
// A whole emulated machine for tests: the headless back end, scripted keys, a
// fresh game directory and a fresh session (GameState, notes) made as the
// programs make theirs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/session.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/video_bios.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// The headless back end, noting each video mode that the game's services run in,
// in order (a mode is seen at the first service after it was set).
class ModeLogHost final : public platform::Host {
 public:
  explicit ModeLogHost(platform::KeySource& keys) : keys_(keys) {}
  void Pace(platform::Turns, const platform::VideoBios& screen) override {
    ++paces_;
    if (modes_.empty() || modes_.back() != screen.GetMode()) modes_.push_back(screen.GetMode());
  }
  void WaitForHostInput(platform::Turns, const platform::VideoBios&) override {}
  platform::KeySource& Keys() override { return keys_; }
  void OnSpeakerChange(const platform::SpeakerChange&) override {}
  const std::vector<std::uint8_t>& Modes() const { return modes_; }
  // How often the game's services have let the host pace.
  std::uint64_t Paces() const { return paces_; }

 private:
  platform::KeySource& keys_;
  std::vector<std::uint8_t> modes_;
  std::uint64_t paces_ = 0;
};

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

  platform::Pc& pc() { return session_->Pc(); }
  core::GameState& state() { return session_->State(); }
  core::BuildProfile& build() { return build_; }
  core::Context& ctx() { return session_->Ctx(); }
  core::RunNotes& notes() { return session_->Ctx().notes; }
  const std::filesystem::path& dir() const { return dir_.path(); }
  bool KeysExhausted() const { return keys_->Exhausted(); }
  // The video modes the game has run in so far, each change once.
  const std::vector<std::uint8_t>& ModesSeen() const { return host_.Modes(); }
  std::uint64_t HostPaces() const { return host_.Paces(); }

  // Writes a file into the game directory.
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

 private:
  TempDir dir_;
  std::unique_ptr<platform::ScriptedKeys> keys_;
  ModeLogHost host_;
  core::BuildProfile build_;  // tests may change its timing; the session reads it
  std::unique_ptr<core::Session> session_;
};

}  // namespace testing_support
