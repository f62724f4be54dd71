// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {

// Scales a frame to the layout's picture size, redoing only what changed, and reports the redrawn
// areas as spans. Configure builds the column and row taps and sizes the buffers. Scale copies
// changed pixels into lastFrame_ and blends them across into scaledRows_, then ScaleChangedRows
// blends those down into picture_. Between the two passes, rowLeft_ and rowRight_ hold each frame
// row's changed picture columns, equal ends meaning none. The returned spans are a member that the
// next Scale call clears.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (weight == 0 || a == b) return a;
  const std::uint32_t keep = 256 - weight;
  // Two channels share one multiplication. The weights add up to 256, so each product stays within
  // 16 bits and cannot carry into the other channel: 0 and 255 at weight 64 give 16320 >> 8 = 63.
  const std::uint32_t rb = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::Taps(int source, int scale, int out) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(out, 0)));
  const int whole = source * scale;  // the size after the whole-number step
  for (int i = 0; i < out; ++i) {
    // The output pixel's centre on the whole-number picture, as linear sampling
    // takes it: pixel centres at k + 0.5.
    double u = (i + 0.5) * whole / out - 0.5;
    // When enlarging, the outermost centres fall outside the picture: 640 to 960 puts the first at
    // -0.17, which is held at 0.
    u = std::clamp(u, 0.0, static_cast<double>(whole - 1));
    const int k = static_cast<int>(std::floor(u));
    const int next = std::min(k + 1, whole - 1);
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.a = k / scale;
    tap.b = next / scale;
    // Neighbours that come from the same frame pixel need no blending, which keeps pixel interiors
    // sharp. At scale 2, k = 2 and 3 both read frame pixel 1, while k = 3 with next = 4 mixes
    // pixels 1 and 2.
    tap.weight = tap.a == tap.b ? 0 : static_cast<std::uint32_t>(std::lround((u - k) * 256.0));
    // A fraction such as 0.999 rounds to 256, which is wholly the second pixel; moving to it keeps
    // weights in 0 to 255 and lets the plain copy be used.
    if (tap.weight >= 256) {
      tap.a = tap.b;
      tap.weight = 0;
    }
  }
  return taps;
}

bool PictureScaler::ConfiguredFor(int frameWidth, int frameHeight,
                                  const PictureLayout& layout) const {
  // The layout's x and y are left out because taps and buffers depend only on sizes and steps.
  return frameWidth == frameWidth_ && frameHeight == frameHeight_ && layout.width == width_ &&
         layout.height == height_ && layout.scaleX == layout_.scaleX &&
         layout.scaleY == layout_.scaleY;
}

void PictureScaler::Configure(int frameWidth, int frameHeight, const PictureLayout& layout) {
  frameWidth_ = frameWidth;
  frameHeight_ = frameHeight;
  layout_ = layout;
  width_ = layout.width;
  height_ = layout.height;
  columns_ = Taps(frameWidth, layout.scaleX, width_);
  rows_ = Taps(frameHeight, layout.scaleY, height_);
  lastFrame_.assign(static_cast<std::size_t>(frameWidth) * frameHeight, 0);
  scaledRows_.assign(static_cast<std::size_t>(frameHeight) * width_, 0);
  picture_.assign(static_cast<std::size_t>(width_) * height_, 0xFF000000u);
  rowLeft_.assign(static_cast<std::size_t>(frameHeight), 0);
  rowRight_.assign(static_cast<std::size_t>(frameHeight), 0);
  // Forces the first Scale to do every row. Without it, a row equal to the zeroed lastFrame_ would
  // compare as unchanged and never be scaled.
  fresh_ = true;
}

std::pair<int, int> PictureScaler::PictureColumns(int left, int right) const {
  // Both taps grow with the picture column: the first column that reads a frame
  // column at or past `left`, up to the first that reads none before `right`.
  const auto from = std::partition_point(columns_.begin(), columns_.end(),
                                         [left](const Tap& tap) { return tap.b < left; });
  const auto to =
      std::partition_point(from, columns_.end(), [right](const Tap& tap) { return tap.a < right; });
  // The range is half open and may take in a column whose b tap has weight 0. With 4 frame columns
  // at scale 2 and 8 out, frame columns 1 to 2 give picture columns 1 to 4: column 1 is redone
  // needlessly but correctly.
  return {static_cast<int>(from - columns_.begin()), static_cast<int>(to - columns_.begin())};
}

// Reads lastFrame_, not the caller's frame, so changed pixels must be copied there first.
void PictureScaler::ScaleRow(int sourceRow, int left, int right) {
  const std::uint32_t* in = lastFrame_.data() + static_cast<std::size_t>(sourceRow) * frameWidth_;
  std::uint32_t* out = scaledRows_.data() + static_cast<std::size_t>(sourceRow) * width_;
  for (int x = left; x < right; ++x) {
    const Tap& tap = columns_[static_cast<std::size_t>(x)];
    out[x] = Blend(in[tap.a], in[tap.b], tap.weight);
  }
}

