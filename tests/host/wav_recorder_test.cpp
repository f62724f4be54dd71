// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/wav_recorder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/speaker.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace host_wav_recorder_test {

// Reads recorded sound files back as raw bytes and checks header and samples, through one
// little-endian decoder that builds a number from its highest byte down. The decoder checks no
// bounds, so the bytes must reach past the field asked for. Two ways of recording are compared:
// Write renders everything in one call, while Open, OnSpeakerChange and Finish put samples out as
// changes arrive and complete the file at the end. Failures are provoked with a replaced temp-file
// opener and with paths that cannot be created.
std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

TEST(WavRecorderTest, WritesSixteenBitMonoPcm) {
  testing_support::TempDir dir;
  host::WavRecorder recorder(3.562e-6);
  recorder.OnSpeakerChange({1000, 2712, true});
  recorder.OnSpeakerChange({60000, 2712, false});
  const platform::Turns end = 100000;
  const std::string path = (dir.path() / "round.wav").string();
  std::string error;
  ASSERT_TRUE(recorder.Write(path, end, error)) << error;

  const std::vector<std::uint8_t> bytes = testing_support::ReadBytes(path);
  // A turn is 3.562e-6 * 44100, about 0.157 samples, so 100000 turns come to 15708.4, cut to 15708
  // whole samples and a file of 31460 bytes.
  const auto samples = static_cast<std::uint32_t>(static_cast<double>(end) * 3.562e-6 * 44100);
  ASSERT_EQ(bytes.size(), 44u + 2u * samples);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le(bytes, 16, 4), 16u);     // format chunk size
  EXPECT_EQ(Le(bytes, 20, 2), 1u);      // PCM
  EXPECT_EQ(Le(bytes, 22, 2), 1u);      // mono
  EXPECT_EQ(Le(bytes, 24, 4), 44100u);  // sample rate
  EXPECT_EQ(Le(bytes, 28, 4), 88200u);  // bytes a second
  EXPECT_EQ(Le(bytes, 32, 2), 2u);      // block align
  EXPECT_EQ(Le(bytes, 34, 2), 16u);     // bits a sample
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(Le(bytes, 40, 4), 2u * samples);

  // Silent before the tone, loud during it.
  const auto sample = [&bytes](std::size_t i) {
    // Narrowing to 16 bits brings the sign back: the bytes FF FF decode to 65535 and become -1.
    return static_cast<std::int16_t>(Le(bytes, 44 + 2 * i, 2));
  };
  EXPECT_EQ(sample(50), 0);
  int loud = 0;
  // The tone runs from about sample 157 to 9425, so all 8700 samples here lie inside it; the slack
  // down to 8000 leaves room for those near the wave's edges.
  for (std::size_t i = 300; i < 9000; ++i) loud += std::abs(sample(i)) > 6000 ? 1 : 0;
  EXPECT_GT(loud, 8000);
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

// Streamed as the run goes, the file is the one rendered at the end in one piece:
// the samples before each change are in the temporary file as soon as the change
// is heard, under a header that says "length unknown" until the end.
TEST(WavRecorderTest, StreamedAsTheRunGoesAndCompletedAtTheEnd) {
  testing_support::TempDir dir;
  const std::vector<platform::SpeakerChange> changes = {
      {1000, 2712, true}, {60000, 1356, true}, {90000, 1356, false}, {400000, 5424, true}};
  const platform::Turns end = 500000;
  std::string error;
  host::WavRecorder whole(3.562e-6);
  for (const auto& change : changes) whole.OnSpeakerChange(change);
  ASSERT_TRUE(whole.Write((dir.path() / "whole.wav").string(), end, error)) << error;

  std::vector<std::filesystem::path> temps;
  // The opener notes the path the recorder chose, so the test can look into the file while it is
  // still being written. It holds temps by reference, so temps has to outlive the recorder.
  host::WavRecorder streamed(3.562e-6, 44100, [&temps](const std::filesystem::path& temp) {
    temps.push_back(temp);
    return host::CreateTempFile(temp);
  });
  ASSERT_TRUE(streamed.Open((dir.path() / "streamed.wav").string(), error)) << error;
  for (const auto& change : changes) streamed.OnSpeakerChange(change);
  ASSERT_EQ(temps.size(), 1u);
  const std::vector<std::uint8_t> sofar = testing_support::ReadBytes(temps[0]);
  // The last change, at turn 400000, is as far as the sound is known: 62833 samples. The tone it
  // starts has no samples until Finish names the end.
  const auto rendered = static_cast<std::size_t>(400000 * 3.562e-6 * 44100);
  EXPECT_EQ(sofar.size(), 44u + 2u * rendered);
  EXPECT_EQ(Le(sofar, 4, 4), 0xFFFFFFFFu);
  EXPECT_EQ(Le(sofar, 40, 4), 0xFFFFFFFFu);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "streamed.wav"));
  ASSERT_TRUE(streamed.Finish(end, error)) << error;

  EXPECT_EQ(testing_support::ReadBytes(dir.path() / "streamed.wav"),
            testing_support::ReadBytes(dir.path() / "whole.wav"));
  EXPECT_FALSE(std::filesystem::exists(temps[0]));
}

// A full disk at any point: the reason is given and no file is left.
TEST(WavRecorderTest, AFullDiskSaysWhyAndLeavesNothing) {
  testing_support::TempDir dir;
  // The temp file is really created, then its descriptor is swapped for /dev/full, where writes
  // fail with ENOSPC. That way there is a file on disk to remove, and the empty directory at the
  // end proves something.
  host::WavRecorder recorder(3.562e-6, 44100, [](const std::filesystem::path& temp) {
    ::close(host::CreateTempFile(temp));
    return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  });
  const std::string path = (dir.path() / "round.wav").string();
  std::string error;
  EXPECT_FALSE(recorder.Open(path, error));
  EXPECT_EQ(error, "cannot write " + path + ": No space left on device");
  recorder.OnSpeakerChange({1000, 2712, true});
  // Cleared so that Finish has to give the reason itself, not leave Open's text standing.
  error.clear();
  EXPECT_FALSE(recorder.Finish(2000, error));
  EXPECT_EQ(error, "cannot write " + path + ": No space left on device");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(WavRecorderTest, AFailedWriteSaysWhy) {
  testing_support::TempDir dir;
  host::WavRecorder recorder(3.562e-6);
  std::string error;
  const std::string path = (dir.path() / "missing" / "round.wav").string();
  EXPECT_FALSE(recorder.Write(path, 1000, error));
  EXPECT_NE(error.find(path), std::string::npos);
  // The parent here is a device, not a directory, so no file can be created under it.
  EXPECT_FALSE(recorder.Write("/dev/full/x.wav", 1000, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace host_wav_recorder_test
