// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session.h"

#include "core/forbidden_host_calls.h"

namespace core {

namespace {

// Runs while pc_, the first member, is being made, so it draws on the arguments alone.
platform::PcConfig ConfigOf(const BuildProfile& build, const SessionFolders& folders) {
  platform::PcConfig config;
  config.directory = folders.course;
  config.dataDirectory = folders.data;
  config.textFont = build.textFont;
  config.machine = build.machine;
  return config;
}

}  // namespace

// Members are initialised in the order the class declares them: ctx_ must stay after the three
// pointers, since its references bind to the objects they own.
Session::Session(const BuildProfile& build, platform::Host& host, const SessionFolders& folders)
    : pc_(std::make_unique<platform::Pc>(ConfigOf(build, folders), host)),
      state_(std::make_unique<GameState>()),
      port_(std::make_unique<PortRecord>()),
      ctx_{*pc_, *state_, build, port_->notes, port_->screenSave640} {}

}  // namespace core
