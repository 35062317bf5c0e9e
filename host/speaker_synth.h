// The PC speaker on a sound card, without the sound card: a square-wave voice
// that takes tone changes stamped on the program's clock and renders float
// samples at whatever rate the device granted. No audio library is used here;
// the backend's audio callback calls Render.
//
// Timing: a change stamped t microseconds takes effect at sample
// round(t x rate / 1e6) of the stream (counted from the stream's anchor), so
// rounding never builds up and the buffer size changes nothing. Every edge of
// the wave is a band-limited step (a windowed sinc, integrated) placed at its
// exact fractional position, so high tones and fast sweeps do not alias into
// audible junk. The wave comes out kHalfWidth samples after its moment.
//
// Threads: PushChange may be called from one thread (the game's) while Render
// runs on another (the audio callback); the two meet only in a short locked
// hand-over of the queued changes. Everything else belongs to the thread that
// renders.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace zeno {

// How a small speaker in a box colours the wave: a gentle high-pass near
// 120 Hz and low-pass near 4.3 kHz, and a comfortable volume.
class SpeakerResponse {
 public:
  explicit SpeakerResponse(int sampleRate);
  void Process(float* samples, int frames);
  // True when the filters hold no trace of earlier sound: exact silence.
  bool Settled() const {
    return highPass_.z1 == 0 && highPass_.z2 == 0 && lowPass_.z1 == 0 && lowPass_.z2 == 0;
  }

 private:
  struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double Run(double x);
  };
  Biquad highPass_, lowPass_;
};

class SpeakerSynth {
 public:
  // Samples on each side of an edge that its band-limited step spans; the
  // stream lags the program's clock by this many samples.
  static constexpr int kHalfWidth = 16;

  explicit SpeakerSynth(int sampleRate);
  SpeakerSynth(const SpeakerSynth&) = delete;
  SpeakerSynth& operator=(const SpeakerSynth&) = delete;

  int SampleRate() const { return rate_; }

  // Program thread: from `atMicroseconds` on, sound `hz` (0 silences). Stamps
  // come in time order; one for a moment already rendered takes effect at once.
  void PushChange(uint64_t atMicroseconds, unsigned hz);

  // Audio thread: the next `frames` samples through the speaker response.
  // Sample 0 of the stream stands for microsecond 0 of the program's clock.
  void Render(float* out, int frames);
  // The same for a stream that follows an outside clock: the first sample of
  // this buffer stands for `firstSampleMicroseconds`. As long as buffers follow
  // on from each other in that clock, changes are placed from one fixed anchor;
  // when the clock jumps, the stream is anchored anew.
  void Render(float* out, int frames, double firstSampleMicroseconds);
  // The bare band-limited wave (+-1), before the speaker response.
  void RenderWave(float* out, int frames);

  uint64_t SamplesRendered() const { return position_; }
  // True when nothing is left of earlier sound in the speaker's filters.
  bool Settled() const { return response_.Settled(); }
  // The rendering thread (or any, while none renders): the speaker is settled,
  // sounds nothing, and has no change waiting, so it stays still until the
  // next change comes.
  bool Still();

  // For diagnostics and tests: told the stream sample at which each change
  // took effect (on the rendering thread).
  void OnChangeApplied(std::function<void(uint64_t sample, unsigned hz)> observer) {
    observer_ = std::move(observer);
  }

 private:
  struct Change {
    uint64_t atUs = 0;
    unsigned hz = 0;
  };
  static constexpr int kChunk = 256;
  static constexpr int kRing = 512;  // a chunk plus the reach of one step

  void TakeIncoming();
  int64_t SampleOf(uint64_t atUs) const;
  void RenderChunk(float* out, int frames);
  // Places the edges of the wave before sample `target` of the chunk.
  void AdvanceTo(int64_t target);
  void Apply(unsigned hz);
  void AddStep(int64_t sample, double fraction, double height);
  bool IsQuiet(int64_t sample);

  const int rate_;
  std::mutex mutex_;
  std::vector<Change> incoming_;  // guarded by mutex_

  std::vector<Change> pending_;
  size_t pendingHead_ = 0;
  uint64_t position_ = 0;  // next sample to render
  double anchorUs_ = 0;
  uint64_t anchorSample_ = 0;
  bool followingClock_ = false;

  // The wave. Edges are found from the start of the current tone segment (the
  // last change), in whole samples, never from the chunk: so where each edge
  // falls does not depend on how the stream is cut into buffers.
  uint64_t chunkStart_ = 0;
  int64_t cursor_ = 0;  // samples into the chunk that edges are placed up to
  unsigned hz_ = 0;
  double increment_ = 0;      // cycles per sample; 0 while silent
  int64_t segmentStart_ = 0;  // stream sample of the last change of pitch
  double segmentPhase_ = 0;   // 0..1 at segmentStart_: the first half is the high level
  int64_t nextHalf_ = 0;      // the next edge is where the phase reaches nextHalf_ / 2
  int level_ = 0;             // +1, -1, or 0 when silent
  // Where the wave is exactly still: from the sample after the last step of a
  // stop has been added, to the sample before the next start adds its first.
  int64_t quietFrom_ = 0;
  std::vector<std::pair<int64_t, int64_t>> quietSpans_;  // closed spans not yet rendered
  size_t quietHead_ = 0;

  double ring_[kRing] = {};  // steps of the edges, by output sample
  double wave_ = 0;          // their running sum: the wave

  SpeakerResponse response_;
  std::function<void(uint64_t, unsigned)> observer_;
};

}  // namespace zeno
