// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a hole: the full render into video memory, the render with the scan-out
// to RGBA pixels, and the hole file's load; beside them the memory-bandwidth floor
// of a render, a memcpy of the 16,000 bytes it writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>  // mkdtemp

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "course/hole_loader.h"
#include "course/run_length.h"
#include "display/display.h"
#include "host/headless/headless_host.h"
#include "host/scan_out.h"
#include "platform/pc.h"

namespace {

constexpr std::int64_t kRenderBytes = 16000;  // the picture's two banks of 8000 bytes

bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  const long dx = x - cx, dy = y - cy;
  return dx * dx * ry * ry + dy * dy * rx * rx <= long{rx} * rx * ry * ry;
}

// A hole of the usual kind: rough, a fairway, a green, a trap, water, trees and an
// out-of-bounds border, so that both the colour tests and the file's runs are
// typical.
core::MapBuffer TypicalHole() {
  core::MapBuffer map{};
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      std::uint8_t code = 0x72;
      const long along = long{x - 60} * 190 - long{y - 155} * 110;
      const long across = long{x - 60} * -110 - long{y - 155} * 190;
      if (along > 0 && along < 190L * 190 + 110L * 110 && std::abs(across) < 25 * 219) code = 0x66;
      if (InEllipse(x, y, 150, 125, 26, 12)) code = 0x77;
      if (InEllipse(x, y, 100, 62, 12, 10) || InEllipse(x, y, 280, 140, 16, 14)) code = 0x74;
      if (InEllipse(x, y, 250, 45, 18, 14)) code = 0x67;
      if (InEllipse(x, y, 226, 64, 8, 5)) code = 0x62;
      if (x < 4 || x >= 316 || y < 4 || y >= 196) code = 0x6F;
      map[static_cast<std::size_t>(y * 320 + x)] = code;
    }
  }
  const char text[] = "014385 9";
  for (std::size_t i = 0; i < 8; ++i) map[64000 + i] = static_cast<std::uint8_t>(text[i]);
  return map;
}

// A headless machine with a game directory of its own.
std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "golf-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                            : std::filesystem::path();
}

struct Machine {
  Machine()
      : dir(FreshFolder()),
        session(core::Golf320Profile(), host, {dir.string(), {}}),
        pc(&session.Pc()),
        state(&session.State()),
        ctx(&session.Ctx()) {
    pc->SetVideoMode(4);
    pc->SetBackground(1);
    pc->SelectPalette(0);
    display::InitialState(*ctx);
  }
  ~Machine() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }

  std::filesystem::path dir;
  host::HeadlessHost host;
  core::Session session;
  platform::Pc* pc;
  core::GameState* state;
  core::Context* ctx;
};

void BM_RenderHole(benchmark::State& state) {
  Machine m;
  m.state->Map = TypicalHole();
  for (auto _ : state) {
    display::RenderHole(*m.ctx);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kRenderBytes);
}
BENCHMARK(BM_RenderHole);

void BM_RenderHoleAndScanOut(benchmark::State& state) {
  Machine m;
  m.state->Map = TypicalHole();
  host::Frame frame;
  for (auto _ : state) {
    display::RenderHole(*m.ctx);
    host::ScanOut(m.pc->Screen(), m.pc->Now(), frame);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kRenderBytes);
}
BENCHMARK(BM_RenderHoleAndScanOut);

void BM_LoadHoleFile(benchmark::State& state) {
  Machine m;
  const std::vector<std::uint8_t> file = course::EncodePairs(TypicalHole());
  {
    std::ofstream out(m.dir / "HOLE01.DAT", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  m.state->HoleFile = platform::Fcb::Named("HOLE01.DAT");
  for (auto _ : state) {
    course::LoadHoleFile(*m.ctx);
    if (m.state->CourseFileMissing != 0) state.SkipWithError("the hole file did not load");
    benchmark::ClobberMemory();
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(core::kMapBufferBytes));
}
BENCHMARK(BM_LoadHoleFile);

// The floor for a render: copying the bytes it writes.
void BM_CopyRenderBytes(benchmark::State& state) {
  std::vector<std::uint8_t> from(kRenderBytes, 0x5A);
  std::vector<std::uint8_t> to(kRenderBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kRenderBytes);
}
BENCHMARK(BM_CopyRenderBytes);

}  // namespace

BENCHMARK_MAIN();
