// Scan-out of a full 320 x 200 four-colour frame, beside the memory-bandwidth floor
// of the same work: copying as many bytes as the frame's pixels take.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/font.h"
#include "platform/scan_out.h"
#include "platform/video_bios.h"

namespace {

using platform::Frame;
using platform::VideoBios;
using platform::VideoMemory;
using platform::VideoSegment;

constexpr std::size_t kFrameBytes = 320 * 200 * 4;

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

void BM_ScanOutText80(benchmark::State& state) {
  VideoMemory memory;
  VideoBios bios(memory, platform::Font8x8());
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
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 640 * 200 * 4);
}
BENCHMARK(BM_ScanOutText80);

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

}  // namespace

BENCHMARK_MAIN();
