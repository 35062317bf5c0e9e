#include "host/sdl/sdl_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>
#include <vector>

#include "host/printer_file.h"
#include "host/sdl/keys.h"
#include "host/sdl/picture.h"
#include "host/sdl/window_icon.h"
#include "host/sdl/x11_watch.h"

namespace zeno {

namespace {

constexpr char kWindowTitle[] = "ZENOSPHERE";
constexpr char kNoDisplay[] = "No available video device";

constexpr uint64_t kUsPerMs = 1000;
// Waits are gathered until a millisecond has built up, then slept off at once.
constexpr uint64_t kSleepQuantumUs = 1000;
// A loop that does nothing but ask whether a key is waiting rests a
// millisecond between its questions after this many of them.
constexpr int kIdlePollsBeforeResting = 1000;
// The keyboard buffer: keys typed while it is full are dropped, so a held key
// cannot pile up repeats while the game is busy.
constexpr size_t kKeyBufferSize = 64;
// Pixels a side of the window's icon.
constexpr int kIconSize = 64;

// The question a close request asks while a game is in progress. Enter
// answers it (quit), Escape backs out, as in any confirmation.
constexpr char kQuitTitle[] = "Quit ZENOSPHERE?";
constexpr char kQuitText[] = "Play since the last save will be lost.";
constexpr char kKeepPlaying[] = "Keep playing";
constexpr char kQuit[] = "Quit";
enum QuitChoice { kChoseKeepPlaying, kChoseQuit };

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

// The picture may go straight into the window's surface: on X11, which sends
// a surface's changed rectangles to the display as they are, unless a
// renderer was asked for by name (SDL_RENDER_DRIVER).
bool SurfaceAllowed() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver != nullptr && std::string_view(driver) == "x11" &&
         (wanted == nullptr || *wanted == '\0');
}

// Without the device files of a graphics card, OpenGL could only run as a
// software rasteriser; it is then not even loaded.
bool NoGraphicsCard() {
  for (const char* device : {"/dev/dri", "/dev/nvidia0"})
    if (::access(device, F_OK) == 0) return false;
  return true;
}

// Whether a renderer draws with the processor: SDL's own software renderer,
// or OpenGL carried out by a software rasteriser.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return true;
  if (!std::string_view(info.name).starts_with("opengl")) return false;
  // The renderer's context is current: its renderer string can be read.
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr && IsSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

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

// Whether the key press just taken also typed text: the system queues both
// together, so the text is the next event.
bool TextInputFollows() {
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_TEXTINPUT;
}

// The scale of a window asked for on the command line, as far as it fits the
// first display; without a scale, the largest that fits.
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
  // With its window destroyed from outside, SDL would fail to destroy it again.
  if (sdlUsed_ && !X11WindowLost()) SDL_Quit();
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
  // A close request is the game's to answer, not a quit of SDL's own.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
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
    if (windowOptions_.scale > scale)
      ConsoleLine("zenosphere: --scale " + std::to_string(windowOptions_.scale) +
                  " is larger than the screen; using --scale " + std::to_string(scale));
    desktop.w = kScreenWidth * scale;
    desktop.h = kScreenHeight * scale;
  }
  if (!MakeWindowAndPicture(desktop.w, desktop.h, flags)) {
    std::string error = SdlError();
    TearDownDisplay();
    return error;
  }
  WatchX11Window(window_);
  // Smaller, the grid's lines would be lost.
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  SDL_ShowCursor(windowOptions_.windowed ? SDL_ENABLE : SDL_DISABLE);
  SDL_StartTextInput();
  return std::nullopt;
}

