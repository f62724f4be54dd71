// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a whole round of a course headless, from the title to the card of the last
// hole, with keys decided at each keyboard check from the game's state, and writes
// the keys as a key file: bench/round.keys, which bench/round replays. One player,
// music off, no practice; each stroke is planned by trying it on a copy of the
// state (bench/stroke_planner.h). The strokes planned go to standard error, the
// card to standard output.
//
//   build/bench/autoplay COURSE_DIR KEYS_OUT [SKILL]
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "bench/planning_keys.h"
#include "bench/stroke_planner.h"
#include "core/build_profile.h"
#include "core/game_state.h"
#include "core/session.h"
#include "game/run_game.h"
#include "host/headless/headless_host.h"
#include "platform/keyboard.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHoles = 18;

// A fresh data folder holding the course's top-ten tables, as the program makes
// one on first use, so every planned round starts from the same tables.
fs::path FreshDataFolder(const fs::path& course) {
  std::string pattern = (fs::temp_directory_path() / "autoplay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a data folder");
  for (const fs::directory_entry& entry : fs::directory_iterator(course)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("topten")) fs::copy_file(entry.path(), fs::path(pattern) / name);
  }
  return pattern;
}

void PrintCard(const core::GameState& state) {
  int par = 0;
  int strokes = 0;
  std::cout << "hole  par  strokes\n";
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int holePar = state.ScoreTable[static_cast<std::size_t>(2 * (hole - 1))];
    const int holeStrokes = state.ScoreTable[static_cast<std::size_t>(2 * (hole - 1) + 1)];
    par += holePar;
    strokes += holeStrokes;
    std::printf("%4d %4d %8d\n", hole, holePar, holeStrokes);
  }
  std::printf("total %3d %8d (%+d)\n", par, strokes, strokes - par);
}

// Passes on the keys of a source put in place later: the planning keys decide from
// the game's state, which the session makes, so they are made after it, before the
// game's first keyboard check.
class LaterKeys final : public platform::KeySource {
 public:
  void Use(platform::KeySource& keys) { keys_ = &keys; }
  std::optional<platform::Key> Check() override { return keys_->Check(); }
  std::optional<platform::Key> NextLineKey() override { return keys_->NextLineKey(); }
  bool Finished() const override { return keys_->Finished(); }

 private:
  platform::KeySource* keys_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: autoplay COURSE_DIR KEYS_OUT [SKILL]\n";
    return 2;
  }
  const fs::path course = argv[1];
  const fs::path out = argv[2];
  const int skill = argc == 4 ? std::atoi(argv[3]) : 4;
  if (skill < 1 || skill > 4) {
    std::cerr << "autoplay: the skill level is 1 to 4\n";
    return 2;
  }

  try {
    const auto start = std::chrono::steady_clock::now();
    const core::BuildProfile build = core::Golf320Profile();
    bench::StrokePlanner planner(build);
    LaterKeys later;
    std::ostringstream keys;
    platform::RecordingKeys recording(later, keys);
    host::HeadlessHost host(recording);
    const fs::path data = FreshDataFolder(course);
    core::Session session(build, host, {course.string(), data.string()});
    const core::GameState* state = &session.State();
    bench::PlanningKeys planning(*state, planner, static_cast<std::uint8_t>(skill), std::cerr);
    later.Use(planning);
    game::RunGame(session.Ctx());
    fs::remove_all(data);

    // The planner ends the session at the card of the last hole, with the turn
    // passed on.
    if (state->HoleNumber != kHoles + 1) {
      std::cerr << "autoplay: the round ended at hole " << int{state->HoleNumber} << '\n';
      return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << "# A round of the course in " << course.string()
         << ", planned stroke by stroke by build/bench/autoplay at skill " << skill
         << ":\n# one player, music off, no practice; ends at the card of the last hole.\n"
         << keys.str();
    file.close();
    if (!file) {
      std::cerr << "autoplay: cannot write " << out.string() << '\n';
      return 1;
    }
    PrintCard(*state);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cerr << "autoplay: planned in " << took.count() << " s; keys in " << out.string() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
