// The PC speaker on the sound card. The game's thread stamps every tone change
// with its moment on the program's clock; the audio callback hands them to the
// band-limited synthesiser, which sounds each one at the sample that stands for
// its moment, counted from a fixed anchor, so the timing of the music does not
// depend on the size of the audio buffers.
//
// Latency: a buffer stands for time that has just passed (so every change in
// it is already known), and the device plays it about one buffer later. With
// buffers of 10 ms a tone is heard some 22 ms after it was set.
//
// Rest: once the speaker has been still for a while, the device is paused, so
// that the synthesiser no longer renders silence a hundred times a second, and
// after a longer silence closed, which ends SDL's audio thread; the next tone
// wakes it. It rests only when the speaker's filters have settled (so a sound
// after the rest starts from the same state as it would have), and the stream
// is anchored anew to the program's clock as it wakes.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <optional>

#include "host/speaker_synth.h"

namespace zeno {

// Microseconds on a steady clock: the program's clock for waits and tones.
uint64_t SteadyMicros();

// Which moment on the program's clock each output sample stands for. A buffer
// is rendered for a stretch of time that has just passed, so every change
// stamped within it is already queued. The stream never runs ahead of that.
// While a sound plays, the stream keeps its pace, so a tune lasts exactly as
// many samples as the program's clock says, however the device takes them;
// in silence, a stream that has fallen behind the clock is drawn back towards
// it a little at each buffer (only a stall of the device is skipped at once).
class StreamClock {
 public:
  explicit StreamClock(int sampleRate);

  // The moment of the first sample of a buffer of `frames` samples that the
  // device asks for at `nowUs`; the next buffer continues after this one.
  // `sounding`: a sound is playing, whose pace is kept.
  double Start(uint64_t nowUs, int frames, bool sounding = false);
  double MicrosPerSample() const { return usPerSample_; }
  // The device stopped taking buffers for a while and is woken by a change
  // at `atUs`: the next buffer starts the stream afresh from the clock, or
  // from that change if the device took longer than a buffer to wake.
  void Restart(uint64_t atUs) {
    started_ = true;
    nextUs_ = static_cast<double>(atUs);
  }

 private:
  double usPerSample_;
  bool started_ = false;
  double nextUs_ = 0;
};

// The speaker's sound without the device: the synthesiser, told by the stream
// clock which moment each buffer stands for, and when the device may rest.
class SpeakerStream {
 public:
  // Stream time the speaker must have been still (its filters settled, no
  // change waiting) before the device may rest: longer than any rest inside
  // the game's tunes (the longest is under 0.2 s), so that a tune never stops
  // the device midway, where anchoring the stream anew would move the notes
  // after the rest against those before it.
  static constexpr double kStillBeforeRestUs = 1'000'000;

  explicit SpeakerStream(int sampleRate);

  // Any thread: from `atUs` on the program's clock, sound `hz` (0 silences).
  void SetTone(unsigned hz, uint64_t atUs) { synth_.PushChange(atUs, hz); }
  // The audio thread: the buffer of `frames` samples the device asks for at
  // `nowUs`.
  void Fill(float* out, int frames, uint64_t nowUs);

  // The speaker has been still long enough for the device to rest.
  bool MayRest() const { return stillUs_ >= kStillBeforeRestUs; }
  // The device rested and takes buffers again, woken by a change at `atUs`:
  // the stream follows the clock from the next buffer on.
  void Resume(uint64_t atUs);

  SpeakerSynth& Synth() { return synth_; }

 private:
  SpeakerSynth synth_;
  StreamClock clock_;
  double stillUs_ = 0;  // stream time since the speaker last moved
};

// The audio device. Without one the game plays on in silence.
class SdlSpeaker {
 public:
  // Samples in each buffer the device asks for: short, for a small latency,
  // and a whole number of milliseconds (10), which a device that stands in
  // for a sound card (SDL's disk driver) can pace by.
  static constexpr int kBufferSamples = 480;

  SdlSpeaker() = default;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;
  ~SdlSpeaker() { Close(); }

  // How long a paused device is kept before it is closed, which ends SDL's
  // audio thread (a paused device's thread still wakes for every buffer).
  // Opening it again takes the game's thread some milliseconds (tens with a
  // sound server) and starts the file of SDL's disk driver anew, so a device
  // is only closed in a silence longer than the gaps between a game's sounds.
  static constexpr uint32_t kPausedBeforeCloseMs = 4000;

  // Call once SDL's audio subsystem has started; sounds the last tone set.
  // The device plays 32-bit float mono samples at the rate it grants
  // (48000 Hz asked for).
  void Open();
  void Close();
  // Open, or closed only while it rests.
  bool IsOpen() const { return device_ != 0 || rest_ == RestState::Closed; }
  int SampleRate() const { return rate_; }  // 0 while closed

  // The game's thread; wakes a resting device.
  void SetTone(unsigned hz, uint64_t atUs);

  // The audio thread, and later a timer, ask the game's thread for the next
  // step of a rest with an event of this type (0 if SDL has none left); the game's
  // thread then calls Rest, which pauses the device, or closes a paused one,
  // unless a tone has been set since.
  Uint32 RestEventType() const { return restEvent_; }
  void Rest();
  enum class RestState { Awake, Paused, Closed };
  RestState Resting() const { return rest_; }

 private:
  static void SDLCALL Fill(void* speaker, Uint8* stream, int length);
  static Uint32 SDLCALL AskToClose(Uint32 intervalMs, void* speaker);
  // Opens the device and starts it; false without one.
  bool OpenDevice();

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  unsigned lastHz_ = 0;
  Uint32 restEvent_ = 0;
  RestState rest_ = RestState::Awake;
  SDL_TimerID closeTimer_ = 0;
  // The rest has been asked for since the last tone (set by the audio thread,
  // cleared by the game's).
  std::atomic<bool> restAsked_ = false;
  // Made once the device's rate is known; the audio thread renders from it.
  std::optional<SpeakerStream> stream_;
};

}  // namespace zeno
