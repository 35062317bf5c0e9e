// What one second of speaker sound costs the audio thread. The counter
// core_percent is the share of one core that rendering in real time takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/speaker_synth.h"
#include "platform/platform.h"
#include "sound/note_player.h"
#include "sound/tunes.h"

namespace zeno {
namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;

// Pushes one second of changes and renders it the way the audio callback does.
void RenderOneSecond(benchmark::State& state, const std::vector<SpeakerEvent>& changes) {
  std::vector<float> buffer(kBuffer);
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SpeakerSynth synth(kRate);
    for (const SpeakerEvent& c : changes) synth.PushChange(c.atMicroseconds, c.hz);
    for (int done = 0; done < kRate; done += kBuffer) {
      synth.Render(buffer.data(), std::min(kBuffer, kRate - done));
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  // Each iteration is one second of sound.
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
  state.counters["core_percent"] = 100.0 * spent.count() / static_cast<double>(state.iterations());
}

// Ten seconds into the main theme, one second of it.
std::vector<SpeakerEvent> MarchSecond() {
  HeadlessHost host({{'k', 60000}});
  BindHost(&host);
  DelayFactor = 0.77;
  IntroTheme();
  BindHost(nullptr);
  std::vector<SpeakerEvent> second;
  for (const SpeakerEvent& e : host.speaker_log()) {
    if (e.atMicroseconds >= 10000000 && e.atMicroseconds < 11000000) {
      second.push_back({e.atMicroseconds - 10000000, e.hz});
    }
  }
  return second;
}

// The busiest sound there is: the battle noise's untimed falls, 25 us a step.
std::vector<SpeakerEvent> ScreamingFalls() {
  std::vector<SpeakerEvent> changes;
  for (uint64_t us = 0; us < 1000000; us += 25) {
    changes.push_back({us, 2112 - static_cast<unsigned>(us / 25 % 1513)});
  }
  return changes;
}

void BM_SteadyHighTone(benchmark::State& state) {
  RenderOneSecond(state, {{0, 3100}});
}
void BM_MarchingTheme(benchmark::State& state) {
  RenderOneSecond(state, MarchSecond());
}
void BM_ScreamingFalls(benchmark::State& state) {
  RenderOneSecond(state, ScreamingFalls());
}

// Ten seconds of silence rendered by a stream that has never sounded, and by
// one after a tone: the speaker's filters must settle to exact silence, not
// into ever smaller numbers that cost the processor dearly. The counter
// after_over_before is the ratio of the two in this run.
double SecondsToRenderSilence(SpeakerSynth& synth, int seconds) {
  std::vector<float> buffer(kBuffer);
  const auto started = std::chrono::steady_clock::now();
  for (int done = 0; done < seconds * kRate; done += kBuffer) {
    synth.Render(buffer.data(), kBuffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void BM_SilenceAfterTone(benchmark::State& state) {
  double before = 0, after = 0;
  for (auto _ : state) {
    SpeakerSynth fresh(kRate);
    before += SecondsToRenderSilence(fresh, 10);
    SpeakerSynth sounded(kRate);
    sounded.PushChange(0, 440);
    sounded.PushChange(200000, 0);
    SecondsToRenderSilence(sounded, 8);  // the tone and its fading
    after += SecondsToRenderSilence(sounded, 10);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["before_ms"] = 1000 * before / n;
  state.counters["after_ms"] = 1000 * after / n;
  state.counters["after_over_before"] = after / before;
}

BENCHMARK(BM_SteadyHighTone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SilenceAfterTone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MarchingTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreamingFalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeno
