// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform/video_bios.h"

// The browser's side of the back end (host/web/page_glue.js). The waits give the
// processor back to the page and return when their time is up or a key came.
extern "C" {
void golf_page_init(const char* program, int sampleRate);
void golf_page_message(const char* text, int stopped);
void golf_page_wait(int ms);
void golf_page_open_data(const char* folder);
void golf_page_data_stored();
void golf_page_ended();
void golf_page_first_key_check();
void golf_page_canvas_size(int* width, int* height);
void golf_page_clear();
void golf_page_put_rows(const std::uint8_t* rgba, int x, int y, int width, int rows);
void golf_page_save_picture(const std::uint32_t* argb, int width, int height);
void golf_page_audio_rest();
void golf_page_audio_wake();
}

namespace host {

namespace {

// Wall time in microseconds of the page's clock.
constexpr std::uint64_t kTicksPerSecond = 1'000'000;
// While the game runs without waiting, it still gives the page the processor at
// least this often, so keys arrive and the canvas is painted.
constexpr std::uint64_t kYieldIntervalTicks = 4'000;
// The wait for a key in DOS line input looks at the page this often.
constexpr int kLineInputWaitMs = 15;
// Browsers paint at the display's rate, mostly 60 Hz; more frames are not seen.
constexpr std::uint64_t kPresentIntervalTicks = kTicksPerSecond / 60;
// Web Audio asks from the page's own thread, between the game's slices, in
// requests of 1,024 samples (23 ms); the latency and the backlog cover the gaps
// between the game's looks at the clock and the requests' jitter.
constexpr SpeakerStream::Timing kAudioTiming{0.030, 1024};
// Web Audio rests (its context suspended, no requests on the page's thread) after a
// second of silence, and wakes at the next tone: its start is within the stream's
// latency and backlog (53 ms) of a context resumed in a few milliseconds.
constexpr std::size_t kAudioRestSamples = 44100;
// Each sleep of the page costs a message, a timer and the game's stack unwound and
// rewound, some hundred times what the window's costs: a key wait runs ahead by as
// much as this, about six frames, and sleeps ten times a second. A key ends the
// sleep at once as in the window, and nothing is shown or heard in such a stretch.
constexpr double kKeyWaitAheadSeconds = 0.100;

// The ordinary slack of the page's pacing. A sleep shorter than 4 ms is a message's
// hop and then a timer (browsers stretch a chain of short timers to 4 ms), so the
// page runs ahead by up to 4 ms before it sleeps, a quarter of a display refresh,
// where the window runs 1 ms: the title's question otherwise slept 1 ms after many
// of the marker's blinks, its glyph and keyboard check taking 0.9 ms on golf640.
constexpr double kAheadSeconds = 0.004;

std::uint64_t WallTicks() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

// The page has one game, and so one host.
WebHost* thePage = nullptr;
// Where the page writes a key event's code (the first half) and key (the second),
// each ending in a zero byte.
constexpr std::size_t kKeyTextBytes = 64;
char keyText[2 * kKeyTextBytes];

}  // namespace

void ShowPageMessage(const std::string& text, bool stopped) {
  golf_page_message(text.c_str(), stopped ? 1 : 0);
}

WebHost::WebHost(const WebOptions& options)
    : options_(options),
      pacer_(options.turnSeconds, options.speed, kTicksPerSecond, kKeyWaitAheadSeconds,
             kAheadSeconds),
      audioRest_(kAudioRestSamples),
      frames_(kPresentIntervalTicks),
      colours_(options.colours) {
  thePage = this;
  golf_page_init(options_.programName.c_str(), kSampleRate);
}

WebHost::~WebHost() { thePage = nullptr; }

std::filesystem::path WebHost::OpenDataFolder() {
  const std::filesystem::path folder = std::filesystem::path("/data") / options_.programName;
  golf_page_open_data(folder.c_str());
  return folder;
}

void WebHost::Ended(platform::Turns now, const platform::VideoBios& screen) {
  Present(now, screen);
  golf_page_data_stored();
  golf_page_ended();
}

void WebHost::OnSpeakerChange(const platform::SpeakerChange& change) {
  // Until Web Audio has started only the speaker's state matters: it is where the
  // sound begins.
  lastChange_ = change;
  heardChange_ = true;
  if (audioRest_.Changed(change.sounding)) golf_page_audio_wake();
  if (audio_) audio_->Add(change);
}

void WebHost::SetColours(ColourMode colours) {
  colours_ = colours;
  recoloured_ = true;
}

void WebHost::StartAudio(int sampleRate) {
  if (audio_ && audio_->SampleRate() == sampleRate) return;
  audio_ = std::make_unique<SpeakerStream>(options_.turnSeconds / options_.speed, sampleRate,
                                           kTicksPerSecond, kAudioTiming);
  if (heardChange_) audio_->Add(lastChange_);
}

const float* WebHost::Samples(std::size_t count) {
  samples_.assign(count, 0.0f);
  if (audio_) audio_->Fill(samples_.data(), count, WallTicks());
  const bool sounding = heardChange_ && lastChange_.sounding;
  if (audioRest_.Filled(samples_.data(), count, sounding)) golf_page_audio_rest();
  return samples_.data();
}

void WebHost::Publish(platform::Turns now) {
  if (audio_) audio_->Publish(now, pacer_.TargetTicks(now), pacer_.TicksPerTurn());
}

PageKeyAction WebHost::KeyDown(const PageKeyEvent& event) {
  const PageKeyPress press = MapPageKey(event);
  if (press.action == PageKeyAction::GameKey) {
    keys_.Push(press.key);
    keyArrived_ = true;
  } else if (press.action == PageKeyAction::Screenshot && frame_.width > 0) {
    // frame_ is the picture last presented: the screen exactly as shown, in the
    // colours the player sees.
    golf_page_save_picture(frame_.pixels.data(), frame_.width, frame_.height);
  }
  return press.action;
}

void WebHost::Pace(platform::Turns now, const platform::VideoBios& screen) {
  PaceService(now, screen, Pacer::Service::Other);
}

void WebHost::PaceBusyWait(platform::Turns now, const platform::VideoBios& screen) {
  PaceService(now, screen, Pacer::Service::BusyWait);
}

void WebHost::PaceKeyboardCheck(platform::Turns now, const platform::VideoBios& screen) {
  if (!keyLookedFor_) {
    // The game looks for the player's first key: its start-up on the page is over.
    keyLookedFor_ = true;
    golf_page_first_key_check();
  }
  PaceService(now, screen, Pacer::Service::KeyboardCheck);
}

// Called on every machine service: the common case is one clock read and two compares.
void WebHost::PaceService(platform::Turns now, const platform::VideoBios& screen,
                          Pacer::Service service) {
  if (pacer_.WithinBound(now, service) && WallTicks() < nextSlowTicks_) return;
  SlowPace(now, screen, service);
}

void WebHost::SlowPace(platform::Turns now, const platform::VideoBios& screen,
                       Pacer::Service service) {
  keyArrived_ = false;
  const Pacer::Verdict verdict = pacer_.Check(now, WallTicks());
  Publish(now);
  if (verdict == Pacer::Verdict::Ahead) {
    WaitUntil(pacer_.TargetTicks(now), now, screen);
  } else if (WallTicks() >= nextYieldTicks_) {
    Sleep(0);
  }
  if (keyArrived_) {
    // A key wait that ran ahead goes on from here in step with wall time: the game
    // takes the key at its next keyboard check and answers it at once.
    pacer_.DropLead(now, WallTicks());
    Publish(now);
  }
  PresentIfDue(now, screen);

  pacer_.BeginStretch(WallTicks(), service);
  nextSlowTicks_ = nextYieldTicks_;
  if (frames_.Pending()) nextSlowTicks_ = std::min(nextSlowTicks_, frames_.NextTicks());
}

// Sleeps until wall time reaches `targetTicks`, waking for a frame that is due and
// for the text cursor's blink. In a key wait (keyboard checks only) a key ends the
// sleep.
void WebHost::WaitUntil(std::uint64_t targetTicks, platform::Turns now,
                        const platform::VideoBios& screen) {
  const bool keyEndsWait = pacer_.KeyWait();
  for (;;) {
    PresentIfDue(now, screen);
    if (keyEndsWait && keyArrived_) return;
    const std::uint64_t wall = WallTicks();
    if (wall >= targetTicks) return;
    // Less than a millisecond to go is within the pacing's slack.
    const auto targetMs = static_cast<int>((targetTicks - wall) / 1000);
    if (targetMs < 1) return;
    const std::uint64_t wake = WakeTicks(targetTicks, wall, frames_, pacer_, screen);
    // A frame or a blink is woken for a little late rather than early.
    const int ms =
        wake == targetTicks ? targetMs : std::max(1, static_cast<int>((wake - wall + 999) / 1000));
    Sleep(ms);
  }
}

void WebHost::Sleep(int ms) {
  golf_page_wait(ms);
  nextYieldTicks_ = WallTicks() + kYieldIntervalTicks;
}

void WebHost::WaitForHostInput(platform::Turns now, const platform::VideoBios& screen) {
  Publish(now);
  PresentIfDue(now, screen);
  Sleep(kLineInputWaitMs);
  PresentIfDue(now, screen);
}

void WebHost::PresentIfDue(platform::Turns now, const platform::VideoBios& screen) {
  int width = 0, height = 0;
  golf_page_canvas_size(&width, &height);
  const bool resized = width != canvasWidth_ || height != canvasHeight_;
  const std::uint64_t wall = WallTicks();
  // The cursor blinks in wall time, also while virtual time stands (line input) or
  // runs ahead (a busy-wait about to be slept, a key wait).
  const platform::Turns displayTurns = pacer_.Anchored() ? pacer_.TurnsAt(wall) : now;
  if (!frames_.Due(wall, screen.Generation(), CursorBlinkPhase(screen, displayTurns),
                   resized || recoloured_)) {
    return;
  }
  recoloured_ = false;
  if (!Present(displayTurns, screen)) frames_.NothingShown();
}

bool WebHost::Present(platform::Turns displayTurns, const platform::VideoBios& screen) {
  platform::ChangedLines& changes = screen.Changes();
  ScanOutChanges(screen, displayTurns, changes, frame_, colours_, shownColours_);
  int width = 0, height = 0;
  golf_page_canvas_size(&width, &height);
  if (frame_.width <= 0 || frame_.height <= 0 || width <= 0 || height <= 0) return false;

  bool all = false;
  if (width != canvasWidth_ || height != canvasHeight_ ||
      !scaler_.ConfiguredFor(frame_.width, frame_.height, layout_)) {
    canvasWidth_ = width;
    canvasHeight_ = height;
    layout_ = FitPicture(width, height, frame_.width, frame_.height);
    scaler_.Configure(frame_.width, frame_.height, layout_);
    all = true;
  }
  const std::vector<PictureScaler::RowSpan>& spans =
      all ? scaler_.Scale(frame_, true) : scaler_.Scale(frame_, changes);
  changes.Clear();
  if (all) golf_page_clear();
  for (const PictureScaler::RowSpan& span : spans) {
    // 0xFFRRGGBB as the canvas takes it: the bytes red, green, blue, alpha.
    rgba_.resize(static_cast<std::size_t>(span.width) * span.count * 4);
    std::uint8_t* out = rgba_.data();
    for (int y = span.first; y < span.first + span.count; ++y) {
      const std::uint32_t* row = scaler_.Row(y) + span.left;
      for (int x = 0; x < span.width; ++x) {
        const std::uint32_t pixel = row[x];
        *out++ = static_cast<std::uint8_t>(pixel >> 16);
        *out++ = static_cast<std::uint8_t>(pixel >> 8);
        *out++ = static_cast<std::uint8_t>(pixel);
        *out++ = 0xFF;
      }
    }
    golf_page_put_rows(rgba_.data(), layout_.x + span.left, layout_.y + span.first, span.width,
                       span.count);
  }
  return all || !spans.empty();
}

}  // namespace host

