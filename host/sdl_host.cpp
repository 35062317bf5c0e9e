#include "host/sdl_host.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>

#include "host/sdl_frame_fit.h"
#include "host/sdl_keys.h"

namespace zeno {

namespace {

constexpr char kWindowTitle[] = "ZENOSPHERE";
constexpr char kPrinterFile[] = "Zenos.prn";
constexpr char kNoDisplay[] = "No available video device";

constexpr uint64_t kUsPerMs = 1000;
// Waits are gathered until a millisecond has built up, then slept off at once.
constexpr uint64_t kSleepQuantumUs = 1000;
// How far the program's clock may lag the real one and still be made up by the
// next waits (a sleep that overslept, a tone that took a moment to set).
constexpr uint64_t kCatchUpUs = 250;
// A loop that does nothing but ask whether a key is waiting rests a
// millisecond between its questions after this many of them.
constexpr int kIdlePollsBeforeResting = 1000;
// The keyboard buffer: keys typed while it is full are dropped, so a held key
// cannot pile up repeats while the game is busy.
constexpr size_t kKeyBufferSize = 64;

std::string SdlError() {
  return SDL_GetError();
}

// With no screen to show on, SDL falls back to drivers that draw nowhere; the
// game would then wait for keys nobody can press. They count only when asked
// for by name (as tests do).
bool OnlyInvisibleVideo() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return true;
  const std::string_view name(driver);
  if (name != "offscreen" && name != "dummy") return false;
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return wanted == nullptr || *wanted == '\0';
}

// The renderer SDL picks first draws with OpenGL; a window made for it from
// the start is not made again when the renderer comes.
bool FirstRendererUsesOpenGl() {
  SDL_RendererInfo info{};
  if (SDL_GetNumRenderDrivers() < 1 || SDL_GetRenderDriverInfo(0, &info) != 0) return false;
  return std::string_view(info.name).starts_with("opengl");
}

// Whether the key press just taken also typed text: the system queues both
// together, so the text is the next event.
bool TextInputFollows() {
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_TEXTINPUT;
}

// The scale of a window asked for on the command line; without a scale, the
// largest that fits the first display.
int StartingWindowScale(const WindowOptions& options) {
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  return WindowScale(options, usable.w, usable.h);
}

}  // namespace

SdlHost::~SdlHost() {
  speaker_.Close();
  TearDownDisplay();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (sdlUsed_) SDL_Quit();
}

// Display ------------------------------------------------------------------

std::optional<std::string> SdlHost::OpenDisplay() {
  if (window_ != nullptr) return std::nullopt;
  sdlUsed_ = true;
  std::optional<std::string> error = BringUpDisplay();
  // Show what was presented before the window came up.
  if (!error && earlyScreen_ != nullptr) Present(*earlyScreen_);
  earlyScreen_ = nullptr;
  return error;
}

std::optional<std::string> SdlHost::BringUpDisplay() {
  if (!videoStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlError();
    videoStarted_ = true;
  }
  if (OnlyInvisibleVideo()) {
    TearDownDisplay();
    return std::string(kNoDisplay);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");

  // Made at the size of the desktop, the window fills the screen even where
  // no window manager carries out the full-screen request.
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    desktop.w = kScreenWidth;
    desktop.h = kScreenHeight;
  }
  Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE;
  if (windowOptions_.windowed) {
    flags = SDL_WINDOW_RESIZABLE;
    const int scale = StartingWindowScale(windowOptions_);
    desktop.w = kScreenWidth * scale;
    desktop.h = kScreenHeight * scale;
  }
  if (FirstRendererUsesOpenGl()) {
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               desktop.w, desktop.h, flags | SDL_WINDOW_OPENGL);
  }
  if (window_ == nullptr) {
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               desktop.w, desktop.h, flags);
  }
  if (window_ == nullptr) {
    std::string error = SdlError();
    TearDownDisplay();
    return error;
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth / 2, kScreenHeight / 2);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    std::string error = SdlError();
    TearDownDisplay();
    return error;
  }
  SDL_ShowCursor(windowOptions_.windowed ? SDL_ENABLE : SDL_DISABLE);
  SDL_StartTextInput();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);

  // Without a sound card the game plays on in silence.
  if (!audioStarted_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    audioStarted_ = true;
    speaker_.Open();
  }
  return std::nullopt;
}

void SdlHost::CloseDisplay() {
  TearDownDisplay();
}

void SdlHost::TearDownDisplay() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  textureStale_ = true;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void SdlHost::Present(const Screen& screen) {
  idlePolls_ = 0;
  if (window_ == nullptr) {
    // Before the window opens (the start-up timing runs then) nothing is drawn.
    earlyScreen_ = &screen;
    return;
  }
  RenderScreen(screen, frame_);
  textureStale_ = true;
  Redraw();
}

bool SdlHost::FillTexture() {
  int width = 0;
  int height = 0;
  if (texture_ != nullptr) SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
  if (texture_ == nullptr || width != frame_.width || height != frame_.height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 frame_.width, frame_.height);
    if (texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    textureStale_ = true;
  }
  if (!textureStale_) return true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  for (int y = 0; y < frame_.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                            static_cast<ptrdiff_t>(y) * pitch);
    const uint32_t* source = frame_.pixels.data() + static_cast<size_t>(y) * frame_.width;
    for (int x = 0; x < frame_.width; ++x) row[x] = 0xFF000000u | source[x];
  }
  SDL_UnlockTexture(texture_);
  textureStale_ = false;
  return true;
}