// The window's surface where it is allowed and no graphics card would draw;
// else SDL's renderer.
bool SdlHost::MakeWindowAndPicture(int width, int height, Uint32 flags) {
  const bool surfaceAllowed = SurfaceAllowed();
  if (surfaceAllowed && NoGraphicsCard() && MakeSurfaceWindow(width, height, flags)) return true;
  if (!MakeRendererWindow(width, height, flags)) return false;
  if (surfaceAllowed && DrawsInSoftware(renderer_)) {
    // Made again without OpenGL, which is then unloaded.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (MakeSurfaceWindow(width, height, flags)) return true;
    if (!MakeRendererWindow(width, height, flags)) return false;
  }
  picture_ = RendererPicture(renderer_);
  return true;
}

bool SdlHost::MakeSurfaceWindow(int width, int height, Uint32 flags) {
  // The surface is the window system's own, not a texture of a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (window_ == nullptr) return false;
  picture_ = SurfacePicture(window_);
  if (picture_ != nullptr) return true;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

bool SdlHost::MakeRendererWindow(int width, int height, Uint32 flags) {
  if (FirstRendererUsesOpenGl()) {
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags | SDL_WINDOW_OPENGL);
  }
  if (window_ == nullptr) {
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
  }
  if (window_ == nullptr) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  return renderer_ != nullptr;
}

void SdlHost::SetWindowIcon() {
  std::vector<uint32_t> pixels = DrawWindowIcon(kIconSize);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                         kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);  // SDL keeps a copy
  SDL_FreeSurface(icon);
}

// Without a sound card the game plays on in silence, and says so once.
void SdlHost::StartAudio() {
  std::string failure;
  {
    StandardErrorSilenced quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audioStarted_ = true;
      speaker_.Open();
    }
    if (!speaker_.IsOpen()) failure = SdlError();
  }
  if (!speaker_.IsOpen()) {
    ConsoleLine("No audio device: the game plays without sound (" + failure + ")");
  }
}

void SdlHost::CloseDisplay() {
  TearDownDisplay();
}

// A window destroyed from outside is left as it is: SDL would only fail to
// destroy it again. The process's end frees what it held.
void SdlHost::TearDownDisplay() {
  if (!X11WindowLost()) {
    picture_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  (void)picture_.release();  // what is left of it goes with the process
  renderer_ = nullptr;
  window_ = nullptr;
  frame_ = RgbImage{};
  videoStarted_ = false;
}

bool SdlHost::WindowLost() {
  if (window_ != nullptr && X11WindowLost() && ending_ == Ending::None) ending_ = Ending::Stop;
  return X11WindowLost();
}

// Only what was drawn since the last picture is converted and shown; a
// change of screen or palette shows all.
void SdlHost::Present(const Screen& screen) {
  idlePolls_ = 0;
  if (window_ == nullptr) {
    earlyScreen_ = &screen;  // shown once the window opens
    frame_ = RgbImage{};
    return;
  }
  const bool whole = frame_.pixels.empty() || screen.mode != Screen::Mode::Graphics ||
                     screen.mode != shownMode_ || screen.palette != shownPalette_;
  const ScreenArea changed = whole ? kWholeScreen : screen.changed;
  RenderScreenArea(screen, changed, frame_);
  shownMode_ = screen.mode;
  shownPalette_ = screen.palette;
  ShowFrame(changed);
  // The first picture is up: the icon and the sound card may take their time now.
  if (!firstPictureShown_) {
    firstPictureShown_ = true;
    SetWindowIcon();
    StartAudio();
  }
}

// Whether the kept frame can be shown now. A minimised window is left alone,
// and shown whole once it can be seen again.
bool SdlHost::FrameShowable() {
  if (picture_ == nullptr || frame_.pixels.empty() || WindowLost()) return false;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
    redrawDue_ = true;
    return false;
  }
  return true;
}

// Shows the part of the kept frame that changed.
void SdlHost::ShowFrame(const ScreenArea& changed) {
  if (!FrameShowable()) return;
  if (redrawDue_) {
    Redraw();
  } else {
    picture_->Show(frame_, changed);
  }
}

