// SPDX-License-Identifier: GPL-3.0-or-later
// Copying and writing blocks of screen bytes, as the widgets of the game do
// directly in video memory.
#pragma once

#include <cstdint>
#include <span>

#include "core/context.h"
#include "display/screen_layout.h"

namespace display {

// Copies the block's bytes, bank by bank and line by line, into `to` (which holds
// at least block.Bytes()), and back from `from`.
void CopyBlockOut(core::Context& ctx, const ByteBlock& block, std::span<std::uint8_t> to);
void CopyBlockIn(core::Context& ctx, const ByteBlock& block, std::span<const std::uint8_t> from);
// Writes `value` into byte `index` (0 .. bytesPerLine - 1) of every line of the block.
void WriteBlockColumn(core::Context& ctx, const ByteBlock& block, std::uint16_t index,
                      std::uint8_t value);
// Writes `value` into every byte of the block.
void FillBlock(core::Context& ctx, const ByteBlock& block, std::uint8_t value);

}  // namespace display
