#include "host/sdl/speaker.h"

#include <chrono>

namespace zeno {

namespace {

constexpr int kWantedRate = 48000;

// A buffer stands for the time up to this long before its callback, so that a
// change stamped a little after the callback asked still lands in it in time.
constexpr double kMarginUs = 2000;
// A stream this far behind the clock has stalled: it skips to the clock.
constexpr double kStallUs = 200000;
// The part of its lag a stream makes up at each buffer.
constexpr double kCatchUpShare = 1.0 / 32;

}  // namespace

uint64_t SteadyMicros() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

StreamClock::StreamClock(int sampleRate) : usPerSample_(1e6 / sampleRate) {}

double StreamClock::Start(uint64_t nowUs, int frames, bool sounding) {
  const double bufferUs = frames * usPerSample_;
  const double wanted = static_cast<double>(nowUs) - bufferUs - kMarginUs;
  if (!started_ || nextUs_ > wanted || nextUs_ < wanted - kStallUs) {
    nextUs_ = wanted;
    started_ = true;
  } else if (!sounding) {
    nextUs_ += (wanted - nextUs_) * kCatchUpShare;
  }
  const double start = nextUs_;
  nextUs_ += bufferUs;
  return start;
}

SpeakerStream::SpeakerStream(int sampleRate) : synth_(sampleRate), clock_(sampleRate) {}

// While the buffers follow on from each other the synthesiser keeps one anchor
// and places every change from it; a buffer the clock moved is anchored anew.
// Anything not yet settled in the speaker is a sound whose pace is kept.
void SpeakerStream::Fill(float* out, int frames, uint64_t nowUs) {
  synth_.Render(out, frames, clock_.Start(nowUs, frames, !synth_.Settled()));
  stillUs_ = synth_.Still() ? stillUs_ + frames * clock_.MicrosPerSample() : 0;
}

void SpeakerStream::Resume(uint64_t atUs) {
  clock_.Restart(atUs);
  stillUs_ = 0;
}

void SdlSpeaker::Open() {
  if (IsOpen()) return;
  if (restEvent_ == 0) {
    const Uint32 event = SDL_RegisterEvents(1);
    restEvent_ = event == static_cast<Uint32>(-1) ? 0 : event;  // none left: no rest
  }
  OpenDevice();
}

bool SdlSpeaker::OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SdlSpeaker::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL converts to whatever format and channels the card takes and keeps
  // the buffers at the size asked for; only the rate is the card's own.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) return false;
  // A stream that rested at this rate carries on; its speaker is still.
  if (!stream_ || have.freq != rate_) {
    rate_ = have.freq;
    stream_.emplace(rate_);
    stream_->SetTone(lastHz_, 0);  // a moment long past: at once
  }
  device_ = device;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSpeaker::Close() {
  if (closeTimer_ != 0) SDL_RemoveTimer(closeTimer_);
  closeTimer_ = 0;
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  rate_ = 0;
  rest_ = RestState::Awake;
  restAsked_ = false;
  stream_.reset();
}

void SdlSpeaker::SetTone(unsigned hz, uint64_t atUs) {
  lastHz_ = hz;
  if (!IsOpen()) return;
  // A resting speaker is silent already.
  if (rest_ != RestState::Awake && hz == 0) return;
  restAsked_ = false;
  if (rest_ == RestState::Awake) {
    stream_->SetTone(hz, atUs);
    return;
  }
  // No callback runs while the device is paused or closed.
  if (closeTimer_ != 0) SDL_RemoveTimer(closeTimer_);
  closeTimer_ = 0;
  stream_->SetTone(hz, atUs);
  stream_->Resume(atUs);
  const RestState was = rest_;
  rest_ = RestState::Awake;
  if (was == RestState::Paused) {
    SDL_PauseAudioDevice(device_, 0);
  } else if (!OpenDevice()) {
    stream_.reset();  // the device has gone: silence from now on
    rate_ = 0;
  }
}

void SdlSpeaker::Rest() {
  if (rest_ == RestState::Paused) {
    // Asked by the timer; a tone since would have woken the device.
    closeTimer_ = 0;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    rest_ = RestState::Closed;
    return;
  }
  if (device_ == 0 || rest_ != RestState::Awake) return;
  SDL_LockAudioDevice(device_);  // waits for a running callback
  const bool still = stream_->MayRest() && stream_->Synth().Still();
  if (!still) restAsked_ = false;
  SDL_UnlockAudioDevice(device_);
  if (!still) return;
  SDL_PauseAudioDevice(device_, 1);
  rest_ = RestState::Paused;
  closeTimer_ = SDL_AddTimer(kPausedBeforeCloseMs, &SdlSpeaker::AskToClose, this);
}

Uint32 SDLCALL SdlSpeaker::AskToClose(Uint32, void* speaker) {
  SDL_Event event{};
  event.type = static_cast<SdlSpeaker*>(speaker)->restEvent_;
  SDL_PushEvent(&event);
  return 0;  // once
}

void SDLCALL SdlSpeaker::Fill(void* speaker, Uint8* stream, int length) {
  auto* self = static_cast<SdlSpeaker*>(speaker);
  const int frames = length / static_cast<int>(sizeof(float));
  self->stream_->Fill(reinterpret_cast<float*>(stream), frames, SteadyMicros());
  if (self->restEvent_ != 0 && self->stream_->MayRest() && !self->restAsked_.exchange(true)) {
    SDL_Event event{};
    event.type = self->restEvent_;
    SDL_PushEvent(&event);
  }
}

}  // namespace zeno
