/*
 * Speaker changes from the game become samples in the callback that SDL runs on its audio thread.
 * The game's side leaves changes, the time reached and the gain under `mutex_`; Fill takes the
 * same lock, renders up to the turn now due and copies from `rendered_`. Without a device,
 * `device_` stays 0 and the calls from the game return at once.
 */
#include "platform/window/speaker_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
// A starved request fades the last level out rather than cutting it off, so a
// stall of the game does not click.
constexpr float kFade = 0.995f;

// While the audio device is looked for, the sound library's own complaints about
// missing sound cards (as on a machine without one) stay off the terminal; what went
// wrong is still known from SDL_GetError.
class QuietStderr {
 public:
  // The descriptor itself is swapped, since libraries may write to it without going through this
  // program's stream. Text buffered earlier is flushed first so that it still appears. If dup
  // fails, stderr is left as it was.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    // Flushed before the descriptor is put back, or text buffered meanwhile would come out on the
    // terminal.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SpeakerAudio::SpeakerAudio(double turnSeconds, std::uint64_t ticksPerSecond)
    : ticksPerSecond_(ticksPerSecond), renderer_(turnSeconds, kSampleRate) {
  // Lives until the constructor returns, by the early returns too.
  const QuietStderr quiet;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem_ = SDL_GetError();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kDeviceSamples;
  want.callback = &SpeakerAudio::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    problem_ = SDL_GetError();
    return;
  }
  rendered_.reserve(kSampleRate);
  // SDL opens a device paused, so the callback starts only here, after `rendered_` has its room.
  SDL_PauseAudioDevice(device_, 0);
}

SpeakerAudio::~SpeakerAudio() {
  // Closing ends the callbacks before the members they use are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SpeakerAudio::Add(const SpeakerChange& change) {
  // With no callback to render them, the changes would only pile up.
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  renderer_.Add(change);
}

void SpeakerAudio::Publish(Turns now, std::uint64_t dueTicks, double ticksPerTurn) {
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  publishedNow_ = now;
  nowTicks_ = dueTicks;
  ticksPerTurn_ = ticksPerTurn;
  published_ = true;
}

void SpeakerAudio::Retime(Turns from, double turnSeconds) {
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  renderer_.Retime(from, turnSeconds);
}

void SpeakerAudio::SetGain(float gain) {
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  gain_ = gain;
}

void SpeakerAudio::Pause(bool paused) {
  // `mutex_` is not held here: SDL locks the device around the callback, which itself waits for
  // `mutex_`, so the two threads could block each other.
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SpeakerAudio::Callback(void* self, Uint8* stream, int bytes) {
  static_cast<SpeakerAudio*>(self)->Fill(reinterpret_cast<float*>(stream),
                                         static_cast<std::size_t>(bytes) / sizeof(float));
}

void SpeakerAudio::Fill(float* out, std::size_t count) {
  const std::uint64_t wall = SDL_GetPerformanceCounter();
  const std::lock_guard lock(mutex_);
  if (published_) {
    // The virtual time due a latency ago, never past what the game has reached.
    const auto latency =
        static_cast<std::uint64_t>(kLatencySeconds * static_cast<double>(ticksPerSecond_));
    Turns until = publishedNow_;
    // Say the latency is 1000 ticks, a turn 10 ticks, and the published turn due at tick 5000. At
    // tick 5400 the sound is 600 ticks early, so it stops 60 turns back; from tick 6000 on it runs
    // up to the published turn. The test also keeps the unsigned subtraction from wrapping.
    if (wall < nowTicks_ + latency) {
      const double early = static_cast<double>(nowTicks_ + latency - wall) / ticksPerTurn_;
      const auto back = static_cast<Turns>(early);
      until = back < publishedNow_ ? publishedNow_ - back : 0;
    }
    renderer_.RenderUntil(until, rendered_);
  }
  std::size_t available = rendered_.size() - renderedStart_;
  // Drops the oldest samples so that the delay cannot keep growing. With 3000 ready, 500 asked for
  // and a limit of 2000, 500 are skipped.
  if (available > count + kMaxBacklogSamples) {
    renderedStart_ += available - count - kMaxBacklogSamples;
    available = count + kMaxBacklogSamples;
  }
  const std::size_t taken = std::min(count, available);
  const auto from = rendered_.begin() + static_cast<std::ptrdiff_t>(renderedStart_);
  std::transform(from, from + static_cast<std::ptrdiff_t>(taken), out,
                 [this](float level) { return level * gain_; });
  renderedStart_ += taken;
  if (taken > 0) lastLevel_ = out[taken - 1];
  // `lastLevel_` already includes the gain. After 441 missing samples, 10 ms, about a ninth of it
  // is left.
  for (std::size_t i = taken; i < count; ++i) {
    lastLevel_ *= kFade;
    out[i] = lastLevel_;
  }
  // Used samples are passed over by index, and erased only once more than a second of them has
  // gathered, so the rest is seldom moved.
  if (renderedStart_ == rendered_.size()) {
    rendered_.clear();
    renderedStart_ = 0;
  } else if (renderedStart_ > static_cast<std::size_t>(kSampleRate)) {
    rendered_.erase(rendered_.begin(),
                    rendered_.begin() + static_cast<std::ptrdiff_t>(renderedStart_));
    renderedStart_ = 0;
  }
}

}  // namespace platform
