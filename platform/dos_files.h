// SPDX-License-Identifier: GPL-3.0-or-later
// The DOS file control block calls, over ordinary files in the game's directory.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A file control block as the game fills it: drive, blank-padded 8.3 name, and
// the position fields the game sets after open or create.
struct Fcb {
  std::uint8_t drive = 0;  // 0: current drive
  std::array<char, 8> name{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::array<char, 3> ext{' ', ' ', ' '};
  std::uint16_t currentBlock = 0;
  std::uint16_t recordSize = 128;
  std::uint8_t currentRecord = 0;
  // Set by open: the file's size in bytes, as DOS fills it into the block.
  std::uint32_t fileSize = 0;
  // Set by open/create: which open file this block refers to (0: none).
  std::uint32_t handle = 0;

  // Builds a block from "NAME.EXT", keeping its case; a name that does not fit
  // 8.3 leaves the block blank.
  static Fcb Named(const std::string& dotted);
  // "NAME.EXT" with the padding removed.
  std::string DottedName() const;
};

// Removes from `folder` what writes of the game's own files there left behind when
// the program was killed in the middle: regular files named as the write-whole
// routine names a temporary file (`SAVEGOLF.DAT.new-XXXXXX`, `topten1.dat.new-...`)
// for one of the player's files (the saved game, SAVEGOLF.BAD, the top-ten tables,
// in any case), last changed more than `olderThanSeconds` ago, so that no write
// still under way is touched. Returns how many were removed.
std::size_t RemoveStaleTemporaries(const std::string& folder, unsigned olderThanSeconds);

// Results of a sequential read, with the values DOS returns in AL.
enum class ReadResult : std::uint8_t { Complete = 0, EndOfFile = 1, Partial = 3 };

// The game's files are a few kilobytes; anything much larger is not one of them,
// and is not opened. The course tool holds its inputs to the same limit.
constexpr std::uintmax_t kMaxGameFileBytes = 1024 * 1024;

// Only the 8.3 names the game itself uses can be opened (HOLEnn.DAT, GREENnn.DAT,
// SAVEGOLF.DAT, TOPTENn.DAT, and SAVEGOLF.BAD, where a saved game that cannot be
// resumed is set aside; matched without regard to case), so no name can reach
// outside the game's directory. One more, SAVEGOLF.RUN, is this run's own: it
// stands for a file beside SAVEGOLF.DAT whose host name no other run uses
// (kRunOwnPrefix, the process id and random letters), so that a saved game renamed
// to it is this run's alone, however many runs start at once. A file is read whole
// when it is opened, and only a regular file (or a link to one) of at most 1 MiB is
// opened at all. A file the
// game writes is written through host::OutputFile at close: to a fresh
// temporary file beside its name, flushed, and renamed over it, so it is replaced
// whole or not at all. The host's files are reached only from dos_files.cpp, so a
// game file that includes this header sees none of them.
class DosFiles {
 public:
  // The start of the host name of SAVEGOLF.RUN, before this run's own letters.
  static constexpr const char* kRunOwnPrefix = "SAVEGOLF.DAT.taken-";

  // Course files come from `directory`; SAVEGOLF.DAT and the top-ten tables from
  // `dataDirectory` (the same folder when empty).
  explicit DosFiles(std::string directory, std::string dataDirectory = {});
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  bool Open(Fcb& fcb);    // false: file not found, not readable, or name not allowed
  bool Create(Fcb& fcb);  // empty file; resets current block, record and record size
  bool Close(Fcb& fcb);   // false: the file could not be written
  bool Delete(Fcb& fcb);  // false: no such file
  // Gives the file `from` names the name of `to`, in the same folder. A file that
  // already has the new name is replaced (DOS would refuse; the game only renames
  // a file aside, where the newest copy is the one to keep). False: no such file,
  // a name not allowed, different folders, or the host refused.
  bool Rename(const Fcb& from, const Fcb& to);
  void SetTransferArea(std::span<std::uint8_t> area);
  ReadResult SequentialRead(Fcb& fcb);
  bool SequentialWrite(Fcb& fcb);  // false: no room or not open

  std::string Directory() const;

  // The host path a DOS name resolves to, or empty when the name is not one of the
  // game's names. Exposed for tests and for the start-up's course lookup.
  std::string Resolve(const Fcb& fcb) const;
  // The host path SAVEGOLF.RUN stands for in this run.
  std::string RunOwnPath() const;

  // Why the last open of this name failed ("cannot read PATH: REASON"); empty when
  // it did not fail, or a later open succeeded. The program names an unreadable
  // course file with it once the game is over.
  std::string WhyNotOpened(const Fcb& fcb) const;
  // Why the last close of this name could not write the file ("cannot write PATH:
  // REASON"); empty when it did not fail, or a later close of the name wrote it.
  std::string WhyNotWritten(const Fcb& fcb) const;

  // Opens the temporary file a close writes before renaming it over the target
  // (host::CreateTempFile): given the temporary file's path, it returns a writable
  // file descriptor, or -1 with errno set. Tests replace it to make the write fail
  // as a full disk does; an empty function restores the ordinary one.
  using TempFileOpener = std::function<int(const std::string& temp)>;
  void SetTempFileOpener(TempFileOpener opener);

  // How a file that this run and another both changed since it was opened here
  // becomes one: given the file as this run read it, as this run wrote it, and as
  // the disk holds it now, returns what is written.
  using MergeRule = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t> asRead,
                                                            std::span<const std::uint8_t> asWritten,
                                                            std::span<const std::uint8_t> onDisk)>;
  // Files whose name (upper case) starts with `namePrefix` are merged by `rule` when
  // they are closed: their folder is locked (flock) against the other runs' merges,
  // the file read again, and when another run has changed it since it was opened,
  // what `rule` makes of the three is written instead of this run's bytes. The lock
  // lasts only as long as the read and the write, never while the game waits.
  void SetMergeRule(std::string namePrefix, MergeRule rule);

 private:
  // The folders, the open files and what failed, over the host's paths.
  struct State;

  static bool Allowed(const Fcb& fcb);
  static std::uint64_t RecordOffset(const Fcb& fcb);
  static void Advance(Fcb& fcb);

  std::span<std::uint8_t> transfer_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
