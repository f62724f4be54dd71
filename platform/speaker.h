// The interval timer's channel 2 and the speaker gate, and what they played.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/turns.h"
#include "platform/whole_file.h"

namespace platform {

// The timer's input clock on the PC, in Hz: the speaker sounds this / divisor.
constexpr double kTimerHz = 1193182.0;

// What the speaker is doing from a moment on: silent unless both gate bits of
// port 61h are set; sounding a square wave of kTimerHz / divisor otherwise.
struct SpeakerChange {
  Turns at = 0;
  std::uint16_t divisor = 0;  // 0 means 65,536, as the timer counts it
  bool sounding = false;
};

class SpeakerListener {
 public:
  virtual ~SpeakerListener() = default;
  virtual void OnSpeakerChange(const SpeakerChange& change) = 0;
};

// Ports 43h (timer control), 42h (channel 2 data, low byte then high) and 61h
// (bits 0 and 1: timer 2 gate and speaker data). Every change of what is heard is
// passed to the listeners, stamped with the virtual time.
class Speaker {
 public:
  void AddListener(SpeakerListener& listener) { listeners_.push_back(&listener); }
  void Out(std::uint16_t port, std::uint8_t value, Turns now);
  std::uint8_t In(std::uint16_t port) const;
  bool Sounding() const;
  std::uint16_t Divisor() const { return divisor_; }

 private:
  void Notify(Turns now);

  std::vector<SpeakerListener*> listeners_;
  std::uint8_t control_ = 0;
  std::uint16_t divisor_ = 0;
  std::uint16_t latch_ = 0;
  bool lowByteNext_ = true;
  std::uint8_t port61_ = 0x30;
  bool lastSounding_ = false;
  std::uint16_t lastDivisor_ = 0;
};

// Renders what the speaker played as audio samples: a square wave with its edges
// placed to the sample (each sample holds the fraction of its time the wave was
// high), then a gentle low-pass so it is not harsh.
class SquareWaveRenderer {
 public:
  // `turnSeconds`: duration of one turn; `sampleRate` in Hz.
  SquareWaveRenderer(double turnSeconds, int sampleRate);
  // Changes must come in time order.
  void Add(const SpeakerChange& change);
  // From virtual time `from` on, one turn lasts `turnSeconds` (the window's speed
  // changed); the sound up to there keeps its timing.
  void Retime(Turns from, double turnSeconds);
  // Renders samples up to virtual time `until` (exclusive) into `out`, appending;
  // at most `maxSamples` of them, so a long stretch can be taken in pieces.
  void RenderUntil(Turns until, std::vector<float>& out, std::size_t maxSamples = SIZE_MAX);
  // Passes over what lies before virtual time `until` but its last `keepSamples`
  // samples, without rendering it: the changes take effect and the wave's phase
  // moves on as if it had been rendered and thrown away. For an output that joins
  // late, or drops what it could not play.
  void SkipUntil(Turns until, std::size_t keepSamples);
  int SampleRate() const { return sampleRate_; }

 private:
  // Renders `seconds` of the current state from the current phase: the time the
  // wave was high less half the time, so the level is centred on zero.
  double Segment(double seconds);
  void Apply(const SpeakerChange& change);
  // The sound's time of virtual time `turns`.
  double SecondsAt(Turns turns) const {
    return originSeconds_ +
           (static_cast<double>(turns) - static_cast<double>(originTurns_)) * turnSeconds_;
  }
  // The sample that virtual time `until` falls in.
  std::uint64_t SampleAt(Turns until) const;

  double turnSeconds_;
  Turns originTurns_ = 0;       // the last Retime's turn,
  double originSeconds_ = 0.0;  // and its time in the sound
  int sampleRate_;
  double lowPassGain_;
  std::deque<SpeakerChange> pending_;
  SpeakerChange current_{};
  double phase_ = 0.0;  // position in the current wave period, 0..1
  std::uint64_t samplesDone_ = 0;
  double lowPass_ = 0.0;
};

// Records what the speaker played as a WAV file of 16-bit mono PCM, rendered as the
// run goes on: the samples are streamed into the output (a temporary file beside
// its name until Finish renames it, see platform/whole_file.h) and the header's
// sizes are filled in at the end, so a long run needs no more memory than a short
// one. A crash leaves the temporary file, playable up to its last sample, its
// header saying "length unknown".
class WavRecorder final : public SpeakerListener {
 public:
  explicit WavRecorder(double turnSeconds, int sampleRate = 44100, TempFileOpener opener = {});
  // Starts the file at `path`; the changes heard so far and from now on are
  // rendered into it as time passes. False (and `error` says why) on failure.
  bool Open(const std::string& path, std::string& error);
  void OnSpeakerChange(const SpeakerChange& change) override;
  // Renders up to `end`, completes the header and gives the file its name.
  bool Finish(Turns end, std::string& error);
  // Open and Finish at once: the file of the changes heard so far, up to `end`.
  bool Write(const std::string& path, Turns end, std::string& error);

 private:
  enum class Stage : std::uint8_t { Waiting, Streaming, Failed, Done };
  void RenderTo(Turns until);

  SquareWaveRenderer renderer_;
  int sampleRate_;
  OutputFile out_;
  Stage stage_ = Stage::Waiting;
  std::uint64_t dataBytes_ = 0;
  std::vector<float> samples_;       // one piece of rendering
  std::vector<std::uint8_t> bytes_;  // the same piece as the file holds it
  std::string error_;                // the first failure
};

}  // namespace platform
