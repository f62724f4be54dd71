// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/window_host.h"

#include <SDL.h>

#include <algorithm>

#include "host/picture_layout.h"
#include "host/window/host_keys.h"
#include "host/window/late_wakeups.h"
#include "host/window/speaker_audio.h"
#include "host/window/speed_steps.h"
#include "host/window/window_title.h"
#include "platform/video_bios.h"

namespace host {

namespace {

// Events are taken at least this often while the game runs, so the window never
// looks hung and keys arrive promptly.
constexpr double kEventIntervalMs = 4.0;
// The wait for a key in DOS line input looks at the window this often.
constexpr int kLineInputWaitMs = 15;
// When the display does not say its refresh rate.
constexpr int kDefaultRefreshHz = 60;
// While the game stands still in the background, the window looks for its return
// this often (and keeps its picture drawn when it is uncovered).
constexpr int kPausedWaitMs = 100;

// SDL's video drivers that show nothing: it falls back to them when no display can
// be reached, and the game would then wait for ever for keys nobody can type.
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

// Takes an invisible driver only when SDL_VIDEODRIVER asked for that one.
void RefuseInvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return;
  const std::string name = driver;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  for (const char* invisible : kInvisibleDrivers) {
    if (name != invisible) continue;
    if (asked != nullptr && SDL_strcasestr(asked, invisible) != nullptr) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(
        "cannot open a window: no display could be reached (SDL started only its "
        "invisible '" +
        name + "' video driver)");
  }
}

// The icon as a surface that shares the frame's pixels; null when there is none.
SDL_Surface* IconSurface(const Frame& icon) {
  if (icon.width <= 0 || icon.height <= 0 ||
      icon.pixels.size() != static_cast<std::size_t>(icon.width) * icon.height) {
    return nullptr;
  }
  return SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32,
      icon.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

WindowHost::WindowHost(const WindowOptions& options)
    : pacer_(options.turnSeconds, options.speed, SDL_GetPerformanceFrequency()),
      eventIntervalTicks_(0),
      fullscreen_(options.fullscreen),
      scaling_(options.scaling),
      program_(options.program),
      turnSeconds_(options.turnSeconds),
      windowedScale_(options.scale, options.baseWidth, options.baseHeight),
      speed_(options.speed),
      pacedSpeed_(options.speed),
      volumePercent_(options.volumePercent),
      muted_(options.mute),
      pauseInBackground_(options.pauseInBackground),
      colours_(options.colours) {
  ForgiveLateWakeups();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
  }
  RefuseInvisibleDriver();
  eventIntervalTicks_ = MillisecondsToTicks(kEventIntervalMs);
  // The picture is composed here and only its changed rows are sent. X11 takes them
  // straight into the window; a detour through a 3D renderer would cost more than
  // the scaling itself when that renderer runs on the processor.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver != nullptr && std::string(driver) == "x11") {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }

  SDL_Rect usable{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const int scale = OpeningScale(options.scale, usable.w, usable.h, scaleNotice_, options.baseWidth,
                                 options.baseHeight);
  // Made hidden and shown once it has its icon and smallest size, so the desktop
  // never sees it without them.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  titleInputs_ = TitleInputs{false, speed_, muted_, {}};
  shownTitle_ = WindowTitle({program_, false, speed_, muted_, {}});
  window_ = SDL_CreateWindow(shownTitle_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             scale * options.baseWidth, scale * options.baseHeight, flags);
  if (window_ == nullptr) {
    const std::string problem = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("cannot open a window: " + problem);
  }
  SDL_SetWindowMinimumSize(window_, options.baseWidth, options.baseHeight);
  if (SDL_Surface* icon = IconSurface(options.icon)) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  SDL_ShowWindow(window_);
  opened_ = WindowSettings{scale, options.fullscreen, volumePercent_, muted_, colours_};
  // Where the window manager puts the window first is its doing, not the player's.
  windowedScale_ = WindowedScale(scale, options.baseWidth, options.baseHeight);
  windowedScale_.Switched(SDL_GetTicks64());

  SDL_DisplayMode mode{};
  int refreshHz = kDefaultRefreshHz;
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
    refreshHz = mode.refresh_rate;
  }
  frames_.SetInterval(SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(refreshHz));

  SDL_StartTextInput();
  audio_ = std::make_unique<SpeakerAudio>(options.turnSeconds / options.speed,
                                          SDL_GetPerformanceFrequency());
  ApplyGain();
}

WindowHost::~WindowHost() {
  audio_.reset();
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowHost::HasAudio() const { return audio_ && audio_->Open(); }

WindowSettings WindowHost::Settings() const {
  return WindowSettings{windowedScale_.Scale(), fullscreen_, volumePercent_, muted_, colours_};
}

std::uint64_t WindowHost::MillisecondsToTicks(double ms) const {
  return static_cast<std::uint64_t>(ms / 1000.0 * static_cast<double>(pacer_.TicksPerSecond()));
}

void WindowHost::OnSpeakerChange(const platform::SpeakerChange& change) { audio_->Add(change); }

void WindowHost::Pace(platform::Turns now, const platform::VideoBios& screen) {
  PaceService(now, screen, Pacer::Service::Other);
}

void WindowHost::PaceBusyWait(platform::Turns now, const platform::VideoBios& screen) {
  PaceService(now, screen, Pacer::Service::BusyWait);
}

void WindowHost::PaceKeyboardCheck(platform::Turns now, const platform::VideoBios& screen) {
  PaceService(now, screen, Pacer::Service::KeyboardCheck);
}

// Called on every machine service: the common case is one clock read and two compares.
void WindowHost::PaceService(platform::Turns now, const platform::VideoBios& screen,
                             Pacer::Service service) {
  if (closeRequested_) {
    // Nothing more to show or wait for: on to the next keyboard check.
    QuitIfCloseOverdue();
    return;
  }
  if (pacer_.WithinBound(now, service) && SDL_GetPerformanceCounter() < nextSlowTicks_) {
    return;
  }
  SlowPace(now, screen, service);
}

void WindowHost::SlowPace(platform::Turns now, const platform::VideoBios& screen,
                          Pacer::Service service) {
  keyArrived_ = false;
  const Pacer::Verdict verdict = pacer_.Check(now, SDL_GetPerformanceCounter());
  audio_->Publish(now, pacer_.TargetTicks(now), pacer_.TicksPerTurn());
  if (verdict == Pacer::Verdict::Ahead) WaitUntil(pacer_.TargetTicks(now), now, screen);

  std::uint64_t wall = SDL_GetPerformanceCounter();
  if (wall >= nextEventsTicks_) {
    PollEvents();
    nextEventsTicks_ = wall + eventIntervalTicks_;
  }
  if (closeRequested_) return;
  ApplyHostChanges(now, screen);
  if (closeRequested_) return;
  if (keyArrived_) {
    // A key wait that ran ahead goes on from here in step with wall time: the game
    // takes the key at its next keyboard check and answers it at once.
    pacer_.DropLead(now, SDL_GetPerformanceCounter());
    audio_->Publish(now, pacer_.TargetTicks(now), pacer_.TicksPerTurn());
  }
  PresentIfDue(now, screen);

  wall = SDL_GetPerformanceCounter();
  pacer_.BeginStretch(wall, service);
  nextSlowTicks_ = nextEventsTicks_;
  if (frames_.Pending()) nextSlowTicks_ = std::min(nextSlowTicks_, frames_.NextTicks());
}

// Sleeps until wall time reaches `targetTicks`, waking for the window's events, for
// a frame that is due and for the text cursor's blink; never spins. In a key wait
// (keyboard checks only) a key ends the sleep.
void WindowHost::WaitUntil(std::uint64_t targetTicks, platform::Turns now,
                           const platform::VideoBios& screen) {
  const std::uint64_t tickHz = pacer_.TicksPerSecond();
  const bool keyEndsWait = pacer_.KeyWait();
  for (;;) {
    PresentIfDue(now, screen);
    // A pause or a new speed is taken up by the caller, which paces anew from there.
    if (closeRequested_ || HostChangePending() || (keyEndsWait && keyArrived_)) return;
    const std::uint64_t wall = SDL_GetPerformanceCounter();
    if (wall >= targetTicks) return;
    // Less than a millisecond to go is within the pacing's slack.
    const auto targetMs = static_cast<int>((targetTicks - wall) * 1000 / tickHz);
    if (targetMs < 1) return;
    const std::uint64_t wake = WakeTicks(targetTicks, wall, frames_, pacer_, screen);
    // A frame or a blink is woken for a little late rather than early: a fraction
    // of a millisecond is not seen, and a sleep rounded down to nothing would spin.
    const int ms =
        wake == targetTicks
            ? targetMs
            : std::max(1, static_cast<int>(((wake - wall) * 1000 + tickHz - 1) / tickHz));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms) != 0) {
      HandleEvent(event);
      PollEvents();
    }
    nextEventsTicks_ = SDL_GetPerformanceCounter() + eventIntervalTicks_;
  }
}

