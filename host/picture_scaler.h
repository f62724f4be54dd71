// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling the frame to the picture of a window or a canvas, sharply, redoing only
// what changed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/picture_layout.h"
#include "host/scan_out.h"
#include "platform/changed_lines.h"

namespace host {

// The picture is scaled as if in two steps: by whole numbers first (each pixel a
// block of scaleX x scaleY, nearest neighbour), then linearly onto the picture
// rectangle for the fraction that remains, so edges blur by at most one pixel and
// only where the scale is not whole. Both steps are folded into one table per axis.
//
// The scaler keeps the last frame and its scaled rows: a frame where only the
// blinking marker changed costs the few rows under it, which keeps the game's idle
// waits cheap.
class PictureScaler {
 public:
  // Picture rows [first, first + count), of which columns [left, left + width)
  // changed.
  struct RowSpan {
    int first = 0;
    int count = 0;
    int left = 0;
    int width = 0;
  };

  // Sets the frame's and the picture's sizes; the next Scale redoes every row.
  void Configure(int frameWidth, int frameHeight, const PictureLayout& layout);
  bool ConfiguredFor(int frameWidth, int frameHeight, const PictureLayout& layout) const;

  // Scales `frame` (of the configured size) and returns the spans of picture rows
  // that changed since the last call: all of them after Configure or with `all`.
  const std::vector<RowSpan>& Scale(const Frame& frame, bool all = false);
  // The same for a frame of which `changes` says what is new since the last call
  // (ScanOutChanges): only that is scaled, nothing compared.
  const std::vector<RowSpan>& Scale(const Frame& frame, const platform::ChangedLines& changes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::uint32_t* Row(int y) const {
    return picture_.data() + static_cast<std::size_t>(y) * width_;
  }

  // One output pixel or row of one axis: a blend of source `a` and `b` with `b`
  // weighted `weight` / 256.
  struct Tap {
    int a = 0;
    int b = 0;
    std::uint32_t weight = 0;
  };
  // The taps of an axis of `source` pixels scaled by whole `scale` and then to `out`.
  static std::vector<Tap> Taps(int source, int scale, int out);

 private:
  void ScaleRow(int sourceRow, int left, int right);
  // The picture columns that frame columns [left, right) reach.
  std::pair<int, int> PictureColumns(int left, int right) const;
  // Picture rows from the frame rows' changed columns (rowLeft_, rowRight_).
  void ScaleChangedRows();

  int frameWidth_ = 0, frameHeight_ = 0;
  int width_ = 0, height_ = 0;
  PictureLayout layout_;
  std::vector<Tap> columns_, rows_;
  std::vector<std::uint32_t> lastFrame_;   // the frame last scaled
  std::vector<std::uint32_t> scaledRows_;  // each frame row scaled across
  std::vector<std::uint32_t> picture_;     // the scaled picture
  std::vector<int> rowLeft_, rowRight_;    // each frame row's changed picture columns
  std::vector<RowSpan> spans_;
  bool fresh_ = true;
};

}  // namespace host
