// The speaker synthesiser on its own, with no audio device: where changes
// land, pitch, aliasing, and what the speaker response does to the wave.
#include "host/speaker_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace zeno {
namespace {

struct Change {
  uint64_t us;
  unsigned hz;
};

// Renders the bare wave in buffers of the given sizes, taken in turn.
std::vector<float> Wave(int rate, const std::vector<Change>& changes, int samples,
                        const std::vector<int>& buffers = {512},
                        std::vector<uint64_t>* applied = nullptr) {
  SpeakerSynth synth(rate);
  if (applied != nullptr)
    synth.OnChangeApplied([&](uint64_t s, unsigned) { applied->push_back(s); });
  for (const Change& c : changes) synth.PushChange(c.us, c.hz);
  std::vector<float> out(static_cast<size_t>(samples));
  for (int done = 0, i = 0; done < samples; ++i) {
    const int n = std::min(buffers[i % buffers.size()], samples - done);
    synth.RenderWave(out.data() + done, n);
    done += n;
  }
  return out;
}

// Amplitude of the component at `hz` in samples [from, from + n), through a
// Blackman-Harris window (side lobes under -92 dB).
double Amplitude(const std::vector<float>& x, int rate, double hz, int from, int n) {
  std::complex<double> sum = 0;
  double weights = 0;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / (n - 1);
    const double w =
        0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
    sum += w * static_cast<double>(x[static_cast<size_t>(from + i)]) *
           std::polar(1.0, -2 * std::numbers::pi * hz * i / rate);
    weights += w;
  }
  return 2 * std::abs(sum) / weights;
}

double Db(double ratio) {
  return 20 * std::log10(ratio);
}

// A square wave sampled without any band limiting.
std::vector<float> NaiveSquare(int rate, double hz, int samples) {
  std::vector<float> out(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const double phase = std::fmod(hz * i / rate, 1.0);
    out[static_cast<size_t>(i)] = phase < 0.5 ? 1.0f : -1.0f;
  }
  return out;
}

TEST(SpeakerSynth, ChangesLandOnTheSampleOfTheirMomentWhateverTheBuffers) {
  struct Run {
    int count;
    uint64_t ms;
  };
  struct Case {
    int rate;
    std::vector<Run> notes;
  };
  const Case cases[] = {
      {44100, {{1000, 1}}},
      {48000, {{1000, 1}}},
      // Lengths the tunes use: sixteenths at 130, eighths at 105, a glide step...
      {44100, {{7, 135}, {3, 366}, {25, 4}, {5, 91}, {2, 67}, {1, 296}}},
      {48000, {{7, 135}, {3, 366}, {25, 4}, {5, 91}, {2, 67}, {1, 296}}},
  };
  const unsigned pitches[] = {440, 996, 0, 2112, 66, 1492};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    std::vector<Change> changes;
    uint64_t ms = 0;
    for (const Run& run : c.notes) {
      for (int i = 0; i < run.count; ++i, ms += run.ms) {
        changes.push_back({ms * 1000, pitches[changes.size() % 6] + (i % 2)});
      }
    }
    changes.push_back({ms * 1000, 0});
    const int samples = static_cast<int>(ms * c.rate / 1000) + 2000;

    std::vector<uint64_t> applied;
    const auto wave = Wave(c.rate, changes, samples, {1, 37, 512, 1024, 7, 300}, &applied);
    ASSERT_EQ(applied.size(), changes.size());
    for (size_t i = 0; i < changes.size(); ++i) {
      const auto expected = static_cast<uint64_t>(std::llround(changes[i].us * c.rate / 1e6));
      ASSERT_EQ(applied[i], expected) << i;
    }
    EXPECT_EQ(applied.back() - applied.front(),
              static_cast<uint64_t>(std::llround(ms * c.rate / 1000.0)));
    // The same stream in one piece.
    EXPECT_EQ(Wave(c.rate, changes, samples, {samples}), wave);
  }
}