// --- What the page calls -----------------------------------------------------------

extern "C" {

EMSCRIPTEN_KEEPALIVE char* golf_page_key_text() { return host::keyText; }

// A key went down: its code and key are in golf_page_key_text(); `held` has bit 0
// for Alt, 1 for Ctrl, 2 for Meta and 3 for AltGr. Returns the PageKeyAction.
EMSCRIPTEN_KEEPALIVE int golf_page_key(int held) {
  if (host::thePage == nullptr) return 0;
  host::keyText[host::kKeyTextBytes - 1] = '\0';
  host::keyText[2 * host::kKeyTextBytes - 1] = '\0';
  host::PageKeyEvent event{host::keyText, host::keyText + host::kKeyTextBytes};
  event.alt = (held & 1) != 0;
  event.ctrl = (held & 2) != 0;
  event.meta = (held & 4) != 0;
  event.altGraph = (held & 8) != 0;
  return static_cast<int>(host::thePage->KeyDown(event));
}

// The player chose colour mode `index` (of host::kColourModes) on the page.
EMSCRIPTEN_KEEPALIVE void golf_page_colours(int index) {
  if (host::thePage == nullptr || index < 0 ||
      index >= static_cast<int>(host::kColourModes.size())) {
    return;
  }
  host::thePage->SetColours(host::kColourModes[static_cast<std::size_t>(index)]);
}

EMSCRIPTEN_KEEPALIVE void golf_page_audio_start(int sampleRate) {
  if (host::thePage != nullptr) host::thePage->StartAudio(sampleRate);
}

// The next `count` samples, as 32-bit floats in the game's memory.
EMSCRIPTEN_KEEPALIVE const float* golf_page_audio(int count) {
  if (host::thePage == nullptr || count <= 0) return nullptr;
  return host::thePage->Samples(static_cast<std::size_t>(count));
}

}  // extern "C"
