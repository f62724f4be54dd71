// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pc.h"

namespace platform {

// Members are built in the order the class declares them, so memory_ exists before bios_ receives
// it. The host is held by reference and must outlive the Pc.
Pc::Pc(const PcConfig& config, Host& host)
    : machine_(config.machine),
      costs_(config.costs),
      host_(host),
      bios_(memory_, config.textFont != nullptr ? *config.textFont : Font8x8(),
            config.machine.turnSeconds),
      files_(config.directory, config.dataDirectory) {
  // The back end hears the speaker first, before any recorder added later.
  speaker_.AddListener(host_);
}

// Services call this before they act, so the host paces with the screen as it was before the
// change, and a HostQuit thrown here leaves the service undone. Inside AsOneStretch only the clock
// moves; the pacing follows at its end.
void Pc::Charge(Turns turns) {
  clock_.Advance(turns);
  if (stretchDepth_ == 0) host_.Pace(clock_.Now(), bios_);
}

void Pc::ChargeBusyWait(Turns turns) {
  clock_.Advance(turns);
  if (stretchDepth_ == 0) host_.PaceBusyWait(clock_.Now(), bios_);
}

void Pc::BusyWait(std::uint32_t turns) { ChargeBusyWait(turns == 0 ? kPauseUnitTurns : turns); }

void Pc::BusyWaitWithNops(std::uint32_t turns, std::uint32_t nops) {
  const std::uint64_t count = turns == 0 ? kPauseUnitTurns : turns;
  // With a 17-cycle loop, one 3-cycle nop and 10 turns, this is 200 cycles: 11 turns are charged
  // and 13 cycles carried over. Carrying them keeps many short waits from losing time to rounding.
  const std::uint64_t cycles =
      count * (machine_.loopCycles + std::uint64_t{nops} * machine_.nopCycles) + leftoverCycles_;
  leftoverCycles_ = cycles % machine_.loopCycles;
  ChargeBusyWait(cycles / machine_.loopCycles);
}

// Eight font lines cost biosGlyph; the 8 x 16 font of the 640 x 400 mode twice that.
Turns Pc::GlyphCost() const {
  // Multiplying before dividing keeps a height that is no multiple of 8 from being rounded down to
  // one.
  return costs_.biosGlyph * static_cast<Turns>(bios_.CellFont().Height()) / 8;
}

// --- DOS ------------------------------------------------------------------------

bool Pc::Open(Fcb& fcb) {
  // Charged before the outcome is known, so a call that fails costs as much as one that succeeds;
  // the other file services do the same.
  Charge(costs_.dosCall);
  return files_.Open(fcb);
}

bool Pc::Create(Fcb& fcb) {
  Charge(costs_.dosCall);
  return files_.Create(fcb);
}

bool Pc::Close(Fcb& fcb) {
  Charge(costs_.dosCall);
  return files_.Close(fcb);
}

bool Pc::Delete(Fcb& fcb) {
  Charge(costs_.dosCall);
  return files_.Delete(fcb);
}

bool Pc::Rename(const Fcb& from, const Fcb& to) {
  Charge(costs_.dosCall);
  return files_.Rename(from, to);
}

void Pc::SetTransferArea(std::span<std::uint8_t> area) {
  Charge(costs_.dosCall);
  files_.SetTransferArea(area);
}

ReadResult Pc::SequentialRead(Fcb& fcb) {
  Charge(costs_.dosCall);
  return files_.SequentialRead(fcb);
}

bool Pc::SequentialWrite(Fcb& fcb) {
  Charge(costs_.dosCall);
  return files_.SequentialWrite(fcb);
}

std::optional<std::uint8_t> Pc::DirectConsoleInput() {
  // Goes round Charge to use the keyboard pacing, and so paces even inside AsOneStretch. Pacing
  // comes before the key source is asked, so a key the host takes meanwhile is found by this same
  // check.
  clock_.Advance(costs_.keyboardCheck);
  host_.PaceKeyboardCheck(clock_.Now(), bios_);
  // The second half of an extended key comes before any new key, and the key source is not asked,
  // so this call does not count as a check in a key file or recording. Up gives 0, then 48h.
  if (pendingScan_) {
    const std::uint8_t scanCode = *pendingScan_;
    pendingScan_.reset();
    return scanCode;
  }
  const std::optional<Key> key = host_.Keys().Check();
  if (!key) return std::nullopt;
  if (key->extended) {
    pendingScan_ = key->code;
    return std::uint8_t{0};
  }
  return key->code;
}

// --- BIOS video -------------------------------------------------------------------

void Pc::SetVideoMode(std::uint8_t mode) {
  Charge(costs_.biosCall);
  bios_.SetMode(mode);
}

std::uint8_t Pc::GetVideoMode() {
  Charge(costs_.biosCall);
  return bios_.GetMode();
}

void Pc::SetBackground(std::uint8_t colour) {
  Charge(costs_.biosCall);
  bios_.SetBackground(colour);
}

void Pc::SelectPalette(std::uint8_t palette) {
  Charge(costs_.biosCall);
  bios_.SelectPalette(palette);
}

void Pc::SetCursor(std::uint8_t row, std::uint8_t col) {
  Charge(costs_.biosCall);
  bios_.SetCursor(row, col);
}

CursorPos Pc::GetCursor() {
  Charge(costs_.biosCall);
  return bios_.GetCursor();
}

void Pc::SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
  Charge(costs_.biosCall);
  bios_.SetCursorShape(startLine, endLine);
}

