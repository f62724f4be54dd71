// SPDX-License-Identifier: GPL-3.0-or-later
// A back end whose keys are wrapped: a key file played before the keyboard, a
// recorder writing them down, the end of a session at the check after a close.
#pragma once

#include "platform/host.h"

namespace platform {

// Everything of `backEnd` (its pacing, its close, its speaker) with the keys of
// `keys`, which as a rule wraps backEnd.Keys().
class HostWithKeys final : public Host {
 public:
  HostWithKeys(Host& backEnd, KeySource& keys) : backEnd_(backEnd), keys_(keys) {}

  void Pace(Turns now, const VideoBios& screen) override { backEnd_.Pace(now, screen); }
  void PaceKeyboardCheck(Turns now, const VideoBios& screen) override {
    backEnd_.PaceKeyboardCheck(now, screen);
  }
  void WaitForHostInput(Turns now, const VideoBios& screen) override {
    backEnd_.WaitForHostInput(now, screen);
  }
  bool CloseRequested() const override { return backEnd_.CloseRequested(); }
  KeySource& Keys() override { return keys_; }
  void OnSpeakerChange(const SpeakerChange& change) override { backEnd_.OnSpeakerChange(change); }

 private:
  Host& backEnd_;
  KeySource& keys_;
};

}  // namespace platform
