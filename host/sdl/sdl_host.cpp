// The SDL host's lifetime, its clock and its console.
#include "host/sdl/sdl_host.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>

#include "host/sdl/x11_watch.h"

namespace zeno {

namespace {

constexpr uint64_t kUsPerMs = 1000;
// Waits are gathered until a millisecond has built up, then slept off at once.
constexpr uint64_t kSleepQuantumUs = 1000;

// Whether standard output and standard error go to the same place (a
// terminal, mostly), where a line written to both would show twice.
bool OutputAndErrorsMeet() {
  struct stat out {};
  struct stat err {};
  return ::fstat(STDOUT_FILENO, &out) == 0 && ::fstat(STDERR_FILENO, &err) == 0 &&
         out.st_dev == err.st_dev && out.st_ino == err.st_ino;
}

void WriteLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

SdlHost::~SdlHost() {
  speaker_.Close();
  TearDownDisplay();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // With its window destroyed from outside, SDL would fail to destroy it again.
  if (sdlUsed_ && !X11WindowLost()) SDL_Quit();
}

// Time ---------------------------------------------------------------------

// The sleep aims at the moment the program's clock has come to; waits
// shorter than a millisecond gather and are slept off together.
void SdlHost::WaitMicroseconds(uint32_t us) {
  ThrowIfQuit();
  idlePolls_ = 0;
  const uint64_t deadline = clock_.Wait(us, SteadyMicros());
  if (deadline >= SteadyMicros() + kSleepQuantumUs) SleepUntil(deadline);
}

// Sleeps in the event loop while the window keeps being served; the last
// millisecond or so is a sleep to the very moment.
void SdlHost::SleepUntil(uint64_t deadlineUs) {
  for (;;) {
    if (window_ != nullptr) {
      HandlePendingEvents();
      ThrowIfQuit();
    }
    const uint64_t now = SteadyMicros();
    if (now >= deadlineUs) return;
    const uint64_t remaining = deadlineUs - now;
    if (window_ != nullptr && remaining >= 2 * kUsPerMs) {
      SDL_Event event;
      const auto timeoutMs = static_cast<int>(
          std::min<uint64_t>((remaining - kUsPerMs) / kUsPerMs, static_cast<uint64_t>(INT32_MAX)));
      if (SDL_WaitEventTimeout(&event, timeoutMs) == 1) HandleEvent(event);
    } else {
      std::this_thread::sleep_until(
          std::chrono::steady_clock::time_point(std::chrono::microseconds(deadlineUs)));
    }
  }
}

TimeOfDay SdlHost::Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis / 10)};
}

// Console ------------------------------------------------------------------

void SdlHost::ConsoleLine(std::string_view line) {
  WriteLine(stdout, line);
}

void SdlHost::ConsoleErrorLine(std::string_view line) {
  WriteLine(stderr, line);
  if (!OutputAndErrorsMeet()) WriteLine(stdout, line);
}

}  // namespace zeno
