// SPDX-License-Identifier: GPL-3.0-or-later
// What the speaker played, written to a WAV file as the run goes on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/files/whole_file.h"
#include "host/square_wave.h"
#include "platform/speaker.h"
#include "platform/turns.h"

namespace host {

// Records what the speaker played as a WAV file of 16-bit mono PCM, rendered as the
// run goes on: the samples are streamed into the output (a temporary file beside
// its name until Finish renames it, see host/files/whole_file.h) and the header's
// sizes are filled in at the end, so a long run needs no more memory than a short
// one. A crash leaves the temporary file, playable up to its last sample, its
// header saying "length unknown".
class WavRecorder final : public platform::SpeakerListener {
 public:
  explicit WavRecorder(double turnSeconds, int sampleRate = 44100, TempFileOpener opener = {});
  // Starts the file at `path`; the changes heard so far and from now on are
  // rendered into it as time passes. False (and `error` says why) on failure.
  bool Open(const std::string& path, std::string& error);
  void OnSpeakerChange(const platform::SpeakerChange& change) override;
  // Renders up to `end`, completes the header and gives the file its name.
  bool Finish(platform::Turns end, std::string& error);
  // Open and Finish at once: the file of the changes heard so far, up to `end`.
  bool Write(const std::string& path, platform::Turns end, std::string& error);

 private:
  enum class Stage : std::uint8_t { Waiting, Streaming, Failed, Done };
  void RenderTo(platform::Turns until);

  SquareWaveRenderer renderer_;
  int sampleRate_;
  OutputFile out_;
  Stage stage_ = Stage::Waiting;
  std::uint64_t dataBytes_ = 0;
  std::vector<float> samples_;       // one piece of rendering
  std::vector<std::uint8_t> bytes_;  // the same piece as the file holds it
  std::string error_;                // the first failure
};

}  // namespace host
