// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "host/files/shown_text.h"
#include "host/files/whole_file.h"

namespace platform {

namespace {

// DOS reads a file control block's records relative to blocks of 128 records.
constexpr std::uint32_t kRecordsPerBlock = 128;

// The cast matters: std::toupper is undefined for a negative char, which bytes above 7Fh can be.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), Upper);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when `stem` is `prefix` followed by exactly `digits` decimal digits.
bool PrefixAndDigits(const std::string& stem, const std::string& prefix, std::size_t digits) {
  // The exact length rules out "HOLE7" and "HOLE007" for prefix HOLE with 2 digits; "HOLE07" is 4
  // + 2 characters and passes.
  if (stem.size() != prefix.size() + digits || stem.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  return std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(prefix.size()), stem.end(),
                     IsDigit);
}

enum class NameKind { NotAllowed, Course, PlayerData, RunOwn };

// Which of the game's files `upperDotted` names (already upper-case).
NameKind Classify(const std::string& upperDotted) {
  const std::size_t dot = upperDotted.find('.');
  if (dot == std::string::npos) return NameKind::NotAllowed;
  const std::string stem = upperDotted.substr(0, dot);
  const std::string ext = upperDotted.substr(dot + 1);
  if (stem == "SAVEGOLF" && ext == "BAD") return NameKind::PlayerData;
  if (stem == "SAVEGOLF" && ext == "RUN") return NameKind::RunOwn;
  if (ext != "DAT") return NameKind::NotAllowed;
  if (PrefixAndDigits(stem, "HOLE", 2) || PrefixAndDigits(stem, "GREEN", 2)) {
    return NameKind::Course;
  }
  if (stem == "SAVEGOLF" || PrefixAndDigits(stem, "TOPTEN", 1)) return NameKind::PlayerData;
  return NameKind::NotAllowed;
}

// The entry of `folder` whose name equals `name` without regard to case, preferring
// the exact spelling; empty when there is none, and `why` then says why (no such
// file, or the folder itself could not be looked into: a name too long, no
// permission). Entries of every kind are found, so that opening one that is not a
// regular file can say so.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, const std::string& name,
                                   std::error_code& why) {
  std::error_code ec;
  const std::filesystem::path exact = folder / name;
  if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
  const std::string wanted = UpperCase(name);
  std::filesystem::directory_iterator it(folder, ec);
  why = ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
  if (ec) return {};
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) {
      why = ec;
      return {};
    }
    if (UpperCase(it->path().filename().string()) == wanted) return it->path();
  }
  return {};
}

// An advisory lock on a folder, held from construction to destruction. Where the
// host cannot lock (another kind of file system, the web page's), nothing is held
// and the writes go on as they would without it.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace

std::size_t RemoveStaleTemporaries(const std::string& folder, unsigned olderThanSeconds) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_time_type before =
      fs::file_time_type::clock::now() - std::chrono::seconds(olderThanSeconds);
  std::vector<fs::path> stale;
  fs::directory_iterator it(folder, ec);
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::string target;
    if (!host::IsTemporaryName(it->path().filename().string(), target) ||
        Classify(UpperCase(target)) != NameKind::PlayerData) {
      continue;
    }
    std::error_code look;
    // Only a file: a link or anything else with such a name is not the writer's.
    if (!it->is_regular_file(look) || it->is_symlink(look)) continue;
    const fs::file_time_type changed = fs::last_write_time(it->path(), look);
    if (!look && changed < before) stale.push_back(it->path());
  }
  std::size_t removed = 0;
  for (const fs::path& path : stale) removed += fs::remove(path, ec) ? 1 : 0;
  return removed;
}

Fcb Fcb::Named(const std::string& dotted) {
  Fcb fcb;
  const std::size_t dot = dotted.find('.');
  // Without a dot, find gives npos and substr takes the whole name as the stem.
  const std::string stem = dotted.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : dotted.substr(dot + 1);
  // A name that does not fit 8.3 is not cut down to one that might: it leaves the
  // block blank, which names no file.
  if (stem.size() > fcb.name.size() || ext.size() > fcb.ext.size()) return fcb;
  std::copy(stem.begin(), stem.end(), fcb.name.begin());
  std::copy(ext.begin(), ext.end(), fcb.ext.begin());
  return fcb;
}

