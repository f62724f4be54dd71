// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that meet real faults: a full disk and a read-only data folder, through
// the DOS files' write seam and for real, and a program killed at every file
// call of the save. Each runs the escape menu's save in a child process, which is
// what lets it be killed or run without the rights of root.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/build_profile.h"
#include "core/hole_map.h"
#include "display/display.h"
#include "input/escape_menu.h"
#include "input/key_input.h"
#include "input/quit_path.h"
#include "tests/support/case_names.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"
#include "tests/support/screen_text.h"

namespace savegame_save_faults_test {

using testing_support::PrintTo;

namespace fs = std::filesystem;
using testing_support::KeysUsedUp;
using testing_support::Rig;

// An earlier save: hole 3, player 1 of 2.
std::vector<std::uint8_t> OldSavedGame() {
  std::vector<std::uint8_t> bytes(332, 0);
  for (std::size_t i = 0; i < 324; ++i) bytes[i] = static_cast<std::uint8_t>(i % 5);
  bytes[324] = 3;
  bytes[325] = 1;
  bytes[326] = 'n';
  bytes[327] = 2;
  bytes[328] = 1;
  return bytes;
}

// The play screen with a line on its bottom row, and a round on player 2's turn
// of hole 7, its earlier saved game in the folder.
void SetUpRound(Rig& rig) {
  rig.build() = core::Golf320Profile();
  display::SetUpGraphicsScreen(rig.ctx(), 0);
  display::PrintAt(rig.ctx(), "on the panel", 24, 0);
  core::GameState& s = rig.state();
  s.MusicFlag = 'y';
  s.SkillLevel = 2;
  s.PlayerCount = 3;
  s.CurrentPlayer = 2;
  s.HoleNumber = 7;
  s.KeptCupPosition = 45 * core::kMapColumns + 100;
  s.WindIndex = 4;
  rig.WriteFile("SAVEGOLF.DAT", OldSavedGame());
}

// Runs `body` in a child process and returns its exit code (128 + the signal that
// ended it). The child ends with _exit, so nothing of this process is torn down
// twice.
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What the child saw, as its exit code.
enum Seen : int { kAsExpected = 0, kSaved = 10, kKeysUsedUp, kPollGaveAKey, kWrongScreen };

// Esc and "s" with a save that cannot be written: the prompt line says so and
// waits for a key.
int PromptAfterAFailedSave(Rig& rig) {
  try {
    input::PollKey(rig.ctx());
  } catch (const KeysUsedUp&) {
    const bool shown = testing_support::ScreenText(rig.pc(), 24, 0, 39) == input::kNotSavedPrompt;
    return shown && rig.state().EscMenuActive == 0xFF ? kAsExpected : kWrongScreen;
  } catch (const input::QuitGame&) {
    return kSaved;
  }
  return kPollGaveAKey;
}

// The same and one more key: play resumes with the picture put back.
int ResumeAfterAFailedSave(Rig& rig) {
  try {
    if (input::PollKey(rig.ctx())) return kPollGaveAKey;
  } catch (const KeysUsedUp&) {
    return kKeysUsedUp;
  } catch (const input::QuitGame&) {
    return kSaved;
  }
  const bool back = testing_support::ScreenText(rig.pc(), 24, 0, 12) == "on the panel";
  return back && rig.state().EscMenuActive == 0 ? kAsExpected : kWrongScreen;
}

struct FaultCase {
  const char* name;
  // Makes the save fail, in the child; false when the test cannot be run here.
  std::function<bool(Rig&)> makeFail;
};

class SaveThatFails : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveThatFails, SaysSoResumesAndLeavesTheOldFileWhole) {
  const FaultCase& c = GetParam();
  for (const bool resume : {false, true}) {
    SCOPED_TRACE(resume ? "a key after the message" : "the message");
    Rig rig(resume ? "0 esc\n0 s\n0 x\n1 wait\n" : "0 esc\n0 s\n");
    SetUpRound(rig);
    const int seen = InChild([&] {
      if (!c.makeFail(rig)) return 77;
      return resume ? ResumeAfterAFailedSave(rig) : PromptAfterAFailedSave(rig);
    });
    fs::permissions(rig.dir(), fs::perms::owner_all);
    if (seen == 77) GTEST_SKIP() << "cannot make the folder read-only here";
    EXPECT_EQ(seen, kAsExpected);
    EXPECT_EQ(testing_support::ReadBytes(rig.dir() / "SAVEGOLF.DAT"), OldSavedGame());
    EXPECT_EQ(testing_support::FileNames(rig.dir()), std::vector<std::string>{"SAVEGOLF.DAT"})
        << "no temporary file is left behind";
  }
}

