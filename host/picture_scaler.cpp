#include "host/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (weight == 0 || a == b) return a;
  const std::uint32_t keep = 256 - weight;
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
    u = std::clamp(u, 0.0, static_cast<double>(whole - 1));
    const int k = static_cast<int>(std::floor(u));
    const int next = std::min(k + 1, whole - 1);
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.a = k / scale;
    tap.b = next / scale;
    tap.weight = tap.a == tap.b ? 0 : static_cast<std::uint32_t>(std::lround((u - k) * 256.0));
    if (tap.weight >= 256) {
      tap.a = tap.b;
      tap.weight = 0;
    }
  }
  return taps;
}

bool PictureScaler::ConfiguredFor(int frameWidth, int frameHeight,
                                  const PictureLayout& layout) const {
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
  rowChanged_.assign(static_cast<std::size_t>(frameHeight), true);
  fresh_ = true;
}

void PictureScaler::ScaleRow(int sourceRow) {
  const std::uint32_t* in = lastFrame_.data() + static_cast<std::size_t>(sourceRow) * frameWidth_;
  std::uint32_t* out = scaledRows_.data() + static_cast<std::size_t>(sourceRow) * width_;
  for (int x = 0; x < width_; ++x) {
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
    rowChanged_[static_cast<std::size_t>(y)] = changed;
    if (changed) {
      std::memcpy(last, in, rowPixels * sizeof(std::uint32_t));
      ScaleRow(y);
    }
  }
  for (int y = 0; y < height_; ++y) {
    const Tap& tap = rows_[static_cast<std::size_t>(y)];
    if (!rowChanged_[static_cast<std::size_t>(tap.a)] &&
        !rowChanged_[static_cast<std::size_t>(tap.b)]) {
      continue;
    }
    const std::uint32_t* a = scaledRows_.data() + static_cast<std::size_t>(tap.a) * width_;
    const std::uint32_t* b = scaledRows_.data() + static_cast<std::size_t>(tap.b) * width_;
    std::uint32_t* out = picture_.data() + static_cast<std::size_t>(y) * width_;
    if (tap.weight == 0) {
      std::memcpy(out, a, static_cast<std::size_t>(width_) * sizeof(std::uint32_t));
    } else {
      for (int x = 0; x < width_; ++x) out[x] = Blend(a[x], b[x], tap.weight);
    }
    if (!spans_.empty() && spans_.back().first + spans_.back().count == y) {
      ++spans_.back().count;
    } else {
      spans_.push_back(RowSpan{y, 1});
    }
  }
  return spans_;
}

}  // namespace host
