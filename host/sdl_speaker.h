// The PC speaker on the sound card. The game's thread stamps every tone change
// with its moment on the program's clock and queues it; the audio callback
// applies each change at the sample that stands for that moment, so the timing
// of the music does not depend on the size of the audio buffers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace zeno {

// Microseconds on a steady clock: the program's clock for waits and tones.
uint64_t SteadyMicros();

struct ToneChange {
  uint64_t atUs = 0;  // moment on the program's clock
  unsigned hz = 0;    // 0 silences the speaker
};

// Hands tone changes from the game's thread to the audio callback.
class ToneQueue {
 public:
  void Push(ToneChange change);
  void TakeAll(std::deque<ToneChange>& into);  // appends, oldest first

 private:
  std::mutex mutex_;
  std::vector<ToneChange> changes_;
};

// Which moment on the program's clock each output sample stands for. A buffer
// is rendered for a stretch of time that has just passed, so every change
// stamped within it is already queued. The stream never runs ahead of that;
// when the callbacks lag, it is drawn back towards the clock a little at each
// buffer, so a sound card whose clock runs slow or fast shifts tones by a
// sliver, never by a jump (only a stall of the device is skipped at once).
class StreamClock {
 public:
  explicit StreamClock(int sampleRate);

  // The moment of the first sample of a buffer of `frames` samples that the
  // device asks for at `nowUs`; the next buffer continues after this one.
  double Start(uint64_t nowUs, int frames);
  double MicrosPerSample() const { return usPerSample_; }

 private:
  double usPerSample_;
  bool started_ = false;
  double nextUs_ = 0;
};

// A plain square wave at a moderate volume.
class SquareVoice {
 public:
  SquareVoice(int sampleRate, unsigned hz);

  // Fills `out` with the samples from `startUs` on, `usPerSample` apart, and
  // applies (and removes) each pending change when its moment comes.
  void Render(std::span<float> out, double startUs, double usPerSample,
              std::deque<ToneChange>& pending);

 private:
  void SetTone(unsigned hz);

  // The wave's place in its cycle counts in steps of 1/rate cycles, so whole
  // frequencies stay exact however long a tone lasts.
  uint32_t rate_;
  unsigned hz_ = 0;
  uint32_t step_ = 0;  // 0 while silent
  uint32_t phase_ = 0;
};

// The audio device. Without one the game plays on in silence.
class SdlSpeaker {
 public:
  SdlSpeaker() = default;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;
  ~SdlSpeaker() { Close(); }

  // Call once SDL's audio subsystem has started; sounds the last tone set.
  void Open();
  void Close();
  void SetTone(unsigned hz, uint64_t atUs);

 private:
  static void SDLCALL Fill(void* speaker, Uint8* stream, int length);
  void Render(std::span<float> out);

  SDL_AudioDeviceID device_ = 0;
  unsigned lastHz_ = 0;
  ToneQueue queue_;
  // Used by the audio thread only, once the device runs.
  std::deque<ToneChange> pending_;
  std::optional<SquareVoice> voice_;  // made once the device's rate is known
  std::optional<StreamClock> clock_;
};

}  // namespace zeno
