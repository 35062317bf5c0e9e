#include "host/speaker_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zeno {

namespace {

constexpr int kWidth = 2 * SpeakerSynth::kHalfWidth;
constexpr int kPhases = 256;      // step shapes per sample, interpolated between
constexpr double kCutoff = 0.41;  // cycles per sample: stop band from Nyquist on
constexpr double kKaiserBeta = 8.6;
constexpr double kVolume = 0.15;  // of full scale: a raw square wave is painful

double BesselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 40; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

// The windowed-sinc impulse at t samples from its centre.
double Impulse(double t) {
  const double r = t / SpeakerSynth::kHalfWidth;
  if (r <= -1 || r >= 1) return 0;
  const double x = 2 * kCutoff * t;
  const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
  return 2 * kCutoff * sinc * BesselI0(kKaiserBeta * std::sqrt(1 - r * r)) / BesselI0(kKaiserBeta);
}

// For each fractional position f = j / kPhases of an edge, what a unit step at
// f adds to each of the kWidth + 1 samples after it: the differences of the
// integrated impulse, which add up to exactly 1.
struct StepTable {
  std::array<std::array<double, kWidth + 1>, kPhases + 1> rows{};

  StepTable() {
    // The integrated impulse on a grid of 1 / kPhases samples.
    constexpr int kGrid = kWidth * kPhases;
    constexpr int kSub = 16;
    std::vector<double> integral(kGrid + 1, 0.0);
    const double h = 1.0 / (kPhases * kSub);
    double sum = 0;
    for (int n = 0; n < kGrid; ++n) {
      for (int s = 0; s < kSub; ++s) {
        const double t = -SpeakerSynth::kHalfWidth + (n * kSub + s) * h;
        sum += (Impulse(t) + 4 * Impulse(t + h / 2) + Impulse(t + h)) * h / 6;
      }
      integral[n + 1] = sum;
    }
    auto stepAt = [&](int n) { return n <= 0 ? 0.0 : n >= kGrid ? 1.0 : integral[n] / sum; };
    for (int j = 0; j <= kPhases; ++j) {
      for (int k = 0; k <= kWidth; ++k) {
        rows[j][k] = stepAt((k + 1) * kPhases - j) - stepAt(k * kPhases - j);
      }
    }
  }
};

const StepTable& Steps() {
  static const StepTable table;
  return table;
}

}  // namespace

double SpeakerResponse::Biquad::Run(double x) {
  // Far below anything a float sample can carry, and far above the subnormal
  // numbers that a fading state would otherwise settle into for good (they
  // cost the processor many times a normal number).
  constexpr double kSilent = 1e-30;
  const double y = b0 * x + z1;
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  if (std::abs(z1) < kSilent && std::abs(z2) < kSilent) z1 = z2 = 0;
  return y;
}

SpeakerResponse::SpeakerResponse(int sampleRate) {
  // Second-order Butterworth sections.
  auto design = [&](double hz, bool high) {
    const double w = 2 * std::numbers::pi * hz / sampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad q;
    q.b0 = (high ? (1 + c) / 2 : (1 - c) / 2) / a0;
    q.b1 = (high ? -(1 + c) : (1 - c)) / a0;
    q.b2 = q.b0;
    q.a1 = -2 * c / a0;
    q.a2 = (1 - alpha) / a0;
    return q;
  };
  highPass_ = design(120, true);
  lowPass_ = design(std::min(4300.0, sampleRate * 0.45), false);
}

void SpeakerResponse::Process(float* samples, int frames) {
  for (int i = 0; i < frames; ++i) {
    const double y = lowPass_.Run(highPass_.Run(samples[i])) * kVolume;
    samples[i] = static_cast<float>(std::clamp(y, -1.0, 1.0));
  }
}

SpeakerSynth::SpeakerSynth(int sampleRate) : rate_(sampleRate), response_(sampleRate) {
  quietSpans_.reserve(16);
  Steps();  // built here rather than in the first audio callback
}

void SpeakerSynth::PushChange(uint64_t atMicroseconds, unsigned hz) {
  std::lock_guard lock(mutex_);
  incoming_.push_back({atMicroseconds, hz});
}

void SpeakerSynth::TakeIncoming() {
  if (pendingHead_ == pending_.size()) {
    pending_.clear();
    pendingHead_ = 0;
  }
  std::lock_guard lock(mutex_);
  pending_.insert(pending_.end(), incoming_.begin(), incoming_.end());
  incoming_.clear();
}

bool SpeakerSynth::Still() {
  if (level_ != 0 || !Settled() || pendingHead_ < pending_.size()) return false;
  std::lock_guard lock(mutex_);
  return incoming_.empty();
}

int64_t SpeakerSynth::SampleOf(uint64_t atUs) const {
  const double us = static_cast<double>(atUs) - anchorUs_;
  return static_cast<int64_t>(anchorSample_) + std::llround(us * rate_ / 1e6);
}

