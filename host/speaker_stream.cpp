// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/speaker_stream.h"

#include <algorithm>

namespace host {

namespace {

// How quickly a starved request fades the last level out, per sample.
constexpr float kFade = 0.995f;

}  // namespace

SpeakerStream::SpeakerStream(double turnSeconds, int sampleRate, std::uint64_t ticksPerSecond,
                             Timing timing)
    : ticksPerSecond_(ticksPerSecond), timing_(timing), renderer_(turnSeconds, sampleRate) {
  rendered_.reserve(static_cast<std::size_t>(sampleRate));
}

void SpeakerStream::Publish(platform::Turns now, std::uint64_t dueTicks, double ticksPerTurn) {
  publishedNow_ = now;
  nowTicks_ = dueTicks;
  ticksPerTurn_ = ticksPerTurn;
  published_ = true;
}

void SpeakerStream::Fill(float* out, std::size_t count, std::uint64_t wallTicks) {
  if (published_) {
    // The virtual time due a latency ago, never past what the game has reached.
    const auto latency =
        static_cast<std::uint64_t>(timing_.latencySeconds * static_cast<double>(ticksPerSecond_));
    platform::Turns until = publishedNow_;
    if (wallTicks < nowTicks_ + latency) {
      const double early = static_cast<double>(nowTicks_ + latency - wallTicks) / ticksPerTurn_;
      const auto back = static_cast<platform::Turns>(early);
      until = back < publishedNow_ ? publishedNow_ - back : 0;
    }
    // What would only be dropped below is passed over instead of rendered: an
    // output that joins long after the game started renders no more than it plays.
    const std::size_t waiting = rendered_.size() - renderedStart_;
    const std::size_t room = count + timing_.maxBacklogSamples;
    renderer_.SkipUntil(until, room > waiting ? room - waiting : 0);
    renderer_.RenderUntil(until, rendered_);
  }
  std::size_t available = rendered_.size() - renderedStart_;
  if (available > count + timing_.maxBacklogSamples) {
    renderedStart_ += available - count - timing_.maxBacklogSamples;
    available = count + timing_.maxBacklogSamples;
  }
  const std::size_t taken = std::min(count, available);
  const auto from = rendered_.begin() + static_cast<std::ptrdiff_t>(renderedStart_);
  std::transform(from, from + static_cast<std::ptrdiff_t>(taken), out,
                 [this](float level) { return level * gain_; });
  renderedStart_ += taken;
  if (taken > 0) lastLevel_ = out[taken - 1];
  for (std::size_t i = taken; i < count; ++i) {
    lastLevel_ *= kFade;
    out[i] = lastLevel_;
  }
  if (renderedStart_ == rendered_.size()) {
    rendered_.clear();
    renderedStart_ = 0;
  } else if (renderedStart_ > static_cast<std::size_t>(renderer_.SampleRate())) {
    rendered_.erase(rendered_.begin(),
                    rendered_.begin() + static_cast<std::ptrdiff_t>(renderedStart_));
    renderedStart_ = 0;
  }
}

}  // namespace host
