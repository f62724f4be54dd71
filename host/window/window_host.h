// SPDX-License-Identifier: GPL-3.0-or-later
// The window back end: the emulated PC's screen in a window, its clock paced to
// wall time, the host's keyboard as the PC's, the speaker on the host's audio.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/colour_modes.h"
#include "host/frame_gate.h"
#include "host/pacer.h"
#include "host/picture_layout.h"
#include "host/picture_scaler.h"
#include "host/scan_out.h"
#include "host/window/shown_size.h"
#include "host/window/windowed_scale.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

struct SDL_Window;
union SDL_Event;

namespace host {

class SpeakerAudio;
enum class HostKeyAction : std::uint8_t;

struct WindowOptions {
  std::string program = "golf320";  // named in the title
  // The window at scale 1, and its smallest size: the picture at 4:3. golf320's
  // 320 x 200 picture has a 320 x 240 window, golf640's 640 x 400 one 640 x 480.
  int baseWidth = kBaseWindowWidth;
  int baseHeight = kBaseWindowHeight;
  int scale = 0;  // window of scale x baseWidth by scale x baseHeight; 0 fits the desktop
  bool fullscreen = false;
  double speed = 1.0;  // virtual time runs this many times the original's pace
  double turnSeconds = platform::kTurnSeconds;  // one turn at the original's pace
  int volumePercent = 100;
  bool mute = false;
  ScalingMode scaling = ScalingMode::Smooth;
  bool pauseInBackground = true;        // stand still while hidden or without the keyboard
  ColourMode colours = ColourMode::Pc;  // how the colour numbers are shown
  Frame icon;                           // the window's icon; none when empty
};

// What the player may have changed in the window, as it stands.
struct WindowSettings {
  int scale = 0;  // the whole scale of the window's size, as the player last resized it
  bool fullscreen = false;
  int volumePercent = 100;
  bool mute = false;
  ColourMode colours = ColourMode::Pc;
  bool operator==(const WindowSettings&) const = default;
};

// The volume keys' step.
constexpr int kVolumeStepPercent = 10;

// The window could not be opened (no display, no video driver).
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WindowHost final : public platform::Host {
 public:
  explicit WindowHost(const WindowOptions& options);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // False when no audio device could be opened: the game goes on silently.
  bool HasAudio() const;
  // The settings the window opened with, and as they are now.
  const WindowSettings& OpenedWith() const { return opened_; }
  WindowSettings Settings() const;
  // One line when the scale asked for was too large for the desktop; else empty.
  const std::string& ScaleNotice() const { return scaleNotice_; }
  // Called once when the host itself ends the session after a close (no keyboard
  // check came in time), before the game is told to quit.
  void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }
  // Called when Print Screen is pressed, with the picture the window shows at that
  // moment at the screen's native size, in the colours shown (empty before the
  // first picture). The program decides where it goes and returns what the title
  // says of it for kScreenshotNoteMs (where it went); the key never reaches the game.
  void SetOnScreenshot(std::function<std::string(const Frame&)> onScreenshot) {
    onScreenshot_ = std::move(onScreenshot);
  }

  // How long the title names a colour mode just chosen, shows a new volume, and
  // where a screenshot went: long enough to read a folder's path.
  static constexpr double kColoursNoteMs = 2000.0;
  static constexpr double kVolumeNoteMs = 2000.0;
  static constexpr double kScreenshotNoteMs = 5000.0;
  // How often the window's real size is asked for besides the window's events,
  // for window managers that change it without one.
  static constexpr double kSizeCheckMs = 100.0;

  // After a close the game runs on unpaced and unseen to its next keyboard check,
  // where the program ends the session; Pace throws HostQuit only if that check has
  // not come within kCloseGraceMs of wall time.
  static constexpr double kCloseGraceMs = 250.0;