void WindowHost::WaitForHostInput(platform::Turns now, const platform::VideoBios& screen) {
  if (closeRequested_) {
    // The program ends the session at the line input's next look for a key.
    QuitIfCloseOverdue();
    return;
  }
  audio_->Publish(now, pacer_.TargetTicks(now), pacer_.TicksPerTurn());
  PresentIfDue(now, screen);
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, kLineInputWaitMs) != 0) {
    HandleEvent(event);
    PollEvents();
  }
  nextEventsTicks_ = SDL_GetPerformanceCounter() + eventIntervalTicks_;
  if (!closeRequested_) ApplyHostChanges(now, screen);
  if (!closeRequested_) PresentIfDue(now, screen);
}

void WindowHost::ApplyHostChanges(platform::Turns now, const platform::VideoBios& screen) {
  if (Paused()) StandStill(now, screen);
  if (closeRequested_) return;
  if (speed_ != pacedSpeed_) {
    // The new pace starts here, so nothing already due comes earlier or later.
    pacedSpeed_ = speed_;
    pacer_.SetSpeed(speed_, now, SDL_GetPerformanceCounter());
    audio_->Retime(now, turnSeconds_ / speed_);
    audio_->Publish(now, pacer_.TargetTicks(now), pacer_.TicksPerTurn());
  }
  UpdateTitle();
}

