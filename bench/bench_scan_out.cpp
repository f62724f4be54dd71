// SPDX-License-Identifier: GPL-3.0-or-later
// Scan-out of a full 320 x 200 and a full 640 x 400 four-colour frame and of the
// 80 x 25 text screen, each beside the memory-bandwidth floor of the same work:
// copying as many bytes as the frame's pixels take.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "host/scan_out.h"
#include "platform/font.h"
#include "platform/video_bios.h"

namespace {

using host::Frame;
using platform::VideoBios;
using platform::VideoMemory;
using platform::VideoSegment;

constexpr std::size_t kFrameBytes = 320 * 200 * 4;
constexpr std::size_t kFrame640Bytes = 640 * 400 * 4;

void BM_ScanOutMode4(benchmark::State& state) {
  VideoMemory memory;
  VideoBios bios(memory, platform::Font8x8());
  bios.SetMode(4);
  bios.SetBackground(1);
  bios.SelectPalette(0);
  for (std::uint16_t i = 0; i < 0x4000; ++i) {
    memory.Write(VideoSegment::B800, i, static_cast<std::uint8_t>(i * 37 + (i >> 7)));
  }
  Frame frame;
  for (auto _ : state) {
    ScanOut(bios, 0, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}
BENCHMARK(BM_ScanOutMode4);

// Mode 9: four banks of 16,000 bytes, B800h:0000h and 4000h, A800h:0000h and 4000h.
void BM_ScanOutMode9(benchmark::State& state) {
  VideoMemory memory;
  VideoBios bios(memory, platform::Font8x16());
  bios.SetMode(9);
  bios.SetBackground(1);
  bios.SelectPalette(0);
  for (const VideoSegment segment : {VideoSegment::B800, VideoSegment::A800}) {
    for (std::uint16_t i = 0; i < 0x8000; ++i) {
      memory.Write(segment, i, static_cast<std::uint8_t>(i * 37 + (i >> 7)));
    }
  }
  Frame frame;
  for (auto _ : state) {
    ScanOut(bios, 0, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrame640Bytes));
}
BENCHMARK(BM_ScanOutMode9);

// The 80 x 25 text screen, every cell another character and attribute: with the
// 8 x 8 font (golf320) a 640 x 200 picture, with the 8 x 16 font (golf640) 640 x 400.
void ScanOutText80(benchmark::State& state, const platform::Font& font) {
  VideoMemory memory;
  VideoBios bios(memory, font);
  bios.SetMode(3);
  for (int cell = 0; cell < 2000; ++cell) {
    memory.Write(VideoSegment::B800, std::uint16_t(cell * 2), std::uint8_t(0x20 + cell % 95));
    memory.Write(VideoSegment::B800, std::uint16_t(cell * 2 + 1), std::uint8_t(cell % 128));
  }
  Frame frame;
  for (auto _ : state) {
    ScanOut(bios, 0, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 640 * font.Height() * 25 * 4);
}
void BM_ScanOutText80(benchmark::State& state) { ScanOutText80(state, platform::Font8x8()); }
BENCHMARK(BM_ScanOutText80);
void BM_ScanOutText80Font8x16(benchmark::State& state) {
  ScanOutText80(state, platform::Font8x16());
}
BENCHMARK(BM_ScanOutText80Font8x16);

// The floor: a memcpy of the bytes one mode-4 frame writes.
void BM_CopyFrameBytes(benchmark::State& state) {
  std::vector<std::uint8_t> from(kFrameBytes, 0x5A);
  std::vector<std::uint8_t> to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}
BENCHMARK(BM_CopyFrameBytes);

// The floor of the 80 x 25 text screen with the 8 x 8 font: a memcpy of its
// 640 x 200 picture's bytes (with the 8 x 16 font it is mode 9's below).
void BM_CopyText80Bytes(benchmark::State& state) {
  constexpr std::size_t kBytes = 640 * 200 * 4;
  std::vector<std::uint8_t> from(kBytes, 0x5A);
  std::vector<std::uint8_t> to(kBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_CopyText80Bytes);

// The floor of mode 9: a memcpy of the bytes one 640 x 400 frame writes.
void BM_CopyFrame640Bytes(benchmark::State& state) {
  std::vector<std::uint8_t> from(kFrame640Bytes, 0x5A);
  std::vector<std::uint8_t> to(kFrame640Bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrame640Bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrame640Bytes));
}
BENCHMARK(BM_CopyFrame640Bytes);

}  // namespace

BENCHMARK_MAIN();
