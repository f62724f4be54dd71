/*
 * Speaker changes are only stored as they arrive, which costs the running game little. Write
 * replays them in order through a fresh renderer up to turn `end`, packs the levels into a WAVE
 * file in memory and hands the bytes to WriteFileWhole. It alters no member, so a later call
 * starts again from the whole list.
 */
#include <algorithm>
#include <cmath>

#include "platform/speaker.h"
#include "platform/whole_file.h"

namespace platform {

namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The array of 5 is four letters and the closing zero, which must not reach the file.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

// A RIFF WAVE file of 16-bit mono PCM.
std::vector<std::uint8_t> WaveFile(const std::vector<float>& samples, int sampleRate) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // This size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then the samples. 1000 samples give 2036.
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);  // size of the format chunk
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 1, 2);   // one channel
  PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample, 4);  // bytes a second
  PutLe(out, kBytesPerSample, 2);                                           // block align
  PutLe(out, 16, 2);                                                        // bits a sample
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (const float sample : samples) {
    // Clamping first keeps the product within 16 bits: 1.5 becomes 32767, and -1.0 becomes -32767.
    const double scaled = std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0;
    const auto value = static_cast<std::int16_t>(std::lround(scaled));
    PutLe(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace

WavRecorder::WavRecorder(double turnSeconds, int sampleRate)
    : turnSeconds_(turnSeconds), sampleRate_(sampleRate) {}

void WavRecorder::OnSpeakerChange(const SpeakerChange& change) { changes_.push_back(change); }

bool WavRecorder::Write(const std::string& path, Turns end, std::string& error) const {
  SquareWaveRenderer renderer(turnSeconds_, sampleRate_);
  for (const SpeakerChange& change : changes_) renderer.Add(change);
  std::vector<float> samples;
  renderer.RenderUntil(end, samples);
  const std::vector<std::uint8_t> bytes = WaveFile(samples, sampleRate_);

  return WriteFileWhole(path, bytes, error);
}

}  // namespace platform
