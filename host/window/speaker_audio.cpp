// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window/speaker_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace host {

namespace {

// Plays the speaker through an SDL device whose own thread pulls samples by way of Callback, while
// the other methods change the same stream_ under mutex_. The constructor ends either with a
// running device or with SDL's message in problem_ and device_ at 0, after which calls that feed
// or pause the sound return at once. The destructor closes the device before the members go, as
// the callback holds a raw pointer to this object.
constexpr int kSampleRate = 44100;

// While the audio device is looked for, the sound library's own complaints about
// missing sound cards (as on a machine without one) stay off the terminal; what went
// wrong is still known from SDL_GetError.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    // Anything still buffered goes to /dev/null before the real stderr is put back.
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
    : stream_(turnSeconds, kSampleRate, ticksPerSecond, {kLatencySeconds, kMaxBacklogSamples}) {
  // Lives to the end of the constructor, so both SDL calls run silenced and the early returns
  // restore stderr too.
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
  // SDL opens a device paused; the callback is not asked for sound until this call.
  SDL_PauseAudioDevice(device_, 0);
}

SpeakerAudio::~SpeakerAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SpeakerAudio::Add(const platform::SpeakerChange& change) {
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  stream_.Add(change);
}

void SpeakerAudio::Publish(platform::Turns now, std::uint64_t dueTicks, double ticksPerTurn) {
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  stream_.Publish(now, dueTicks, ticksPerTurn);
}

void SpeakerAudio::Retime(platform::Turns from, double turnSeconds) {
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  stream_.Retime(from, turnSeconds);
}

void SpeakerAudio::SetGain(float gain) {
  if (device_ == 0) return;
  const std::lock_guard lock(mutex_);
  stream_.SetGain(gain);
}

void SpeakerAudio::Pause(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SpeakerAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SpeakerAudio*>(self);
  // Read before the lock is taken, so that a wait for the mutex does not shift the time given to
  // Fill.
  const std::uint64_t wall = SDL_GetPerformanceCounter();
  const std::lock_guard lock(audio.mutex_);
  // The size comes in bytes: 1024 of them are 256 mono float samples.
  audio.stream_.Fill(reinterpret_cast<float*>(stream),
                     static_cast<std::size_t>(bytes) / sizeof(float), wall);
}

}  // namespace host