void Pc::Teletype(std::uint8_t ch, std::uint8_t colour) {
  Charge(bios_.IsTextMode() ? costs_.biosTextCell : GlyphCost());
  bios_.Teletype(ch, colour);
}

void Pc::WriteCharAttr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
  // A count of 0 is still charged as one cell.
  Charge((bios_.IsTextMode() ? costs_.biosTextCell : GlyphCost()) * (count == 0 ? 1 : count));
  bios_.WriteCharAttr(ch, attr, count);
}

void Pc::WriteChar(std::uint8_t ch, std::uint16_t count, std::uint8_t graphicsColour) {
  Charge((bios_.IsTextMode() ? costs_.biosTextCell : GlyphCost()) * (count == 0 ? 1 : count));
  bios_.WriteChar(ch, count, graphicsColour);
}

std::uint8_t Pc::ReadCharAtCursor() {
  Charge(costs_.biosTextCell);
  return bios_.ReadCharAtCursor();
}

void Pc::ScrollUp(std::uint8_t lines, std::uint8_t top, std::uint8_t left, std::uint8_t bottom,
                  std::uint8_t right, std::uint8_t fill) {
  // A rectangle with its edges reversed counts as one row or one column, so the cost cannot fall
  // to zero or below.
  const Turns cells =
      Turns(bottom >= top ? bottom - top + 1 : 1) * (right >= left ? right - left + 1 : 1);
  // A text cell is two bytes; a graphics cell two bytes on each of its font's lines.
  const Turns cellBytes =
      bios_.IsTextMode() ? 2 : 2 * static_cast<Turns>(bios_.CellFont().Height());
  // The whole window is charged, whatever `lines` is: 25 rows by 80 columns of text are 2000
  // cells, or 4000 video bytes, on top of the call itself.
  Charge(costs_.biosCall + cells * costs_.videoByte * cellBytes);
  bios_.ScrollUp(lines, top, left, bottom, right, fill);
}

// --- Hardware ------------------------------------------------------------------------

void Pc::Out(std::uint16_t port, std::uint8_t value) {
  Charge(costs_.portAccess);
  // The watcher sees the write before it takes effect, stamped with the time after the access was
  // charged, the same time the speaker gets.
  if (portWatcher_ != nullptr) portWatcher_->OnPortAccess({clock_.Now(), port, value, true});
  if (port == 0x3D8) {
    bios_.WriteModeControl(value);
  } else {
    speaker_.Out(port, value, clock_.Now());
  }
}

std::uint8_t Pc::In(std::uint16_t port) {
  Charge(costs_.portAccess);
  // The status is read at the time just charged, so a loop polling 3DAh moves the clock on with
  // every read and can see the status change.
  const std::uint8_t value = port == 0x3DA ? bios_.ReadStatus(clock_.Now()) : speaker_.In(port);
  if (portWatcher_ != nullptr) portWatcher_->OnPortAccess({clock_.Now(), port, value, false});
  return value;
}

std::uint8_t Pc::PeekVideo(VideoSegment seg, std::uint16_t offset) {
  Charge(costs_.videoByte);
  return memory_.Read(seg, offset);
}

// The host may pace before the byte is stored, so a change made here can first be presented at a
// later pacing.
void Pc::PokeVideo(VideoSegment seg, std::uint16_t offset, std::uint8_t value) {
  Charge(costs_.videoByte);
  memory_.Write(seg, offset, value);
}

}  // namespace platform