  void Pace(platform::Turns now, const platform::VideoBios& screen) override;
  void PaceKeyboardCheck(platform::Turns now, const platform::VideoBios& screen) override;
  void PaceBusyWait(platform::Turns now, const platform::VideoBios& screen) override;
  void WaitForHostInput(platform::Turns now, const platform::VideoBios& screen) override;
  bool CloseRequested() const override { return closeRequested_; }
  // The keys typed into the window, in the order typed.
  platform::LiveKeys& Keys() override { return keys_; }
  void OnSpeakerChange(const platform::SpeakerChange& change) override;

 private:
  void PaceService(platform::Turns now, const platform::VideoBios& screen, Pacer::Service service);
  void SlowPace(platform::Turns now, const platform::VideoBios& screen, Pacer::Service service);
  void WaitUntil(std::uint64_t targetTicks, platform::Turns now, const platform::VideoBios& screen);
  void HandleEvent(const SDL_Event& event);
  void PollEvents();
  void PresentIfDue(platform::Turns now, const platform::VideoBios& screen);
  // Shows the screen; false when no pixel of the window changed.
  bool Present(platform::Turns displayTurns, const platform::VideoBios& screen);
  void ToggleFullscreen();
  void NextColours();
  void HandleWindowEvent(std::uint8_t event);
  void HandleHostKey(HostKeyAction action);
  bool Paused() const { return pauseInBackground_ && (hidden_ || unfocused_); }
  bool HostChangePending() const { return Paused() || speed_ != pacedSpeed_; }
  void ApplyHostChanges(platform::Turns now, const platform::VideoBios& screen);
  void StandStill(platform::Turns now, const platform::VideoBios& screen);
  void ApplyGain();
  void UpdateTitle();
  void ShowTitleNote(std::string note, double ms);
  void CheckShownSize();
  void RequestClose();
  void QuitIfCloseOverdue();
  std::uint64_t MillisecondsToTicks(double ms) const;

  Pacer pacer_;
  platform::LiveKeys keys_;
  std::unique_ptr<SpeakerAudio> audio_;

  SDL_Window* window_ = nullptr;
  PictureScaler scaler_;
  PictureLayout layout_;
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  PixelSize shown_;    // the window's size on the display, which the picture fills
  PixelSize laidOut_;  // the area the layout was made for
  std::uint64_t nextSizeCheckTicks_ = 0;
  Frame frame_;

  // The fast path of Pace: nothing to do before this wall tick (nor past the
  // pacer's bound).
  std::uint64_t nextSlowTicks_ = 0;
  bool keyArrived_ = false;  // a key was typed during this slow pace

  std::uint64_t eventIntervalTicks_;
  std::uint64_t nextEventsTicks_ = 0;
  FrameGate frames_;
  bool redraw_ = true;  // the window needs the whole picture again (resized, exposed)
  bool fullscreen_ = false;
  ScalingMode scaling_;
  std::string program_;
  double turnSeconds_;  // one turn at the original's pace
  std::string shownTitle_;
  std::string titleNote_;  // said in the title for a moment, until titleNoteUntilTicks_
  std::uint64_t titleNoteUntilTicks_ = 0;
  struct TitleInputs {
    bool paused = false;
    double speed = 1.0;
    bool muted = false;
    std::string note;
  };
  TitleInputs titleInputs_;  // what shownTitle_ was made from
  std::string scaleNotice_;
  WindowSettings opened_;
  WindowedScale windowedScale_;

  // The host's keys and the window's state.
  double speed_;       // asked for
  double pacedSpeed_;  // the pacer's and the sound's
  int volumePercent_;
  bool muted_;
  bool pauseInBackground_;
  ColourMode colours_;
  ColourMode shownColours_ = ColourMode::Pc;  // the colours the picture kept was made in
  bool hidden_ = false;                       // minimised or unmapped
  bool unfocused_ = false;                    // another window has the keyboard

  bool closeRequested_ = false;
  std::uint64_t closeDeadlineTicks_ = 0;  // when the host ends the session itself
  std::function<void()> onClose_;
  std::function<std::string(const Frame&)> onScreenshot_;
};

}  // namespace host