// The game stands still inside this machine service until the window is back: the
// virtual clock does not move, so the game's timing (and a recording of it) is as
// if nothing had happened. The picture stays drawn; the sound stops.
void WindowHost::StandStill(platform::Turns now, const platform::VideoBios& screen) {
  audio_->Pause(true);
  UpdateTitle();
  while (Paused() && !closeRequested_) {
    PresentIfDue(now, screen);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kPausedWaitMs) != 0) {
      HandleEvent(event);
      PollEvents();
    }
    UpdateTitle();
  }
  const std::uint64_t wall = SDL_GetPerformanceCounter();
  pacer_.Restart(now, wall);
  nextEventsTicks_ = wall + eventIntervalTicks_;
  audio_->Publish(now, pacer_.TargetTicks(now), pacer_.TicksPerTurn());
  audio_->Pause(false);
}

void WindowHost::ApplyGain() {
  // Loudness grows with the square of the amplitude's share, so equal steps of
  // the volume sound like equal steps.
  const float share = static_cast<float>(volumePercent_) / 100.0f;
  audio_->SetGain(muted_ ? 0.0f : share * share);
}

void WindowHost::UpdateTitle() {
  if (!titleNote_.empty() && SDL_GetPerformanceCounter() >= titleNoteUntilTicks_) {
    titleNote_.clear();
  }
  // Called at every slow pace: the title is made again only when what it says changed.
  if (titleInputs_.paused == Paused() && titleInputs_.speed == speed_ &&
      titleInputs_.muted == muted_ && titleInputs_.note == titleNote_) {
    return;
  }
  titleInputs_ = TitleInputs{Paused(), speed_, muted_, titleNote_};
  const std::string title = WindowTitle({program_, Paused(), speed_, muted_, titleNote_});
  if (title == shownTitle_) return;
  shownTitle_ = title;
  SDL_SetWindowTitle(window_, title.c_str());
}