void SpeakerSynth::Render(float* out, int frames) {
  RenderWave(out, frames);
  response_.Process(out, frames);
}

void SpeakerSynth::Render(float* out, int frames, double firstSampleMicroseconds) {
  const double expected = anchorUs_ + static_cast<double>(position_ - anchorSample_) * 1e6 / rate_;
  if (!followingClock_ || std::abs(firstSampleMicroseconds - expected) > 0.5e6 / rate_) {
    followingClock_ = true;
    anchorUs_ = firstSampleMicroseconds;
    anchorSample_ = position_;
  }
  Render(out, frames);
}

void SpeakerSynth::RenderWave(float* out, int frames) {
  TakeIncoming();
  for (int done = 0; done < frames;) {
    const int n = std::min(kChunk, frames - done);
    RenderChunk(out + done, n);
    done += n;
  }
}

void SpeakerSynth::RenderChunk(float* out, int frames) {
  chunkStart_ = position_;
  cursor_ = 0;
  while (pendingHead_ < pending_.size()) {
    const Change& change = pending_[pendingHead_];
    const int64_t at = SampleOf(change.atUs) - static_cast<int64_t>(chunkStart_);
    if (at >= frames) break;
    // A change for a moment already rendered takes effect now.
    AdvanceTo(std::max(at, cursor_));
    Apply(change.hz);
    if (observer_) observer_(chunkStart_ + static_cast<uint64_t>(cursor_), change.hz);
    ++pendingHead_;
  }
  AdvanceTo(frames);

  for (int i = 0; i < frames; ++i) {
    const int64_t sample = static_cast<int64_t>(chunkStart_) + i;
    double& step = ring_[sample & (kRing - 1)];
    wave_ += step;
    step = 0;
    if (IsQuiet(sample)) wave_ = 0;  // no rounding left over from the steps
    out[i] = static_cast<float>(wave_);
  }
  position_ += static_cast<uint64_t>(frames);
}

bool SpeakerSynth::IsQuiet(int64_t sample) {
  while (quietHead_ < quietSpans_.size() && quietSpans_[quietHead_].second < sample) ++quietHead_;
  if (quietHead_ == quietSpans_.size()) {
    quietSpans_.clear();
    quietHead_ = 0;
  } else if (quietSpans_[quietHead_].first <= sample) {
    return true;
  }
  return level_ == 0 && sample >= quietFrom_;
}

void SpeakerSynth::AdvanceTo(int64_t target) {
  const int64_t end = static_cast<int64_t>(chunkStart_) + target;
  while (level_ != 0) {
    // Samples from the segment's start to the edge, split into whole and part.
    const double offset = std::max(0.0, (nextHalf_ * 0.5 - segmentPhase_) / increment_);
    const double whole = std::floor(offset);
    const int64_t sample = segmentStart_ + static_cast<int64_t>(whole);
    if (sample >= end) break;
    AddStep(sample, offset - whole, -2.0 * level_);
    level_ = -level_;
    ++nextHalf_;
  }
  cursor_ = target;
}

void SpeakerSynth::Apply(unsigned hz) {
  if (hz == hz_) return;  // the same tone runs on, phase and all
  hz_ = hz;
  const int64_t now = static_cast<int64_t>(chunkStart_) + cursor_;
  // A tone the stream cannot carry is as silent as an ultrasonic speaker.
  const bool audible = hz > 0 && 2.0 * hz < rate_;
  if (!audible) {
    if (level_ != 0) {
      AddStep(now, 0, -level_);
      quietFrom_ = now + kWidth + 1;
    }
    level_ = 0;
    increment_ = 0;
    return;
  }
  if (level_ == 0) {
    if (quietFrom_ <= now) quietSpans_.emplace_back(quietFrom_, now);
    segmentPhase_ = 0;
    level_ = 1;
    AddStep(now, 0, 1);
  } else {
    // The new pitch takes over where the wave stands, as the speaker's timer
    // does: no extra edge, no click.
    const double phase = segmentPhase_ + static_cast<double>(now - segmentStart_) * increment_;
    segmentPhase_ = phase - std::floor(phase);
  }
  // The next edge: down at half a cycle while high, up at the full cycle while low.
  nextHalf_ = level_ > 0 ? 1 : 2;
  segmentStart_ = now;
  increment_ = static_cast<double>(hz) / rate_;
}

void SpeakerSynth::AddStep(int64_t sample, double fraction, double height) {
  const double phase = fraction * kPhases;
  const int j = std::min(static_cast<int>(phase), kPhases - 1);
  const double w = phase - j;
  const auto& lo = Steps().rows[j];
  const auto& hi = Steps().rows[j + 1];
  for (int k = 0; k <= kWidth; ++k) {
    ring_[(sample + 1 + k) & (kRing - 1)] += height * (lo[k] + w * (hi[k] - lo[k]));
  }
}

}  // namespace zeno