const std::vector<PictureScaler::RowSpan>& PictureScaler::Scale(const Frame& frame, bool all) {
  spans_.clear();
  if (frame.width != frameWidth_ || frame.height != frameHeight_ || width_ <= 0 || height_ <= 0) {
    return spans_;
  }
  all = all || fresh_;
  fresh_ = false;
  const auto rowPixels = static_cast<std::size_t>(frameWidth_);
  for (int y = 0; y < frameHeight_; ++y) {
    const std::uint32_t* in = frame.pixels.data() + y * rowPixels;
    std::uint32_t* last = lastFrame_.data() + y * rowPixels;
    const bool changed = all || std::memcmp(in, last, rowPixels * sizeof(std::uint32_t)) != 0;
    rowLeft_[static_cast<std::size_t>(y)] = 0;
    rowRight_[static_cast<std::size_t>(y)] = changed ? width_ : 0;
    if (changed) {
      std::memcpy(last, in, rowPixels * sizeof(std::uint32_t));
      ScaleRow(y, 0, width_);
    }
  }
  ScaleChangedRows();
  return spans_;
}

const std::vector<PictureScaler::RowSpan>& PictureScaler::Scale(
    const Frame& frame, const platform::ChangedLines& changes) {
  // A partial change list is of use only once the buffers hold a complete earlier picture.
  if (fresh_ || changes.All()) return Scale(frame, true);
  spans_.clear();
  if (frame.width != frameWidth_ || frame.height != frameHeight_ || width_ <= 0 || height_ <= 0) {
    return spans_;
  }
  const auto rowPixels = static_cast<std::size_t>(frameWidth_);
  for (int y = 0; y < frameHeight_; ++y) {
    const platform::ChangedLines::Span span = changes.Line(y);
    const auto row = static_cast<std::size_t>(y);
    if (span.Empty()) {
      // Ranges left from the previous call must be emptied, or ScaleChangedRows would redo this
      // row.
      rowLeft_[row] = rowRight_[row] = 0;
      continue;
    }
    const int left = std::max<int>(span.left, 0);
    const int right = std::min<int>(span.right, frameWidth_);
    std::memcpy(lastFrame_.data() + row * rowPixels + left,
                frame.pixels.data() + row * rowPixels + left,
                static_cast<std::size_t>(std::max(right - left, 0)) * sizeof(std::uint32_t));
    // Blending lets a frame column reach into neighbouring picture columns, so the range comes
    // from the taps.
    const auto [from, to] = PictureColumns(left, right);
    rowLeft_[row] = from;
    rowRight_[row] = to;
    ScaleRow(y, from, to);
  }
  ScaleChangedRows();
  return spans_;
}

void PictureScaler::ScaleChangedRows() {
  for (int y = 0; y < height_; ++y) {
    const Tap& tap = rows_[static_cast<std::size_t>(y)];
    const auto a = static_cast<std::size_t>(tap.a);
    const auto b = static_cast<std::size_t>(tap.b);
    const bool aChanged = rowLeft_[a] < rowRight_[a];
    // At weight 0 row b adds nothing, so its changes do not matter here.
    const bool bChanged = tap.weight != 0 && rowLeft_[b] < rowRight_[b];
    if (!aChanged && !bChanged) continue;
    // The range covers both rows' changes and any gap between them: 10 to 20 and 40 to 50 give 10
    // to 50. The gap is valid to read since scaledRows_ keeps whole rows.
    const int left = !bChanged   ? rowLeft_[a]
                     : !aChanged ? rowLeft_[b]
                                 : std::min(rowLeft_[a], rowLeft_[b]);
    const int right = !bChanged   ? rowRight_[a]
                      : !aChanged ? rowRight_[b]
                                  : std::max(rowRight_[a], rowRight_[b]);
    const std::uint32_t* from = scaledRows_.data() + a * width_;
    const std::uint32_t* next = scaledRows_.data() + b * width_;
    std::uint32_t* out = picture_.data() + static_cast<std::size_t>(y) * width_;
    if (tap.weight == 0) {
      std::memcpy(out + left, from + left,
                  static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
    } else {
      for (int x = left; x < right; ++x) out[x] = Blend(from[x], next[x], tap.weight);
    }
    if (!spans_.empty()) {
      RowSpan& last = spans_.back();
      if (last.first + last.count == y) {
        // The old right edge has to be taken before left moves. Row 5 with columns 10 to 20, then
        // row 6 with 5 to 12, become one span of 2 rows at left 5, width 15.
        const int end = std::max(last.left + last.width, right);
        last.left = std::min(last.left, left);
        last.width = end - last.left;
        ++last.count;
        continue;
      }
    }
    spans_.push_back(RowSpan{y, 1, left, right - left});
  }
}

}  // namespace host