std::string Fcb::DottedName() const {
  std::string stem(name.begin(), name.end());
  std::string extension(ext.begin(), ext.end());
  // For an all-blank field find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // field is erased.
  stem.erase(stem.find_last_not_of(' ') + 1);
  extension.erase(extension.find_last_not_of(' ') + 1);
  return extension.empty() ? stem : stem + "." + extension;
}

namespace {

// A file the game has open: all of it, read when it was opened or built by its
// writes, and written back whole at close when it changed.
struct OpenFile {
  std::uint32_t handle = 0;
  std::filesystem::path path;
  std::vector<std::uint8_t> bytes;
  bool dirty = false;
  // The file as it was read, kept for the files that are merged at close.
  std::optional<std::vector<std::uint8_t>> asRead;
};

// The host name of this run's SAVEGOLF.RUN: the process id keeps it apart from
// every other run on the machine, the random letters from an earlier run that had
// the same id.
std::string RunOwnName() {
  static constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
  std::string letters(8, ' ');
  for (char& c : letters) c = kChars[pick(random)];
  return DosFiles::kRunOwnPrefix + std::to_string(::getpid()) + "-" + letters;
}

}  // namespace

struct DosFiles::State {
  State(std::filesystem::path course, std::filesystem::path data)
      : directory(std::move(course)),
        dataDirectory(data.empty() ? directory : std::move(data)),
        openTemp(host::CreateTempFile),
        runOwnPath(dataDirectory / RunOwnName()) {}

  const std::filesystem::path& FolderFor(const Fcb& fcb) const {
    return Classify(UpperCase(fcb.DottedName())) == NameKind::Course ? directory : dataDirectory;
  }
  std::filesystem::path Resolve(const Fcb& fcb) const {
    std::error_code why;
    return Resolve(fcb, why);
  }
  std::filesystem::path Resolve(const Fcb& fcb, std::error_code& why) const {
    if (!Allowed(fcb)) return {};
    // This run's own name is never looked for: nothing else has it.
    if (Classify(UpperCase(fcb.DottedName())) == NameKind::RunOwn) return runOwnPath;
    return FindInFolder(FolderFor(fcb), fcb.DottedName(), why);
  }
  const MergeRule* MergeRuleFor(const Fcb& fcb) const {
    if (!mergeRule || !UpperCase(fcb.DottedName()).starts_with(mergePrefix)) return nullptr;
    return &mergeRule;
  }
  bool ReplaceWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error) const {
    return host::ReplaceOwnFile(path, bytes, error, host::WhenPresent::Replace, openTemp);
  }
  bool MergeAndReplace(const OpenFile& file, const MergeRule& rule, std::string& error) const;
  OpenFile* Find(const Fcb& fcb);
  OpenFile& Attach(Fcb& fcb, std::filesystem::path path, std::vector<std::uint8_t> bytes);
  void Forget(std::uint32_t handle) {
    std::erase_if(open,
                  [handle](const std::unique_ptr<OpenFile>& f) { return f->handle == handle; });
  }

  std::filesystem::path directory;
  std::filesystem::path dataDirectory;
  std::vector<std::unique_ptr<OpenFile>> open;
  std::uint32_t nextHandle = 1;
  host::TempFileOpener openTemp;
  std::string mergePrefix;  // upper case
  MergeRule mergeRule;
  std::map<std::string, std::string> openFailures;   // by upper-case name
  std::map<std::string, std::string> writeFailures;  // by upper-case name
  std::filesystem::path runOwnPath;                  // the host file SAVEGOLF.RUN stands for
};

DosFiles::DosFiles(std::string directory, std::string dataDirectory)
    : state_(std::make_unique<State>(std::move(directory), std::move(dataDirectory))) {}

// Defined here because destroying the unique_ptrs needs the complete OpenFile. Destruction writes
// nothing: changes reach the disk only through Close.
DosFiles::~DosFiles() = default;

std::string DosFiles::Directory() const { return state_->directory.string(); }

void DosFiles::SetTempFileOpener(TempFileOpener opener) {
  if (!opener) {
    state_->openTemp = host::CreateTempFile;
    return;
  }
  state_->openTemp = [opener = std::move(opener)](const std::filesystem::path& temp) {
    return opener(temp.string());
  };
}

