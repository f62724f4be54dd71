// SPDX-License-Identifier: GPL-3.0-or-later
// Recording the port instructions a sound routine executes, and the two build
// timings the routines are run under.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/build_profile.h"
#include "platform/pc.h"
#include "platform/port_watcher.h"

namespace testing_support {

struct PortLog final : platform::PortWatcher {
  void OnPortAccess(const platform::PortAccess& access) override { accesses.push_back(access); }
  int Count(std::uint16_t port, bool write) const {
    int count = 0;
    for (const platform::PortAccess& a : accesses) count += a.port == port && a.write == write;
    return count;
  }
  std::vector<platform::PortAccess> accesses;
};

// An access as a test expects it, without its time.
struct Access {
  bool write;
  std::uint16_t port;
  std::uint8_t value;
  bool operator==(const Access&) const = default;
};
inline Access W(std::uint16_t port, std::uint8_t value) { return {true, port, value}; }
inline Access R(std::uint16_t port, std::uint8_t value) { return {false, port, value}; }

inline std::ostream& operator<<(std::ostream& out, const Access& a) {
  return out << (a.write ? "OUT " : "IN ") << std::hex << a.port << "h " << int{a.value} << "h"
             << std::dec;
}

inline std::vector<Access> WithoutTimes(const PortLog& log) {
  std::vector<Access> out;
  for (const platform::PortAccess& a : log.accesses) out.push_back({a.write, a.port, a.value});
  return out;
}

// The 640 x 400 build doubles every wait of a tone, doubles both waits of a note
// and pauses eight units with the music off; divisors and tables are the same.
inline core::BuildTiming Golf640SoundTiming() { return core::Golf640Profile().timing; }

}  // namespace testing_support