TEST(SpeakerSynth, PitchMatchesTheTone) {
  for (int rate : {44100, 48000}) {
    for (unsigned hz : {66u, 440u, 996u, 1992u, 2112u, 3100u}) {
      SCOPED_TRACE(::testing::Message() << rate << " Hz rate, tone " << hz);
      const auto wave = Wave(rate, {{0, hz}}, rate * 6 / 5);
      // Rising zero crossings, placed between samples, over a second.
      double first = -1, last = -1;
      int count = 0;
      for (int i = rate / 10; i < rate * 11 / 10; ++i) {
        const double a = wave[static_cast<size_t>(i - 1)], b = wave[static_cast<size_t>(i)];
        if (a < 0 && b >= 0) {
          const double at = i - 1 + a / (a - b);
          if (first < 0) first = at;
          last = at;
          ++count;
        }
      }
      ASSERT_GT(count, 10);
      EXPECT_NEAR((count - 1) * rate / (last - first), hz, 0.01);
    }
  }
}

// Odd harmonics of a square wave beyond half the rate fold back into the
// audible band. Measured on the wave before the speaker response.
TEST(SpeakerSynth, HighTonesKeepTheirAliasesFortyDecibelsDown) {
  struct Case {
    int rate;
    unsigned hz;
  };
  for (const Case& c :
       {Case{48000, 3100}, Case{44100, 3100}, Case{48000, 1992}, Case{44100, 1992}}) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz rate, tone " << c.hz);
    const int from = c.rate / 10, n = c.rate;
    const auto wave = Wave(c.rate, {{0, c.hz}}, from + n);
    const auto naive = NaiveSquare(c.rate, c.hz, n);
    const double fundamental = Amplitude(wave, c.rate, c.hz, from, n);
    const double naiveFundamental = Amplitude(naive, c.rate, c.hz, 0, n);
    EXPECT_NEAR(fundamental, 4 / std::numbers::pi, 0.02);

    // Every alias below 5 kHz that lies clear of the tone's own harmonics.
    int measured = 0;
    double worst = -200, naiveWorst = -200;
    for (int k = 3; k < 200; k += 2) {
      const double folded = std::fmod(k * static_cast<double>(c.hz), c.rate);
      const double alias = std::min(folded, c.rate - folded);
      const double nearest = std::round(alias / c.hz);
      if (alias * 2 < c.rate && k * c.hz < c.rate / 2.0) continue;  // a true harmonic
      if (alias < 50 || alias > 5000 || std::abs(alias - nearest * c.hz) < 30) continue;
      ++measured;
      worst = std::max(worst, Db(Amplitude(wave, c.rate, alias, from, n) / fundamental));
      naiveWorst =
          std::max(naiveWorst, Db(Amplitude(naive, c.rate, alias, 0, n) / naiveFundamental));
    }
    ASSERT_GT(measured, 0);
    EXPECT_LT(worst, -40) << "band-limited";
    EXPECT_GT(naiveWorst, -40) << "a naive square wave fails";
    // The tone's own third harmonic is still there, a third of the fundamental.
    EXPECT_NEAR(Db(Amplitude(wave, c.rate, 3.0 * c.hz, from, n) / fundamental), -9.54, 0.5);
  }
  // The case the complaint is about: 3100 Hz's 15th harmonic at 48 kHz lands
  // on 1500 Hz, 23.5 dB down in a naive square wave.
  const auto naive = NaiveSquare(48000, 3100, 48000);
  EXPECT_NEAR(Db(Amplitude(naive, 48000, 1500, 0, 48000) / Amplitude(naive, 48000, 3100, 0, 48000)),
              -23.5, 0.5);
  const auto wave = Wave(48000, {{0, 3100}}, 52800);
  EXPECT_LT(
      Db(Amplitude(wave, 48000, 1500, 4800, 48000) / Amplitude(wave, 48000, 3100, 4800, 48000)),
      -40);
}

TEST(SpeakerSynth, TheSameToneSetAgainRunsOn) {
  const auto once = Wave(48000, {{0, 440}, {50000, 0}}, 4800);
  const auto again = Wave(48000, {{0, 440}, {10300, 440}, {20000, 440}, {50000, 0}}, 4800);
  EXPECT_EQ(once, again);
}

TEST(SpeakerSynth, SilenceIsStillBeforeAndAfterATone) {
  const int lag = SpeakerSynth::kHalfWidth;
  const auto wave = Wave(48000, {{10000, 700}, {30000, 0}}, 4800);
  for (int i = 0; i <= 480; ++i) EXPECT_EQ(wave[static_cast<size_t>(i)], 0.0f) << i;
  // The tone starts with a half-height step centred on its moment.
  EXPECT_NEAR(wave[480 + lag], 0.5, 1e-6);
  EXPECT_NEAR(wave[490 + lag], 1.0, 0.1);
  for (int i = 1440 + 2 * lag + 1; i < 4800; ++i) {
    EXPECT_EQ(wave[static_cast<size_t>(i)], 0.0f) << i;
  }
}

