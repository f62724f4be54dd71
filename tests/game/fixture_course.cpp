// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/fixture_course.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "course/run_length.h"

namespace game_test {

// Builds each hole as a decoded map in memory, then encodes it and writes it to disk. The hole
// number sets both the trailer digits and the cup row, so tests can tell which hole is loaded.
std::array<core::MapOffset, 4> FixtureCups(int number) {
  std::array<core::MapOffset, 4> cups{};
  for (int k = 0; k < 4; ++k) {
    // Hole 1 gets row 45 and columns 40, 100, 160 and 220, so its first cup is 45 * 320 + 40 =
    // 14440.
    cups[static_cast<std::size_t>(k)] =
        static_cast<core::MapOffset>((40 + 5 * number) * 320 + 40 + 60 * k);
  }
  return cups;
}

core::MapBuffer FixtureHole(int number, Tee tee) {
  core::MapBuffer map{};
  // The fill covers the trailer too, so trailer bytes not written below stay 0x66.
  map.fill(0x66);
  const auto put = [&map](std::size_t at, const std::string& text) {
    for (char c : text) map[at++] = static_cast<std::uint8_t>(c);
  };
  // Stores the low byte first: kFixtureTee, 60960 or 0xEE20, becomes 0x20, 0xEE.
  const auto putWord = [&map](std::size_t at, core::MapOffset value) {
    map[at] = static_cast<std::uint8_t>(value & 0xFF);
    map[at + 1] = static_cast<std::uint8_t>(value >> 8);
  };
  // Two digits hold only 0 to 99; 7 becomes "07".
  put(core::trailer::kHoleNumber,
      std::string{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)});
  put(core::trailer::kPar, "4");
  put(core::trailer::kYards, "350");
  put(core::trailer::kHandicap, " 5");
  auto cups = FixtureCups(number);
  if (tee == Tee::OnTheCup) cups.fill(cups[0]);
  for (std::size_t k = 0; k < cups.size(); ++k)
    putWord(core::trailer::kCupCandidates + 2 * k, cups[k]);
  putWord(core::trailer::kTee, tee == Tee::OnTheCup ? cups[0] : kFixtureTee);
  return map;
}

void WriteFixtureCourse(const std::filesystem::path& dir, std::initializer_list<int> numbers,
                        Tee tee) {
  for (int number : numbers) {
    const core::MapBuffer map = FixtureHole(number, tee);
    const std::string name =
        "HOLE" +
        std::string{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)} +
        ".DAT";
    const std::vector<std::uint8_t> bytes = course::EncodePairs(map);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // This also catches a failed open, because writing to an unopened stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + name);
  }
}

}  // namespace game_test
