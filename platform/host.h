// SPDX-License-Identifier: GPL-3.0-or-later
// The one seam between the emulated PC and the machine it runs on: a back end
// implements platform::Host, and that is all it implements. It paces the virtual
// clock against the host's time, supplies the keyboard's keys and hears every
// change of the speaker; the PC asks nothing else of it.
//
// Three back ends implement it, in host/: the window back end (a real window,
// real-time pacing, audio), the headless back end (no window, unthrottled clock)
// and the web back end (a page's canvas, keys and Web Audio). The program picks one
// at start-up; nothing else in the game knows which it got. What a session puts
// around a back end's keys (a key file played first, a recorder) wraps them as a
// KeySource, and HostWithKeys hands the wrapped keys to the PC in the back end's
// place (platform/host_with_keys.h).
#pragma once

#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/turns.h"

namespace platform {

class VideoBios;

// Thrown from inside any machine service when the program is to end (the window
// was closed, or a scripted session ran out of keys). The game treats it as its
// quit path: it unwinds to the exit step, which restores text mode.
struct HostQuit {};

class Host : public SpeakerListener {
 public:
  ~Host() override = default;

  // --- Pacing -------------------------------------------------------------------
  // Virtual time has reached `now`. The window back end sleeps until wall time
  // catches up (waiting on host events, never spinning), takes the host's keys,
  // and presents the screen when it changed. The headless back end returns at once.
  // May throw HostQuit.
  virtual void Pace(Turns now, const VideoBios& screen) = 0;
  // The same for a keyboard check, the one service that shows and sounds nothing:
  // while the game does nothing but check the keyboard, the window back end lets
  // virtual time run further ahead and sleeps in longer slices until a key comes.
  virtual void PaceKeyboardCheck(Turns now, const VideoBios& screen) { Pace(now, screen); }
  // The same for a busy-wait, which shows and sounds nothing either: between the
  // keyboard checks of a key wait it lets virtual time run ahead as they do.
  virtual void PaceBusyWait(Turns now, const VideoBios& screen) { Pace(now, screen); }

  // The game is about to wait for a key in a way that needs the host to deliver
  // one (DOS buffered line input). Blocks until the host has taken new events;
  // the headless back end returns at once.
  virtual void WaitForHostInput(Turns now, const VideoBios& screen) = 0;

  // The player has closed the window. The session is to end at the game's next
  // keyboard check, where a replay of its recording ends too; the host ends it
  // itself (HostQuit from Pace) only if that check is long in coming.
  virtual bool CloseRequested() const { return false; }

  // --- Keys ---------------------------------------------------------------------
  // Where the keyboard's keys come from: the keys typed into the window or on the
  // page, or those of a key file in a headless run. Asked at every keyboard check.
  virtual KeySource& Keys() = 0;

  // --- Speaker ------------------------------------------------------------------
  // What the speaker plays from `change.at` on; the PC passes every change, stamped
  // with the virtual time, before any other listener hears it. A back end without
  // sound passes over it.
  void OnSpeakerChange(const SpeakerChange& change) override = 0;
};

}  // namespace platform