TEST(SpeakerSynth, TheSpeakerSettlesToExactSilenceAfterATone) {
  // A fading filter left alone ends in subnormal numbers that never reach 0,
  // and every sample of silence then costs the audio thread dearly.
  SpeakerSynth synth(48000);
  synth.PushChange(0, 440);
  synth.PushChange(200000, 0);
  std::vector<float> buffer(512);
  for (int done = 0; done < 3 * 48000; done += 512) synth.Render(buffer.data(), 512);
  EXPECT_TRUE(synth.Settled());
  for (float sample : buffer) EXPECT_EQ(sample, 0.0f);
}

TEST(SpeakerSynth, SpeakerResponseIsAGentleBandPassAtAComfortableVolume) {
  struct Case {
    double hz;
    double low, high;  // bounds of the gain for a full-scale sine
  };
  const int rate = 48000;
  // 0.15 of full scale in the pass band, 3 dB less at the corners.
  for (const Case& c : {Case{40, 0.0, 0.025}, Case{120, 0.095, 0.115}, Case{1000, 0.14, 0.16},
                        Case{4300, 0.095, 0.115}, Case{12000, 0.0, 0.025}}) {
    SCOPED_TRACE(c.hz);
    SpeakerResponse response(rate);
    std::vector<float> x(rate);
    for (int i = 0; i < rate; ++i) {
      x[static_cast<size_t>(i)] =
          static_cast<float>(std::sin(2 * std::numbers::pi * c.hz * i / rate));
    }
    response.Process(x.data(), rate);
    float peak = 0;
    for (int i = rate / 2; i < rate; ++i)
      peak = std::max(peak, std::abs(x[static_cast<size_t>(i)]));
    EXPECT_GE(peak, c.low);
    EXPECT_LE(peak, c.high);
  }
}

TEST(SpeakerSynth, TonesStartChangeAndStopWithoutClicks) {
  // Starts, a change of pitch mid-cycle, stops, a low tone and a high one.
  const int rate = 48000;
  SpeakerSynth synth(rate);
  const std::vector<Change> changes = {{100000, 440}, {300000, 0},  {400000, 440},  {423456, 587},
                                       {600000, 0},   {700000, 66}, {900000, 1992}, {1000000, 0}};
  for (const Change& c : changes) synth.PushChange(c.us, c.hz);
  std::vector<float> out(rate * 11 / 10);
  synth.Render(out.data(), static_cast<int>(out.size()));

  auto largestJump = [&](double fromS, double toS) {
    float jump = 0;
    for (auto i = static_cast<size_t>(fromS * rate) + 1; i < static_cast<size_t>(toS * rate); ++i) {
      jump = std::max(jump, std::abs(out[i] - out[i - 1]));
    }
    return jump;
  };
  // The tone's own edges, well inside it, set the scale.
  const float steady = largestJump(0.15, 0.25);
  EXPECT_LE(largestJump(0.0, 1.1), largestJump(0.85, 0.95) * 1.001f);
  EXPECT_LE(largestJump(0.05, 0.6), steady * 1.05f);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  EXPECT_LT(peak, 0.4f);
  EXPECT_GT(peak, 0.1f);
}

TEST(SpeakerSynth, FollowsAnOutsideClockFromItsAnchor) {
  // The clock stands at 5 s when the stream starts; buffers follow each other.
  const int rate = 44100, frames = 441;
  SpeakerSynth synth(rate);
  std::vector<uint64_t> applied;
  synth.OnChangeApplied([&](uint64_t s, unsigned) { applied.push_back(s); });
  const double start = 5e6 + 0.25;
  for (uint64_t ms = 0; ms < 100; ++ms) synth.PushChange(5000000 + ms * 1000 + 10000, 500 + ms);
  std::vector<float> out(frames);
  for (int b = 0; b < 30; ++b) synth.Render(out.data(), frames, start + b * frames * 1e6 / rate);
  ASSERT_EQ(applied.size(), 100u);
  for (uint64_t ms = 0; ms < 100; ++ms) {
    EXPECT_EQ(applied[ms],
              static_cast<uint64_t>(std::llround((ms * 1000 + 10000 - 0.25) * rate / 1e6)));
  }
}

}  // namespace
}  // namespace zeno