// The seam opens the temporary file; these refuse it or hand over a full disk.
bool DiskFull(Rig& rig) {
  rig.pc().Files().SetTempFileOpener([](const fs::path& temp) {
    std::ofstream{temp}.put('x');  // the temporary exists, its bytes go nowhere
    return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  });
  return true;
}

bool ReadOnlyThroughTheSeam(Rig& rig) {
  rig.pc().Files().SetTempFileOpener([](const fs::path&) {
    errno = EROFS;
    return -1;
  });
  return true;
}

// The folder made read-only and, since root may write there all the same, the
// child giving up root for the unprivileged user "nobody" (65534).
bool ReadOnlyForReal(Rig& rig) {
  constexpr uid_t kNobody = 65534;
  if (::chmod(rig.dir().c_str(), 0555) != 0) return false;
  if (::geteuid() == 0 && (::setresgid(kNobody, kNobody, kNobody) != 0 ||
                           ::setresuid(kNobody, kNobody, kNobody) != 0)) {
    return false;
  }
  // Proof that the folder is read-only for this process now.
  const fs::path probe = rig.dir() / "probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }
  return true;
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveThatFails,
                         ::testing::Values(FaultCase{"DiskFull", DiskFull},
                                           FaultCase{"ReadOnlyThroughTheSeam",
                                                     ReadOnlyThroughTheSeam},
                                           FaultCase{"ReadOnlyDirectory", ReadOnlyForReal}),
                         [](const auto& test) { return std::string(test.param.name); });

// The save in a traced child, killed with SIGKILL at its `stopAt`th system-call
// stop (every call stops twice, on entry and on return); nothing when the child
// ended before that stop. Returns whether it was killed.
std::optional<bool> SaveKilledAtStop(Rig& rig, int stopAt) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    try {
      input::PollKey(rig.ctx());
    } catch (const input::QuitGame&) {
      ::_exit(0);
    } catch (...) {
    }
    ::_exit(1);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return std::nullopt;
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int stops = 0;
  int pending = 0;  // a signal to pass on
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pending)));
    pending = 0;
    if (::waitpid(pid, &status, 0) != pid) return std::nullopt;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return std::nullopt;
      return false;
    }
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pending = WSTOPSIG(status);
      continue;
    }
    if (++stops == stopAt) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return true;
    }
  }
}

// Killed at any moment of the save, the program leaves SAVEGOLF.DAT whole: the
// earlier saved game until the new one is complete, then the new one; never part
// of either, never none. (A killed save may leave its temporary file behind.)
TEST(SaveKilled, AtEveryFileCallLeavesTheOldFileOrTheNewWhole) {
  const std::vector<std::uint8_t> old = OldSavedGame();
  int oldSeen = 0;
  int newSeen = 0;
  std::vector<std::uint8_t> newFile;
  for (int stop = 1;; ++stop) {
    Rig rig("0 esc\n0 s\n");
    SetUpRound(rig);
    const std::optional<bool> killed = SaveKilledAtStop(rig, stop);
    ASSERT_TRUE(killed.has_value()) << "the traced save failed at stop " << stop;
    const std::vector<std::uint8_t> now = testing_support::ReadBytes(rig.dir() / "SAVEGOLF.DAT");
    if (!*killed) {
      // Not killed: the save ran to its end, and this is the new file.
      ASSERT_EQ(now.size(), 332u);
      EXPECT_EQ(now[324], 7);
      EXPECT_EQ(now[325], 2);
      newFile = now;
      EXPECT_GT(stop, 10) << "the save makes a few file calls at least";
      break;
    }
    ASSERT_TRUE(fs::exists(rig.dir() / "SAVEGOLF.DAT")) << "killed at stop " << stop;
    if (now == old) {
      ++oldSeen;
    } else {
      ASSERT_EQ(now.size(), 332u) << "killed at stop " << stop;
      ASSERT_EQ(now[324], 7) << "killed at stop " << stop;
      ++newSeen;
      if (newFile.empty()) newFile = now;
      EXPECT_EQ(now, newFile) << "killed at stop " << stop;
    }
  }
  // The kills fell both before and after the new file took the name.
  std::printf("killed at %d stops: %d left the old file, %d the new one\n", oldSeen + newSeen,
              oldSeen, newSeen);
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
}

}  // namespace savegame_save_faults_test
