// The SDL host's speaker: the sound card opened once the first picture
// shows, and the tones stamped on the program's clock.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "host/sdl/sdl_host.h"

namespace zeno {

namespace {

// The audio libraries print their own complaints when there is no sound card
// (eight lines from ALSA); the player gets one line of ours instead. While it
// lives, standard error goes nowhere.
class StandardErrorSilenced {
 public:
  StandardErrorSilenced() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  StandardErrorSilenced(const StandardErrorSilenced&) = delete;
  StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;
  ~StandardErrorSilenced() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }

 private:
  int saved_ = -1;
};

}  // namespace

// Without a sound card the game plays on in silence, and says so once.
void SdlHost::StartAudio() {
  std::string failure;
  {
    StandardErrorSilenced quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audioStarted_ = true;
      speaker_.Open();
    }
    if (!speaker_.IsOpen()) failure = std::string(SDL_GetError());
  }
  if (!speaker_.IsOpen()) {
    ConsoleLine("No audio device: the game plays without sound (" + failure + ")");
  }
}

// Tones are stamped on the program's clock, so they sound exactly as far
// apart as the program's waits say.
void SdlHost::StartTone(unsigned hz) {
  idlePolls_ = 0;
  toneHz_ = hz;
  speaker_.SetTone(hz, clock_.At(SteadyMicros()));
}

void SdlHost::Silence() {
  StartTone(0);
}

}  // namespace zeno