void WindowHost::ShowTitleNote(std::string note, double ms) {
  titleNote_ = std::move(note);
  titleNoteUntilTicks_ = SDL_GetPerformanceCounter() + MillisecondsToTicks(ms);
  UpdateTitle();
}

// The picture is laid out for the size the window has on the display, asked for
// after every change SDL tells of and every kSizeCheckMs besides: a window manager
// may answer a full-screen request late, differently, or not at all, and SDL's own
// idea of the size is then wrong.
void WindowHost::CheckShownSize() {
  const std::uint64_t wall = SDL_GetPerformanceCounter();
  nextSizeCheckTicks_ = wall + MillisecondsToTicks(kSizeCheckMs);
  const PixelSize size = ShownWindowSize(window_);
  windowedScale_.Seen(size.width, size.height, fullscreen_, SDL_GetTicks64());
  if (size == shown_) return;
  shown_ = size;
  redraw_ = true;
}

void WindowHost::RequestClose() {
  if (closeRequested_) return;
  closeRequested_ = true;
  closeDeadlineTicks_ = SDL_GetPerformanceCounter() + MillisecondsToTicks(kCloseGraceMs);
}

void WindowHost::QuitIfCloseOverdue() {
  if (SDL_GetPerformanceCounter() < closeDeadlineTicks_) return;
  if (onClose_) {
    const std::function<void()> onClose = std::move(onClose_);
    onClose_ = nullptr;
    onClose();
  }
  throw platform::HostQuit{};
}

void WindowHost::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void WindowHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      RequestClose();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& sym = event.key.keysym;
      const HostKeyPress press = MapKeyDown(sym.scancode, sym.sym, sym.mod);
      if (press.action == HostKeyAction::GameKey) {
        keys_.Push(press.key);
        keyArrived_ = true;
      } else if (press.action == HostKeyAction::Close) {
        RequestClose();
      } else if (event.key.repeat == 0) {
        // A held host key acts once; the volume and speed keys step again only
        // when pressed again, so they cannot run away.
        HandleHostKey(press.action);
      }
      break;
    }
    case SDL_TEXTINPUT:
      for (const platform::Key& key :
           MapTextInput(event.text.text, static_cast<Uint16>(SDL_GetModState()))) {
        keys_.Push(key);
        keyArrived_ = true;
      }
      break;
    default:
      break;
  }
}

void WindowHost::HandleWindowEvent(std::uint8_t event) {
  switch (event) {
    case SDL_WINDOWEVENT_CLOSE:
      RequestClose();
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      unfocused_ = true;
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      unfocused_ = false;
      return;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      hidden_ = true;
      return;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      hidden_ = false;
      break;
    default:
      break;
  }
  // Exposed, resized, restored, moved to another display: draw it again, for the
  // size it has now.
  redraw_ = true;
  CheckShownSize();
}

void WindowHost::HandleHostKey(HostKeyAction action) {
  switch (action) {
    case HostKeyAction::ToggleFullscreen:
      ToggleFullscreen();
      break;
    case HostKeyAction::Screenshot:
      // frame_ is the picture last presented: the screen exactly as shown, in the
      // colours the player sees.
      if (onScreenshot_) ShowTitleNote(onScreenshot_(frame_), kScreenshotNoteMs);
      break;
    case HostKeyAction::ToggleMute:
      muted_ = !muted_;
      ApplyGain();
      break;
    case HostKeyAction::VolumeDown:
    case HostKeyAction::VolumeUp: {
      const int step = action == HostKeyAction::VolumeUp ? kVolumeStepPercent : -kVolumeStepPercent;
      // Off the steps (from --volume), the first press lands on one.
      const int stepped = (volumePercent_ + (step > 0 ? 0 : kVolumeStepPercent - 1)) /
                              kVolumeStepPercent * kVolumeStepPercent +
                          step;
      volumePercent_ = std::clamp(stepped, 0, 100);
      ApplyGain();
      ShowTitleNote("volume " + std::to_string(volumePercent_) + "%", kVolumeNoteMs);
      break;
    }
    case HostKeyAction::SpeedDown:
    case HostKeyAction::SpeedUp:
      speed_ = NextSpeed(speed_, action == HostKeyAction::SpeedUp);
      break;
    case HostKeyAction::NextColours:
      NextColours();
      break;
    default:
      break;
  }
}