// Draws the kept frame again, whole: whenever the window was uncovered,
// resized or restored.
void SdlHost::Redraw() {
  if (!FrameShowable()) return;
  redrawDue_ = false;
  picture_->Redraw(frame_);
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

// The window manager is asked to keep the window at 640x480 or more; where
// none does, a smaller size is undone here.
void SdlHost::KeepMinimumSize(int width, int height) {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
  if (width >= kScreenWidth && height >= kScreenHeight) return;
  SDL_SetWindowSize(window_, std::max(width, kScreenWidth), std::max(height, kScreenHeight));
}

// Events -------------------------------------------------------------------

void SdlHost::HandleEvent(const SDL_Event& event) {
  if (event.type == speaker_.RestEventType() && event.type != 0) {
    speaker_.Rest();
    return;
  }
  switch (event.type) {
    case SDL_QUIT:  // a stop signal
      if (ending_ == Ending::None) ending_ = Ending::Stop;
      break;
    case SDL_SYSWMEVENT:
      if (IsX11WindowDestroyed(event)) WindowLost();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (picture_ != nullptr) picture_->Forget();
      Redraw();
      break;
    case SDL_RENDER_TARGETS_RESET:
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

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      OnCloseRequest();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      KeepMinimumSize(event.data1, event.data2);
      Redraw();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      Redraw();
      break;
    default:
      break;
  }
}

void SdlHost::HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) HandleEvent(event);
}

// Before a game exists there is nothing to lose: the program quits at once.
// During a game the players are asked, since play since their last save would
// be lost; "Keep playing" goes back to exactly where they were.
void SdlHost::OnCloseRequest() {
  if (ending_ != Ending::None || WindowLost()) return;
  if (!gameInProgress_ || AskToQuit()) ending_ = Ending::PlayerQuit;
}

bool SdlHost::AskToQuit() {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kChoseKeepPlaying, kKeepPlaying},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kChoseQuit, kQuit},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               window_,
                               kQuitTitle,
                               kQuitText,
                               SDL_arraysize(buttons),
                               buttons,
                               nullptr};
  // The speaker holds no note while the question waits.
  speaker_.SetTone(0, SteadyMicros());
  clock_.Stop();
  int choice = kChoseKeepPlaying;
  if (SDL_ShowMessageBox(&box, &choice) != 0) {
    ConsoleLine("The question to quit cannot be shown (" + SdlError() +
                "): quit with X in the game-phase menu.");
    choice = kChoseKeepPlaying;
  }
  if (choice == kChoseQuit) return true;
  // Keys typed while the question showed were meant for it.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  speaker_.SetTone(toneHz_, SteadyMicros());
  Redraw();
  return false;
}

void SdlHost::ThrowIfQuit() {
  WindowLost();
  switch (ending_) {
    case Ending::None:
      return;
    case Ending::PlayerQuit:
      throw ProgramExit{.code = 0, .playerQuit = true};
    case Ending::Stop:
      throw ProgramExit{.code = 0};
  }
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

// The computer is playing: what the person types meanwhile is thrown away,
// but Space and Enter hurry it on.
Host::KeysTypedMeanwhile SdlHost::TakeKeysTypedMeanwhile() {
  ThrowIfQuit();
  if (window_ == nullptr) return {};
  HandlePendingEvents();
  ThrowIfQuit();
  KeysTypedMeanwhile typed;
  for (const uint8_t key : keys_) {
    if (key == ' ' || key == '\r')
      typed.hurry = true;
    else
      typed.other = true;
  }
  keys_.clear();
  return typed;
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
  // However long the player took, the program's clock starts again.
  clock_.Stop();
}

// Speaker ------------------------------------------------------------------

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

// Printer and console -------------------------------------------------------

bool SdlHost::PrinterWrite(std::string_view bytes, int& error) {
  return AppendToPrinterFile(bytes, error);
}

void SdlHost::ConsoleLine(std::string_view line) {
  WriteLine(stdout, line);
}

void SdlHost::ConsoleErrorLine(std::string_view line) {
  WriteLine(stderr, line);
  if (!OutputAndErrorsMeet()) WriteLine(stdout, line);
}

}  // namespace zeno
