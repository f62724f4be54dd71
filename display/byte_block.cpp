// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/byte_block.h"

#include "core/forbidden_host_calls.h"

namespace display {
namespace {

// Calls `visit(segment, offset, n)` for bytes first .. first + count - 1 of every
// line of the block, bank by bank and line by line, n counting them from 0.
template <typename Visit>
void ForEachByte(const ByteBlock& block, std::uint16_t first, std::uint16_t count, Visit visit) {
  // Runs on across lines and banks without a reset, so it indexes a packed buffer: with 44 lines
  // of 36 bytes, the second bank starts at 1584.
  std::size_t n = 0;
  for (std::uint8_t b = 0; b < block.bankCount; ++b) {
    const BankBase bank = block.banks[b];
    for (std::uint16_t line = 0; line < block.lineCount; ++line) {
      // The sum is cut to 16 bits, as a segment offset is. For the power bar's odd bank it is 8192
      // + 7980 = 16172.
      const auto lineStart = static_cast<std::uint16_t>(bank.offset + block.firstByte +
                                                        line * block.lineStride + first);
      for (std::uint16_t i = 0; i < count; ++i) {
        visit(bank.segment, static_cast<std::uint16_t>(lineStart + i), n++);
      }
    }
  }
}

}  // namespace

void CopyBlockOut(core::Context& ctx, const ByteBlock& block, std::span<std::uint8_t> to) {
  // A buffer that is too small gets nothing at all, rather than part of the block.
  if (to.size() < block.Bytes()) return;
  ForEachByte(block, 0, block.bytesPerLine,
              [&](platform::VideoSegment seg, std::uint16_t at, std::size_t n) {
                to[n] = ctx.pc.PeekVideo(seg, at);
              });
}

void CopyBlockIn(core::Context& ctx, const ByteBlock& block, std::span<const std::uint8_t> from) {
  if (from.size() < block.Bytes()) return;
  // The same walk as in CopyBlockOut, so byte n returns to the place it was read from.
  ForEachByte(block, 0, block.bytesPerLine,
              [&](platform::VideoSegment seg, std::uint16_t at, std::size_t n) {
                ctx.pc.PokeVideo(seg, at, from[n]);
              });
}

void WriteBlockColumn(core::Context& ctx, const ByteBlock& block, std::uint16_t index,
                      std::uint8_t value) {
  // With 36 bytes a line, index 36 would already write to the right of the block.
  if (index >= block.bytesPerLine) return;
  ForEachByte(block, index, 1, [&](platform::VideoSegment seg, std::uint16_t at, std::size_t) {
    ctx.pc.PokeVideo(seg, at, value);
  });
}

void FillBlock(core::Context& ctx, const ByteBlock& block, std::uint8_t value) {
  // Needs no size check, as the walk is bounded by the block alone.
  ForEachByte(block, 0, block.bytesPerLine,
              [&](platform::VideoSegment seg, std::uint16_t at, std::size_t) {
                ctx.pc.PokeVideo(seg, at, value);
              });
}

}  // namespace display
