// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated PC: everything the game may reach of the machine.
//
// The game calls DOS, the BIOS and the hardware only through this class. Each
// service charges its cost in turns to the virtual clock and gives the host back
// end a chance to pace, so the game runs at the original machine's speed in a
// window and unthrottled headless, without knowing which. The back end is the
// one seam it calls (platform/host.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/dos_files.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/port_watcher.h"
#include "platform/speaker.h"
#include "platform/turns.h"
#include "platform/video_bios.h"
#include "platform/video_memory.h"
#include "platform/virtual_clock.h"

namespace platform {

struct PcConfig {
  // The game's current directory, as DOS had it. The course files (HOLEnn.DAT,
  // GREENnn.DAT) are read from `directory`; the saved game and the top-ten tables
  // live in `dataDirectory`, which is the same folder when left empty.
  std::string directory;
  std::string dataDirectory;
  const Font* textFont = nullptr;  // font of the text modes; default 8 x 8
  MachineSpeed machine{};          // the processor the busy-waits were counted for
  ServiceCosts costs{};
};

class Pc {
 public:
  // The machine over the back end `host`, which paces it, gives it its keys and
  // hears its speaker.
  Pc(const PcConfig& config, Host& host);

  // --- Time -----------------------------------------------------------------
  // A busy-wait of `turns` turns of the empty counting loop; 0 stands for 65,536.
  void BusyWait(std::uint32_t turns);
  // A busy-wait of `turns` turns of a loop whose body holds `nops` no-operation
  // instructions besides the loop instruction: each turn costs the processor's
  // cycles of both, charged in turns of the empty loop with the cycles left over
  // carried to the next such wait.
  void BusyWaitWithNops(std::uint32_t turns, std::uint32_t nops);
  Turns Now() const { return clock_.Now(); }

  // --- DOS --------------------------------------------------------------------
  bool Open(Fcb& fcb);
  bool Create(Fcb& fcb);
  bool Close(Fcb& fcb);
  bool Delete(Fcb& fcb);
  // Rename by file control block; the new name replaces a file of that name.
  bool Rename(const Fcb& from, const Fcb& to);
  void SetTransferArea(std::span<std::uint8_t> area);
  ReadResult SequentialRead(Fcb& fcb);
  bool SequentialWrite(Fcb& fcb);
  // Direct console input without waiting or echo: one keyboard check. An extended
  // key gives 0 now and its scan code at the next call.
  std::optional<std::uint8_t> DirectConsoleInput();
  // Character output at the cursor: CR, LF and BS move the cursor (BS without
  // erasing, not past column 0); LF scrolls at the bottom row.
  void CharacterOutput(std::uint8_t ch);
  // Buffered line input: buffer[0] is the capacity (the Enter included); on return
  // buffer[1] is the count typed and buffer[2..] the characters, then CR. Echoes,
  // and Backspace edits.
  void BufferedLineInput(std::span<std::uint8_t> buffer);

  // --- BIOS video --------------------------------------------------------------
  void SetVideoMode(std::uint8_t mode);
  std::uint8_t GetVideoMode();
  void SetBackground(std::uint8_t colour);
  void SelectPalette(std::uint8_t palette);
  void SetCursor(std::uint8_t row, std::uint8_t col);
  CursorPos GetCursor();
  void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine);
  void Teletype(std::uint8_t ch, std::uint8_t colour);
  void WriteCharAttr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count = 1);
  void WriteChar(std::uint8_t ch, std::uint16_t count = 1, std::uint8_t graphicsColour = 3);
  std::uint8_t ReadCharAtCursor();
  void ScrollUp(std::uint8_t lines, std::uint8_t top, std::uint8_t left, std::uint8_t bottom,
                std::uint8_t right, std::uint8_t fill);

  // --- Hardware -----------------------------------------------------------------
  void Out(std::uint16_t port, std::uint8_t value);  // 42h, 43h, 61h, 3D8h
  std::uint8_t In(std::uint16_t port);               // 61h, 3DAh
  // Video memory, read and written directly as the game does (B800h, A800h).
  std::uint8_t PeekVideo(VideoSegment seg, std::uint16_t offset);
  void PokeVideo(VideoSegment seg, std::uint16_t offset, std::uint8_t value);

  // Runs `work`, a run of services that the game's own code does as one piece (a
  // redraw of many bytes), as one stretch for the host: each service still costs
  // its turns, in the same order, but the host paces once, after the last, so a
  // window never shows the picture half drawn nor waits in the middle of it. A
  // stretch that called no service does not pace.
  template <typename Work>
  void AsOneStretch(Work&& work) {
    const Turns start = clock_.Now();
    ++stretchDepth_;
    try {
      work();
    } catch (...) {
      --stretchDepth_;
      throw;
    }
    if (--stretchDepth_ == 0 && clock_.Now() != start) host_.Pace(clock_.Now(), bios_);
  }

  // --- For the back ends and tests (cost nothing) -------------------------------
  const VideoBios& Screen() const { return bios_; }
  VideoBios& Screen() { return bios_; }
  Speaker& SpeakerPort() { return speaker_; }
  DosFiles& Files() { return files_; }
  const ServiceCosts& Costs() const { return costs_; }
  const MachineSpeed& Machine() const { return machine_; }
  // Every IN and OUT from now on is shown to `watcher` (none: nullptr).
  void WatchPorts(PortWatcher* watcher) { portWatcher_ = watcher; }

 private:
  void Charge(Turns turns);
  // The same for a busy-wait, which the host may pace as part of a key wait.
  void ChargeBusyWait(Turns turns);

  // A character drawn by the BIOS in a graphics mode: its cost grows with the
  // font's lines.
  Turns GlyphCost() const;

  VirtualClock clock_;
  MachineSpeed machine_;
  std::uint64_t leftoverCycles_ = 0;  // of waits in loops with a body, below one turn
  ServiceCosts costs_;
  Host& host_;
  VideoMemory memory_;
  VideoBios bios_;
  DosFiles files_;
  Speaker speaker_;
  PortWatcher* portWatcher_ = nullptr;
  int stretchDepth_ = 0;  // inside AsOneStretch: the host paces at its end
  std::optional<std::uint8_t> pendingScan_;
};

}  // namespace platform
