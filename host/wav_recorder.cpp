// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/wav_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/files/shown_text.h"

namespace host {

namespace {

constexpr std::uint32_t kBytesPerSample = 2;
constexpr std::size_t kHeaderBytes = 44;
// Samples rendered and written at a time: a second and a half of sound, 128 KiB.
constexpr std::size_t kPieceSamples = 65536;
// The RIFF sizes are 32 bits: the data chunk can hold this much, about 13.5 hours
// at 44,100 samples a second.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8) - 1;
// What the sizes say until the end is known, as streamed WAV files have it.
constexpr std::uint32_t kUnknownSize = 0xFFFFFFFF;

void PutLe(std::uint8_t* out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The 44-byte header of a RIFF WAVE file of 16-bit mono PCM.
std::array<std::uint8_t, kHeaderBytes> Header(int sampleRate, std::uint32_t riffBytes,
                                              std::uint32_t dataBytes) {
  std::array<std::uint8_t, kHeaderBytes> h{};
  const auto tag = [&h](std::size_t at, const char(&text)[5]) {
    std::copy(text, text + 4, h.begin() + static_cast<std::ptrdiff_t>(at));
  };
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  tag(0, "RIFF");
  PutLe(&h[4], riffBytes, 4);
  tag(8, "WAVE");
  tag(12, "fmt ");
  PutLe(&h[16], 16, 4);                      // size of the format chunk
  PutLe(&h[20], 1, 2);                       // PCM
  PutLe(&h[22], 1, 2);                       // one channel
  PutLe(&h[24], rate, 4);                    // samples a second
  PutLe(&h[28], rate * kBytesPerSample, 4);  // bytes a second
  PutLe(&h[32], kBytesPerSample, 2);         // block align
  PutLe(&h[34], 16, 2);                      // bits a sample
  tag(36, "data");
  PutLe(&h[40], dataBytes, 4);
  return h;
}

}  // namespace

WavRecorder::WavRecorder(double turnSeconds, int sampleRate, TempFileOpener opener)
    : renderer_(turnSeconds, sampleRate), sampleRate_(sampleRate), out_(std::move(opener)) {}

bool WavRecorder::Open(const std::string& path, std::string& error) {
  const auto header = Header(sampleRate_, kUnknownSize, kUnknownSize);
  if (!out_.Open(path, error) || !out_.Write(header, error)) {
    out_.Abandon();
    stage_ = Stage::Failed;
    error_ = error;
    return false;
  }
  stage_ = Stage::Streaming;
  return true;
}

void WavRecorder::OnSpeakerChange(const platform::SpeakerChange& change) {
  if (stage_ == Stage::Failed || stage_ == Stage::Done) return;
  renderer_.Add(change);
  // Everything before the change is settled now and can go to the file.
  if (stage_ == Stage::Streaming) RenderTo(change.at);
}

void WavRecorder::RenderTo(platform::Turns until) {
  for (;;) {
    samples_.clear();
    renderer_.RenderUntil(until, samples_, kPieceSamples);
    if (samples_.empty()) return;
    if (dataBytes_ + samples_.size() * kBytesPerSample > kMaxDataBytes) {
      error_ = "cannot write " + ShownPath(out_.Path()) +
               ": the sound of the run is longer than a WAV file can hold";
      out_.Abandon();
      stage_ = Stage::Failed;
      return;
    }
    bytes_.resize(samples_.size() * kBytesPerSample);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const double scaled = std::clamp(static_cast<double>(samples_[i]), -1.0, 1.0) * 32767.0;
      const auto value = static_cast<std::int16_t>(std::lround(scaled));
      PutLe(&bytes_[i * kBytesPerSample], static_cast<std::uint16_t>(value), 2);
    }
    if (!out_.Write(bytes_, error_)) {
      out_.Abandon();
      stage_ = Stage::Failed;
      return;
    }
    dataBytes_ += bytes_.size();
  }
}

bool WavRecorder::Finish(platform::Turns end, std::string& error) {
  if (stage_ == Stage::Streaming) RenderTo(end);
  if (stage_ != Stage::Streaming) {
    error = error_.empty() ? "the WAV file is not open" : error_;
    return false;
  }
  const auto data = static_cast<std::uint32_t>(dataBytes_);
  const auto header =
      Header(sampleRate_, static_cast<std::uint32_t>(kHeaderBytes - 8) + data, data);
  stage_ = Stage::Done;  // nothing more is written
  if (!out_.WriteAt(0, header, error) || !out_.Commit(error)) {
    out_.Abandon();
    return false;
  }
  return true;
}

bool WavRecorder::Write(const std::string& path, platform::Turns end, std::string& error) {
  return Open(path, error) && Finish(end, error);
}

}  // namespace host