bool DosFiles::Allowed(const Fcb& fcb) {
  return Classify(UpperCase(fcb.DottedName())) != NameKind::NotAllowed;
}

std::string DosFiles::Resolve(const Fcb& fcb) const { return state_->Resolve(fcb).string(); }

std::string DosFiles::RunOwnPath() const { return state_->runOwnPath.string(); }

OpenFile* DosFiles::State::Find(const Fcb& fcb) {
  if (fcb.handle == 0) return nullptr;
  for (const std::unique_ptr<OpenFile>& file : open) {
    if (file->handle == fcb.handle) return file.get();
  }
  return nullptr;
}

OpenFile& DosFiles::State::Attach(Fcb& fcb, std::filesystem::path path,
                                  std::vector<std::uint8_t> bytes) {
  if (fcb.handle != 0) Forget(fcb.handle);
  auto file = std::make_unique<OpenFile>();
  file->handle = nextHandle++;
  if (nextHandle == 0) nextHandle = 1;
  file->path = std::move(path);
  file->bytes = std::move(bytes);
  fcb.handle = file->handle;
  fcb.currentBlock = 0;
  fcb.currentRecord = 0;
  fcb.recordSize = 128;
  fcb.fileSize = static_cast<std::uint32_t>(file->bytes.size());
  open.push_back(std::move(file));
  return *open.back();
}

bool DosFiles::Open(Fcb& fcb) {
  if (!Allowed(fcb)) return false;
  std::error_code why;
  std::filesystem::path path = state_->Resolve(fcb, why);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (path.empty()) {
    error = "cannot read " + host::ShownPath(state_->FolderFor(fcb) / fcb.DottedName()) + ": " +
            std::strerror(why.value());
  } else if (host::ReadRegularFile(path, kMaxGameFileBytes, bytes, error)) {
    state_->openFailures.erase(UpperCase(fcb.DottedName()));
    OpenFile& file = state_->Attach(fcb, std::move(path), std::move(bytes));
    if (state_->MergeRuleFor(fcb) != nullptr) file.asRead = file.bytes;
    return true;
  }
  state_->openFailures[UpperCase(fcb.DottedName())] = error;
  return false;
}

std::string DosFiles::WhyNotOpened(const Fcb& fcb) const {
  const auto it = state_->openFailures.find(UpperCase(fcb.DottedName()));
  return it == state_->openFailures.end() ? std::string() : it->second;
}

std::string DosFiles::WhyNotWritten(const Fcb& fcb) const {
  const auto it = state_->writeFailures.find(UpperCase(fcb.DottedName()));
  return it == state_->writeFailures.end() ? std::string() : it->second;
}

bool DosFiles::Create(Fcb& fcb) {
  if (!Allowed(fcb)) return false;
  std::filesystem::path path = state_->Resolve(fcb);
  if (path.empty()) path = state_->FolderFor(fcb) / fcb.DottedName();
  state_->Attach(fcb, std::move(path), {}).dirty = true;
  return true;
}

bool DosFiles::Close(Fcb& fcb) {
  OpenFile* file = state_->Find(fcb);
  if (file == nullptr) return false;
  bool ok = true;
  if (file->dirty) {
    std::string error;
    const MergeRule* rule = file->asRead ? state_->MergeRuleFor(fcb) : nullptr;
    ok = rule != nullptr ? state_->MergeAndReplace(*file, *rule, error)
                         : state_->ReplaceWhole(file->path, file->bytes, error);
    if (ok) {
      state_->writeFailures.erase(UpperCase(fcb.DottedName()));
    } else {
      state_->writeFailures[UpperCase(fcb.DottedName())] = error;
    }
  }
  state_->Forget(fcb.handle);
  fcb.handle = 0;
  return ok;
}

void DosFiles::SetMergeRule(std::string namePrefix, MergeRule rule) {
  state_->mergePrefix = UpperCase(std::move(namePrefix));
  state_->mergeRule = std::move(rule);
}

