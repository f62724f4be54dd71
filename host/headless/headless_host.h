// SPDX-License-Identifier: GPL-3.0-or-later
// The headless back end: no window, no audio, the clock unthrottled, the keys those
// it is given (a key file's, a test's), or none.
#pragma once

#include "platform/host.h"
#include "platform/keyboard.h"

namespace host {

class HeadlessHost final : public platform::Host {
 public:
  // A machine that nobody types on: every keyboard check finds nothing.
  HeadlessHost() : keys_(noKeys_) {}
  explicit HeadlessHost(platform::KeySource& keys) : keys_(keys) {}
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  void Pace(platform::Turns, const platform::VideoBios&) override {}
  void WaitForHostInput(platform::Turns, const platform::VideoBios&) override {}
  platform::KeySource& Keys() override { return keys_; }
  void OnSpeakerChange(const platform::SpeakerChange&) override {}

 private:
  platform::LiveKeys noKeys_;
  platform::KeySource& keys_;
};

}  // namespace host
