// The yardstick of the redraw benchmarks: a redraw's cost in plain copies of
// the 640x480 frame, both timed in the thread's CPU time in the same run, so
// the ratio holds on a busy machine too.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "platform/screen.h"

namespace zeno {

inline double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Seconds per plain copy of the frame, measured now.
inline double FrameCopySeconds() {
  static std::array<uint8_t, kScreenWidth * kScreenHeight> target;
  constexpr int kCopies = 2000;
  std::memcpy(target.data(), TheScreen().pixels.data(), target.size());  // its pages mapped
  const double started = ThreadSeconds();
  for (int i = 0; i < kCopies; ++i) {
    std::memcpy(target.data(), TheScreen().pixels.data(), target.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  return (ThreadSeconds() - started) / kCopies;
}

// Runs `redraw` once per iteration and sets the counter frame_copies.
template <typename Redraw>
void CountFrameCopies(benchmark::State& state, Redraw redraw) {
  const double copy = FrameCopySeconds();
  const double started = ThreadSeconds();
  for (auto _ : state) {
    redraw();
    benchmark::DoNotOptimize(TheScreen().pixels.data());
  }
  const double spent = ThreadSeconds() - started;
  state.counters["frame_copies"] = spent / static_cast<double>(state.iterations()) / copy;
}

}  // namespace zeno