bool DosFiles::State::MergeAndReplace(const OpenFile& file, const MergeRule& rule,
                                      std::string& error) const {
  // The other runs' merges of this folder wait here, for one read and one write.
  const FolderLock lock(file.path.parent_path());
  std::vector<std::uint8_t> onDisk;
  std::string unread;
  if (!host::ReadRegularFile(file.path, kMaxGameFileBytes, onDisk, unread) ||
      onDisk == *file.asRead) {
    // Unchanged since it was opened (or gone): this run's bytes are the file.
    return ReplaceWhole(file.path, file.bytes, error);
  }
  return ReplaceWhole(file.path, rule(*file.asRead, file.bytes, onDisk), error);
}

bool DosFiles::Delete(Fcb& fcb) {
  const std::filesystem::path path = state_->Resolve(fcb);
  std::error_code ec;
  if (path.empty() || std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) {
    return false;
  }
  return std::filesystem::remove(path, ec) && !ec;
}

bool DosFiles::Rename(const Fcb& from, const Fcb& to) {
  if (!Allowed(from) || !Allowed(to) || state_->FolderFor(from) != state_->FolderFor(to)) {
    return false;
  }
  const std::filesystem::path source = state_->Resolve(from);
  std::error_code ec;
  if (source.empty() ||
      std::filesystem::is_directory(std::filesystem::symlink_status(source, ec))) {
    return false;
  }
  std::filesystem::path target = state_->Resolve(to);
  if (target.empty()) target = state_->FolderFor(to) / to.DottedName();
  if (std::filesystem::is_directory(std::filesystem::symlink_status(target, ec))) return false;
  std::filesystem::rename(source, target, ec);
  return !ec;
}

// Only a view is kept: the caller's memory must outlive the reads and writes that use it.
void DosFiles::SetTransferArea(std::span<std::uint8_t> area) { transfer_ = area; }

std::uint64_t DosFiles::RecordOffset(const Fcb& fcb) {
  // Block 2, record 5, size 128 gives (2 * 128 + 5) * 128 = 33408. The sum is done in 64 bits
  // because large blocks and record sizes together exceed 32.
  return (std::uint64_t{fcb.currentBlock} * kRecordsPerBlock + fcb.currentRecord) * fcb.recordSize;
}

void DosFiles::Advance(Fcb& fcb) {
  // Record 127 is the last of a block; the next one is record 0 of the following block.
  if (++fcb.currentRecord >= kRecordsPerBlock) {
    fcb.currentRecord = 0;
    ++fcb.currentBlock;
  }
}

ReadResult DosFiles::SequentialRead(Fcb& fcb) {
  OpenFile* file = state_->Find(fcb);
  if (file == nullptr) return ReadResult::EndOfFile;
  const std::uint64_t offset = RecordOffset(fcb);
  if (offset >= file->bytes.size() || fcb.recordSize == 0) return ReadResult::EndOfFile;
  const std::size_t record = std::min<std::size_t>(fcb.recordSize, transfer_.size());
  const std::size_t available =
      std::min<std::size_t>(record, file->bytes.size() - static_cast<std::size_t>(offset));
  std::copy_n(file->bytes.begin() + static_cast<std::ptrdiff_t>(offset), available,
              transfer_.begin());
  std::fill(transfer_.begin() + static_cast<std::ptrdiff_t>(available),
            transfer_.begin() + static_cast<std::ptrdiff_t>(record), std::uint8_t{0});
  const bool whole = file->bytes.size() - offset >= fcb.recordSize;
  Advance(fcb);
  return whole ? ReadResult::Complete : ReadResult::Partial;
}

bool DosFiles::SequentialWrite(Fcb& fcb) {
  OpenFile* file = state_->Find(fcb);
  if (file == nullptr || fcb.recordSize == 0) return false;
  const std::uint64_t offset = RecordOffset(fcb);
  const std::uint64_t end = offset + fcb.recordSize;
  if (end > kMaxGameFileBytes) return false;
  if (file->bytes.size() < end) file->bytes.resize(static_cast<std::size_t>(end), 0);
  const std::size_t fromArea = std::min<std::size_t>(fcb.recordSize, transfer_.size());
  std::copy_n(transfer_.begin(), fromArea,
              file->bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  file->dirty = true;
  Advance(fcb);
  fcb.fileSize = std::max(fcb.fileSize, static_cast<std::uint32_t>(end));
  return true;
}

}  // namespace platform