// Draws the kept frame again: after Present, and whenever the window was
// uncovered, resized or restored. A minimised window is left alone.
void SdlHost::Redraw() {
  if (renderer_ == nullptr || frame_.pixels.empty()) return;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) return;
  if (!FillTexture()) return;
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
  const FrameRect fit = FitFrame(width, height, frame_.width, frame_.height);
  const SDL_Rect destination{fit.x, fit.y, fit.width, fit.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &destination);
  SDL_RenderPresent(renderer_);
}

void SdlHost::ToggleFullScreen() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  const bool fullScreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (fullScreen) {
    SDL_SetWindowFullscreen(window_, 0);
    // A window at the scale asked for, else the largest whole one that fits.
    int scale = 1;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0) {
      scale = WindowScale(windowOptions_, usable.w, usable.h);
    }
    SDL_SetWindowSize(window_, kScreenWidth * scale, kScreenHeight * scale);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowCursor(SDL_ENABLE);
  } else {
    // Cover the desktop first, for want of a window manager to do it.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
  }
  Redraw();
}

// Events -------------------------------------------------------------------

void SdlHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          Redraw();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = nullptr;
      Redraw();
      break;
    case SDL_RENDER_TARGETS_RESET:
      textureStale_ = true;
      Redraw();
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const KeyAction action =
          TranslateKeyDown(key.scancode, key.mod, event.key.repeat != 0, TextInputFollows());
      switch (action.kind) {
        case KeyAction::Kind::Code:
          PushKey(action.code);
          break;
        case KeyAction::Kind::Extended:
          if (keys_.size() + 2 <= kKeyBufferSize) {
            keys_.push_back(0);
            keys_.push_back(action.code);
          }
          break;
        case KeyAction::Kind::ToggleFullScreen:
          ToggleFullScreen();
          break;
        case KeyAction::Kind::None:
          break;
      }
      break;
    }
    case SDL_TEXTINPUT:
      for (char c : TranslateText(event.text.text)) PushKey(static_cast<uint8_t>(c));
      break;
    default:
      break;
  }
}

void SdlHost::HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) HandleEvent(event);
}

// Closing the window ends the program at once, as a confirmed quit does, but
// without touching any file.
void SdlHost::ThrowIfQuit() const {
  if (quit_) throw ProgramExit{0};
}

void SdlHost::PushKey(uint8_t code) {
  if (keys_.size() < kKeyBufferSize) keys_.push_back(code);
}

// Keyboard -----------------------------------------------------------------
// Without a window there is no keyboard either; the keys then read as Enter.

int SdlHost::ReadKey() {
  WaitUntilKeyWaiting();
  if (keys_.empty()) return '\r';
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

bool SdlHost::KeyWaiting() {
  ThrowIfQuit();
  if (window_ == nullptr) return true;
  HandlePendingEvents();
  ThrowIfQuit();
  if (!keys_.empty()) {
    idlePolls_ = 0;
    return true;
  }
  if (++idlePolls_ >= kIdlePollsBeforeResting) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 1) == 1) HandleEvent(event);
    ThrowIfQuit();
  }
  return !keys_.empty();
}

void SdlHost::WaitUntilKeyWaiting() {
  idlePolls_ = 0;
  ThrowIfQuit();
  if (window_ == nullptr) return;
  HandlePendingEvents();
  ThrowIfQuit();
  while (keys_.empty()) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 1) {
      HandleEvent(event);
    } else {
      SDL_Delay(10);  // the event queue failed: do not spin
    }
    ThrowIfQuit();
  }
}

// Speaker ------------------------------------------------------------------

// Tones are stamped on the program's clock, which may run a little ahead of
// the real one while short waits gather.
void SdlHost::StartTone(unsigned hz) {
  idlePolls_ = 0;
  speaker_.SetTone(hz, std::max(SteadyMicros(), clockUs_));
}

void SdlHost::Silence() {
  StartTone(0);
}

// Time ---------------------------------------------------------------------

void SdlHost::WaitMicroseconds(uint32_t us) {
  ThrowIfQuit();
  idlePolls_ = 0;
  const uint64_t now = SteadyMicros();
  clockUs_ = std::max(clockUs_, now - std::min(now, kCatchUpUs)) + us;
  if (clockUs_ >= now + kSleepQuantumUs) SleepUntil(clockUs_);
}

// Sleeps in the event loop while the window keeps being served; the last
// millisecond or so is a plain precise sleep.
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
      std::this_thread::sleep_for(std::chrono::microseconds(remaining));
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

// Printer and console -------------------------------------------------------

// The printer is a file in the current directory, made on the first write.
bool SdlHost::PrinterWrite(std::string_view bytes, int& error) {
  if (bytes.empty()) return true;
  errno = 0;
  std::FILE* file = std::fopen(kPrinterFile, "ab");
  if (file == nullptr) {
    error = errno != 0 ? errno : EIO;
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  int failure = errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (!ok) error = failure != 0 ? failure : EIO;
  return ok;
}

void SdlHost::ConsoleLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace zeno
