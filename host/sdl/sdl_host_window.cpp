// The SDL host's window: made where the display allows, the frame scaled
// into it, full screen and back, the icon.
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/sdl/picture.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/window_icon.h"
#include "host/sdl/x11_watch.h"

namespace zeno {

namespace {

constexpr char kWindowTitle[] = "ZENOSPHERE";
constexpr char kNoDisplay[] = "No available video device";
// Pixels a side of the window's icon.
constexpr int kIconSize = 64;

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

// The scale of a window asked for on the command line, as far as it fits the
// first display; without a scale, the largest that fits.
int StartingWindowScale(const WindowOptions& options) {
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  return WindowScale(options, usable.w, usable.h);
}

}  // namespace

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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string(SDL_GetError());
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
    std::string error = std::string(SDL_GetError());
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

}  // namespace zeno
