// SPDX-License-Identifier: GPL-3.0-or-later
// The web back end: the emulated PC's screen on a page's canvas, its clock paced to
// wall time, the page's keyboard as the PC's, the speaker through Web Audio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/audio_rest.h"
#include "host/colour_modes.h"
#include "host/frame_gate.h"
#include "host/pacer.h"
#include "host/picture_layout.h"
#include "host/picture_scaler.h"
#include "host/scan_out.h"
#include "host/speaker_stream.h"
#include "host/web/page_keys.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace host {

// Tells the player, on the page and in the browser's console. `stopped`: the game
// does not start because of it.
void ShowPageMessage(const std::string& text, bool stopped);

struct WebOptions {
  std::string programName = "golf320";  // names the data folder and the pictures saved
  double speed = 1.0;                   // virtual time runs this many times the original's pace
  double turnSeconds =
      platform::kTurnSeconds;           // one turn at the original's pace, as the program's machine
  ColourMode colours = ColourMode::Pc;  // how the colour numbers are shown
};

// The game runs on the page's one thread. Whenever it is to wait (the pacer says
// it is ahead of wall time) it sleeps and gives the processor back to the browser,
// which meanwhile delivers keys, paints the canvas and asks for sound; the game
// goes on where it stood (the build unwinds and rewinds its stack for that). It
// also yields now and then while it runs, so the page never stops responding.
class WebHost final : public platform::Host {
 public:
  explicit WebHost(const WebOptions& options);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // The page's folder of the program's files (the saved game and the top-ten
  // tables), kept in the browser's storage: loaded from there before this
  // returns, and stored back after every change the game makes to it.
  std::filesystem::path OpenDataFolder();
  // The game is over: shows its last screen, waits until the data folder is
  // stored, and tells the page.
  void Ended(platform::Turns now, const platform::VideoBios& screen);

  void Pace(platform::Turns now, const platform::VideoBios& screen) override;
  void PaceKeyboardCheck(platform::Turns now, const platform::VideoBios& screen) override;
  void PaceBusyWait(platform::Turns now, const platform::VideoBios& screen) override;
  void WaitForHostInput(platform::Turns now, const platform::VideoBios& screen) override;
  // The keys typed on the page, in the order typed.
  platform::LiveKeys& Keys() override { return keys_; }
  void OnSpeakerChange(const platform::SpeakerChange& change) override;

  // --- Called by the page, between the game's slices ----------------------------
  // A key went down; says what became of it (the page keeps its own default
  // action from every key that was not the browser's).
  PageKeyAction KeyDown(const PageKeyEvent& event);
  // The player chose another colour mode on the page: shown from the next frame.
  void SetColours(ColourMode colours);
  // Web Audio started at `sampleRate` Hz on the player's first key or click.
  void StartAudio(int sampleRate);
  // The next `count` samples of the speaker, for Web Audio to play.
  const float* Samples(std::size_t count);

  // The rate Web Audio is asked for, as in the window.
  static constexpr int kSampleRate = 44100;

 private:
  void PaceService(platform::Turns now, const platform::VideoBios& screen, Pacer::Service service);
  void SlowPace(platform::Turns now, const platform::VideoBios& screen, Pacer::Service service);
  void WaitUntil(std::uint64_t targetTicks, platform::Turns now, const platform::VideoBios& screen);
  void Sleep(int ms);
  void PresentIfDue(platform::Turns now, const platform::VideoBios& screen);
  // Shows the screen; false when no pixel of the canvas changed.
  bool Present(platform::Turns displayTurns, const platform::VideoBios& screen);
  void Publish(platform::Turns now);

  WebOptions options_;
  Pacer pacer_;
  platform::LiveKeys keys_;
  std::unique_ptr<SpeakerStream> audio_;
  std::vector<float> samples_;
  platform::SpeakerChange lastChange_;
  bool heardChange_ = false;
  AudioRest audioRest_;

  PictureScaler scaler_;
  PictureLayout layout_;
  int canvasWidth_ = 0, canvasHeight_ = 0;
  Frame frame_;
  std::vector<std::uint8_t> rgba_;  // picture rows as the canvas takes them

  std::uint64_t nextSlowTicks_ = 0;  // the fast path of Pace: nothing to do before
  std::uint64_t nextYieldTicks_ = 0;
  bool keyArrived_ = false;    // a key was typed since the last slow pace
  bool keyLookedFor_ = false;  // the game has checked the keyboard

  FrameGate frames_;
  ColourMode colours_;
  ColourMode shownColours_ = ColourMode::Pc;  // the colours the picture kept was made in
  bool recoloured_ = false;                   // the whole picture is due again in the new colours
};

}  // namespace host
