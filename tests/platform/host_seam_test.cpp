// SPDX-License-Identifier: GPL-3.0-or-later
// The PC's one seam: the back end paces it, gives it its keys and hears its
// speaker before any other listener; HostWithKeys puts wrapped keys in the back
// end's place and leaves it everything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/host_with_keys.h"
#include "platform/pc.h"

namespace platform_host_seam_test {

// A back end that notes what the PC hands it.
class NotingHost final : public platform::Host {
 public:
  explicit NotingHost(std::vector<std::string>& heard) : heard_(heard) {}
  void Pace(platform::Turns, const platform::VideoBios&) override { ++paces; }
  void WaitForHostInput(platform::Turns, const platform::VideoBios&) override {}
  bool CloseRequested() const override { return closed; }
  platform::LiveKeys& Keys() override { return typed; }
  void OnSpeakerChange(const platform::SpeakerChange&) override { heard_.push_back("host"); }

  platform::LiveKeys typed;
  int paces = 0;
  bool closed = false;

 private:
  std::vector<std::string>& heard_;
};

struct Recorder final : platform::SpeakerListener {
  explicit Recorder(std::vector<std::string>& heard) : heard_(heard) {}
  void OnSpeakerChange(const platform::SpeakerChange&) override { heard_.push_back("recorder"); }
  std::vector<std::string>& heard_;
};

TEST(HostSeam, TheBackEndHearsEachSpeakerChangeBeforeARecorder) {
  std::vector<std::string> heard;
  NotingHost host(heard);
  platform::Pc pc(platform::PcConfig{}, host);
  Recorder recorder(heard);
  pc.SpeakerPort().AddListener(recorder);
  pc.Out(0x43, 0xB6);
  pc.Out(0x42, 0x34);
  pc.Out(0x42, 0x12);  // a new divisor
  pc.Out(0x61, 0x03);  // sounds
  pc.Out(0x61, 0x00);  // silent again
  EXPECT_EQ(heard,
            (std::vector<std::string>{"host", "recorder", "host", "recorder", "host", "recorder"}));
}

TEST(HostSeam, KeysComeFromTheBackEndOrFromWhatWrapsThem) {
  std::vector<std::string> heard;
  NotingHost host(heard);
  host.typed.Push({'a'});
  {
    platform::Pc pc(platform::PcConfig{}, host);
    EXPECT_EQ(pc.DirectConsoleInput(), std::uint8_t{'a'});
    EXPECT_EQ(pc.DirectConsoleInput(), std::nullopt);
  }
  host.typed.Push({'a'});
  platform::LiveKeys wrapped;
  wrapped.Push({'b'});
  platform::HostWithKeys keyed(host, wrapped);
  platform::Pc pc(platform::PcConfig{}, keyed);
  const int pacesBefore = host.paces;
  EXPECT_EQ(pc.DirectConsoleInput(), std::uint8_t{'b'});
  pc.BusyWait(1);
  EXPECT_GT(host.paces, pacesBefore) << "the back end still paces the PC";
  host.closed = true;
  EXPECT_TRUE(keyed.CloseRequested());
  EXPECT_EQ(host.typed.Check(), platform::Key{'a'}) << "the back end's own keys untouched";
}

}  // namespace platform_host_seam_test