void WindowHost::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : Uint32{0});
  windowedScale_.Switched(SDL_GetTicks64());
  redraw_ = true;
  CheckShownSize();
}

// The next colour mode, shown at once and named in the title for a moment.
void WindowHost::NextColours() {
  colours_ = NextColourMode(colours_);
  redraw_ = true;
  ShowTitleNote("colours " + std::string(ColourModeName(colours_)), kColoursNoteMs);
}

void WindowHost::PresentIfDue(platform::Turns now, const platform::VideoBios& screen) {
  if (SDL_GetPerformanceCounter() >= nextSizeCheckTicks_) CheckShownSize();
  const std::uint64_t wall = SDL_GetPerformanceCounter();
  // The cursor blinks in wall time, also while virtual time stands (line input) or
  // runs ahead (a busy-wait about to be slept, a key wait).
  const platform::Turns displayTurns = pacer_.Anchored() ? pacer_.TurnsAt(wall) : now;
  if (!frames_.Due(wall, screen.Generation(), CursorBlinkPhase(screen, displayTurns), redraw_))
    return;
  redraw_ = false;
  if (!Present(displayTurns, screen)) frames_.NothingShown();
}

bool WindowHost::Present(platform::Turns displayTurns, const platform::VideoBios& screen) {
  platform::ChangedLines& changes = screen.Changes();
  ScanOutChanges(screen, displayTurns, changes, frame_, colours_, shownColours_);
  if (frame_.width <= 0 || frame_.height <= 0) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;

  bool all = redraw_;
  // The surface is as large as SDL takes the window to be; only the part of it the
  // window really has on the display is seen.
  const PixelSize area{shown_.width > 0 ? std::min(surface->w, shown_.width) : surface->w,
                       shown_.height > 0 ? std::min(surface->h, shown_.height) : surface->h};
  if (surface->w != surfaceWidth_ || surface->h != surfaceHeight_ || area != laidOut_ ||
      !scaler_.ConfiguredFor(frame_.width, frame_.height, layout_)) {
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    laidOut_ = area;
    layout_ = FitPicture(area.width, area.height, frame_.width, frame_.height, scaling_);
    scaler_.Configure(frame_.width, frame_.height, layout_);
    all = true;
  }
  const std::vector<PictureScaler::RowSpan>& spans =
      all ? scaler_.Scale(frame_, true) : scaler_.Scale(frame_, changes);
  changes.Clear();
  if (spans.empty() && !all) return false;

  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  if (all) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  const int bytesPerPixel = surface->format->BytesPerPixel;
  std::vector<SDL_Rect> rects;
  for (const PictureScaler::RowSpan& span : spans) {
    auto* target = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(layout_.y + span.first) * surface->pitch +
                   static_cast<std::ptrdiff_t>(layout_.x + span.left) * bytesPerPixel;
    SDL_ConvertPixels(span.width, span.count, SDL_PIXELFORMAT_ARGB8888,
                      scaler_.Row(span.first) + span.left,
                      layout_.width * static_cast<int>(sizeof(std::uint32_t)),
                      surface->format->format, target, surface->pitch);
    rects.push_back(
        SDL_Rect{layout_.x + span.left, layout_.y + span.first, span.width, span.count});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (all) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  return true;
}

}  // namespace host
