#include "host/sdl_speaker.h"

#include <chrono>

namespace zeno {

namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedBufferSamples = 1024;
constexpr float kAmplitude = 0.15f;  // a raw full-scale square wave is painful

// A buffer stands for the time up to this long before its callback, so that a
// change stamped a little after the callback asked still lands in it in time.
constexpr double kMarginUs = 2000;
// A stream this far behind the clock has stalled: it skips to the clock.
constexpr double kStallUs = 100000;
// The part of its lag a stream makes up at each buffer.
constexpr double kCatchUpShare = 1.0 / 32;
// Far more changes than the busiest sound effect sets between two buffers.
constexpr size_t kMaxQueuedChanges = 1 << 16;

}  // namespace

uint64_t SteadyMicros() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

void ToneQueue::Push(ToneChange change) {
  std::lock_guard lock(mutex_);
  // A device that has stopped asking for sound must not make the queue grow
  // for ever; the old half is long past hearing.
  if (changes_.size() >= kMaxQueuedChanges)
    changes_.erase(changes_.begin(), changes_.begin() + kMaxQueuedChanges / 2);
  changes_.push_back(change);
}

void ToneQueue::TakeAll(std::deque<ToneChange>& into) {
  std::lock_guard lock(mutex_);
  into.insert(into.end(), changes_.begin(), changes_.end());
  changes_.clear();
}

StreamClock::StreamClock(int sampleRate) : usPerSample_(1e6 / sampleRate) {}

double StreamClock::Start(uint64_t nowUs, int frames) {
  const double bufferUs = frames * usPerSample_;
  const double wanted = static_cast<double>(nowUs) - bufferUs - kMarginUs;
  if (!started_ || nextUs_ > wanted || nextUs_ < wanted - kStallUs) {
    nextUs_ = wanted;
    started_ = true;
  } else {
    nextUs_ += (wanted - nextUs_) * kCatchUpShare;
  }
  const double start = nextUs_;
  nextUs_ += bufferUs;
  return start;
}

SquareVoice::SquareVoice(int sampleRate, unsigned hz) : rate_(sampleRate) {
  SetTone(hz);
}

void SquareVoice::SetTone(unsigned hz) {
  if (hz == hz_) return;  // the same tone runs on without a break
  hz_ = hz;
  phase_ = 0;
  // Tones the stream cannot carry are as silent as an ultrasonic speaker.
  step_ = (hz > 0 && hz < rate_ / 2) ? hz : 0;
}

void SquareVoice::Render(std::span<float> out, double startUs, double usPerSample,
                         std::deque<ToneChange>& pending) {
  for (size_t i = 0; i < out.size(); ++i) {
    const double moment = startUs + static_cast<double>(i) * usPerSample;
    while (!pending.empty() && static_cast<double>(pending.front().atUs) <= moment) {
      SetTone(pending.front().hz);
      pending.pop_front();
    }
    if (step_ == 0) {
      out[i] = 0;
      continue;
    }
    out[i] = phase_ < rate_ / 2 ? kAmplitude : -kAmplitude;
    phase_ += step_;
    if (phase_ >= rate_) phase_ -= rate_;
  }
}

void SdlSpeaker::Open() {
  if (device_ != 0) return;
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kWantedBufferSamples;
  want.callback = &SdlSpeaker::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) return;
  voice_.emplace(have.freq, lastHz_);
  clock_.emplace(have.freq);
  device_ = device;
  SDL_PauseAudioDevice(device_, 0);
}

void SdlSpeaker::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  voice_.reset();
  clock_.reset();
  pending_.clear();
  queue_.TakeAll(pending_);  // changes meant for the closed device
  pending_.clear();
}

void SdlSpeaker::SetTone(unsigned hz, uint64_t atUs) {
  lastHz_ = hz;
  if (device_ != 0) queue_.Push({atUs, hz});
}

void SDLCALL SdlSpeaker::Fill(void* speaker, Uint8* stream, int length) {
  auto* samples = reinterpret_cast<float*>(stream);
  static_cast<SdlSpeaker*>(speaker)->Render({samples, static_cast<size_t>(length) / sizeof(float)});
}

void SdlSpeaker::Render(std::span<float> out) {
  queue_.TakeAll(pending_);
  const double start = clock_->Start(SteadyMicros(), static_cast<int>(out.size()));
  voice_->Render(out, start, clock_->MicrosPerSample(), pending_);
}

}  // namespace zeno
