// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/square_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

// Peak level of the rendered wave: a moderate volume, well clear of clipping.
constexpr double kPeak = 0.25;
// Corner of the one-pole low-pass: 9 kHz takes the harshness off the square
// wave's edges, as the PC's small speaker did, and leaves the tones' timbre.
constexpr double kLowPassHz = 9000.0;

// Time a square wave that is high for the first half of each period spends high
// from phase 0 up to `phase`, in periods.
double HighUpTo(double phase) {
  const double whole = std::floor(phase);
  return whole * 0.5 + std::min(phase - whole, 0.5);
}

double FrequencyHz(std::uint16_t divisor) {
  return platform::kTimerHz / (divisor == 0 ? 65536.0 : static_cast<double>(divisor));
}

}  // namespace

SquareWaveRenderer::SquareWaveRenderer(double turnSeconds, int sampleRate)
    : turnSeconds_(turnSeconds),
      sampleRate_(sampleRate),
      lowPassGain_(1.0 - std::exp(-2.0 * std::numbers::pi * kLowPassHz / sampleRate)) {}

void SquareWaveRenderer::Add(const platform::SpeakerChange& change) { pending_.push_back(change); }

void SquareWaveRenderer::Retime(platform::Turns from, double turnSeconds) {
  originSeconds_ = SecondsAt(from);
  originTurns_ = from;
  turnSeconds_ = turnSeconds;
}

double SquareWaveRenderer::Segment(double seconds) {
  if (!current_.sounding || seconds <= 0.0) return 0.0;
  const double frequency = FrequencyHz(current_.divisor);
  const double periods = seconds * frequency;
  const double high = (HighUpTo(phase_ + periods) - HighUpTo(phase_)) / frequency;
  phase_ = std::fmod(phase_ + periods, 1.0);
  return high - 0.5 * seconds;  // centred: a silent speaker is at rest at zero
}

void SquareWaveRenderer::Apply(const platform::SpeakerChange& change) {
  // A tone starts at the beginning of its period; a new divisor while sounding
  // carries on from where the wave was.
  if (change.sounding && !current_.sounding) phase_ = 0.0;
  current_ = change;
}

std::uint64_t SquareWaveRenderer::SampleAt(platform::Turns until) const {
  return static_cast<std::uint64_t>(
      std::floor(std::max(0.0, SecondsAt(until)) * static_cast<double>(sampleRate_)));
}

void SquareWaveRenderer::SkipUntil(platform::Turns until, std::size_t keepSamples) {
  const std::uint64_t target = SampleAt(until);
  if (target <= samplesDone_ + keepSamples) return;
  const std::uint64_t skipTo = target - keepSamples;
  const double rate = sampleRate_;
  double at = static_cast<double>(samplesDone_) / rate;
  const double end = static_cast<double>(skipTo) / rate;
  while (!pending_.empty()) {
    const double changeAt = SecondsAt(pending_.front().at);
    if (changeAt >= end) break;
    if (changeAt > at) {
      Segment(changeAt - at);
      at = changeAt;
    }
    Apply(pending_.front());
    pending_.pop_front();
  }
  Segment(end - at);
  samplesDone_ = skipTo;
}

void SquareWaveRenderer::RenderUntil(platform::Turns until, std::vector<float>& out,
                                     std::size_t maxSamples) {
  const double rate = sampleRate_;
  const std::uint64_t target = SampleAt(until);
  const double sampleSeconds = 1.0 / rate;
  for (std::size_t made = 0; samplesDone_ < target && made < maxSamples; ++samplesDone_, ++made) {
    double at = static_cast<double>(samplesDone_) / rate;
    const double end = static_cast<double>(samplesDone_ + 1) / rate;
    double level = 0.0;
    while (!pending_.empty()) {
      const double changeAt = SecondsAt(pending_.front().at);
      if (changeAt >= end) break;
      if (changeAt > at) {
        level += Segment(changeAt - at);
        at = changeAt;
      }
      Apply(pending_.front());
      pending_.pop_front();
    }
    level += Segment(end - at);
    const double sample = 2.0 * kPeak * level / sampleSeconds;
    lowPass_ += lowPassGain_ * (sample - lowPass_);
    out.push_back(static_cast<float>(lowPass_));
  }
}

}  // namespace host
