// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a top-ten table file, read, entered into and shown as
// the game does at the end of a round (ShowTopTen through the DOS layer, the name
// typed into a DOS input line, the 250 bytes of the entries printed through the
// teletype). Six players in turn finish a round against the file, each against the
// table the one before left: a good total, an empty name, a name with a blank
// first, a name too long for the line, a total equal to entry 10's, and a name of
// a control byte and a letter. Besides crashes and sanitizer reports it checks the
// file after each: a file shorter than a record is left as it was and asks for no
// name; otherwise the table changes only by the entry the rules put in, and every
// other byte of the file is kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "display/display.h"
#include "host/headless/headless_host.h"
#include "platform/pc.h"
#include "scoring/top_ten.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kRecord = 256;
constexpr std::size_t kEntry = 25;
constexpr std::size_t kName = 19;

// The keys of one player: the name typed into the line, then any key for each
// check of the keyboard (the wait after a total that does not enter).
class PlayerKeys final : public platform::KeySource {
 public:
  void Type(const std::string& name) {
    line_.clear();
    for (const char c : name) line_.push_back({static_cast<std::uint8_t>(c), false});
    line_.push_back({13, false});
    lineKeysTaken = 0;
    checks = 0;
  }
  std::optional<platform::Key> Check() override {
    ++checks;
    return platform::Key{' ', false};
  }
  std::optional<platform::Key> NextLineKey() override {
    ++lineKeysTaken;
    if (line_.empty()) return platform::Key{13, false};
    const platform::Key key = line_.front();
    line_.pop_front();
    return key;
  }
  int lineKeysTaken = 0;
  int checks = 0;

 private:
  std::deque<platform::Key> line_;
};

struct Player {
  std::string name;
  std::optional<std::string> score;  // none: entry 10's score as the file has it
};

const Player kPlayers[] = {
    {"Kit", " 72"},        {"", " 60"},      {" Ann", " 60"}, {"Abcdefghijklmnopqrstuvw", "100"},
    {"Zed", std::nullopt}, {"\x01Q", "999"},
};

bool BlankName(const Bytes& file, std::size_t entry) {
  for (std::size_t i = 0; i < kName; ++i) {
    if (file[entry * kEntry + i] != ' ') return false;
  }
  return true;
}

// The score of entry `entry` is greater than `score`, byte by byte.
bool Greater(const Bytes& file, std::size_t entry, const Bytes& score) {
  for (std::size_t i = 0; i < 3; ++i) {
    const std::uint8_t b = file[entry * kEntry + kName + i];
    if (b != score[i]) return b > score[i];
  }
  return false;
}

// What the line holds once typed: printable characters, at most 19.
std::string LineOf(const std::string& typed) {
  std::string line;
  for (const char c : typed) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= ' ' && b != 0x7F && line.size() < kName) line += c;
  }
  return line;
}

// The file as the rules leave it after `player` has entered `score`.
Bytes Expected(const Bytes& before, const std::string& line, const Bytes& score) {
  if (before.size() < kRecord || line.empty() || line[0] == ' ') return before;
  if (!BlankName(before, 9) && !Greater(before, 9, score)) return before;
  std::size_t place = 0;
  while (!BlankName(before, place) && !Greater(before, place, score)) ++place;
  Bytes after = before;
  for (std::size_t entry = place + 1; entry < 10; ++entry) {
    for (std::size_t i = 0; i < kEntry; ++i) {
      after[entry * kEntry + i] = before[(entry - 1) * kEntry + i];
    }
  }
  for (std::size_t i = 0; i < kName; ++i) {
    after[place * kEntry + i] = i < line.size() ? static_cast<std::uint8_t>(line[i]) : ' ';
  }
  for (std::size_t i = 0; i < 3; ++i) after[place * kEntry + kName + i] = score[i];
  return after;
}

struct Machine {
  testing_support::TempDir dir;
  PlayerKeys keys;
  host::HeadlessHost host{keys};
  core::Session session{core::Golf320Profile(), host, {dir.path().string(), {}}};
  core::GameState* state = &session.State();
  core::RunNotes& notes = session.Ctx().notes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine machine;
  const std::filesystem::path table = machine.dir.path() / "topten1.dat";
  {
    std::ofstream out(table, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  core::Context& ctx = machine.session.Ctx();
  machine.state->SkillLevel = 1;
  machine.notes.TopTenNotWritten = 0;
  display::SetUpGraphicsScreen(ctx, 0);

  for (const Player& player : kPlayers) {
    const Bytes before = testing_support::ReadBytes(table);
    Bytes score(3, ' ');
    if (player.score) {
      score.assign(player.score->begin(), player.score->end());
    } else if (before.size() >= kRecord) {
      score.assign(before.begin() + 9 * kEntry + kName, before.begin() + 9 * kEntry + kName + 3);
    }
    machine.keys.Type(player.name);
    scoring::ShowTopTen(ctx, {score[0], score[1], score[2]});

    if (testing_support::ReadBytes(table) != Expected(before, LineOf(player.name), score))
      std::abort();
    if (machine.notes.TopTenNotWritten != 0) std::abort();
    // A file that holds no whole record is no table: no name is asked for.
    if (before.size() < kRecord && machine.keys.lineKeysTaken != 0) std::abort();
    if (before.size() >= kRecord &&
        machine.keys.lineKeysTaken != static_cast<int>(player.name.size()) + 1) {
      std::abort();
    }
  }
  return 0;
}
