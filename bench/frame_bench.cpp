// The yardstick for screen redraws: one plain copy of the 640x480 frame of
// palette indices. A whole redraw of a screen should cost a few of these.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/screen.h"

namespace {

void BM_FrameCopy(benchmark::State& state) {
  const auto& source = zeno::TheScreen().pixels;
  static std::array<uint8_t, zeno::kScreenWidth * zeno::kScreenHeight> target;
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy);

}  // namespace
