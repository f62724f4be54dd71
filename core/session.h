// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the game, wired in one place: the emulated PC of a build over a back
// end, a fresh GameState, the port's notes of the run and golf640's screen save,
// and the context the game's routines take. The programs, the page, the course
// tool, the benchmarks and the tests all make their machine here, so the build's
// font and processor reach the PC the same way everywhere.
#pragma once

#include <memory>
#include <string>

#include "core/build_profile.h"
#include "core/context.h"
#include "core/game_state.h"
#include "core/run_notes.h"
#include "platform/host.h"
#include "platform/pc.h"

namespace core {

// Where the session's files are, as DOS sees them: the course files are read from
// `course`; the saved game and the top-ten tables live in `data`, which is the same
// folder when left empty.
struct SessionFolders {
  std::string course;
  std::string data;
};

class Session {
 public:
  // `build` and `host` outlive the session.
  Session(const BuildProfile& build, platform::Host& host, const SessionFolders& folders);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  platform::Pc& Pc() { return *pc_; }
  const platform::Pc& Pc() const { return *pc_; }
  GameState& State() { return *state_; }
  const GameState& State() const { return *state_; }
  Context& Ctx() { return ctx_; }
  const BuildProfile& Build() const { return ctx_.build; }
  // What the run noted for the player; read once the game is over.
  const RunNotes& Notes() const { return port_->notes; }

 private:
  // Kept apart from the game's record, and like it on the heap: the screen save
  // alone is 64 KiB.
  struct PortRecord {
    RunNotes notes;
    ScreenSave640 screenSave640{};
  };

  std::unique_ptr<platform::Pc> pc_;
  std::unique_ptr<GameState> state_;
  std::unique_ptr<PortRecord> port_;
  Context ctx_;
};

}  // namespace core
