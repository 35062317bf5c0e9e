#include "host/sdl/x11_watch.h"

#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace zeno {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

constexpr char kConnectionLost[] = "display connection lost\n";

// Xlib's handlers are the process's own, so the watch is too.
::Window watched = 0;
bool lost = false;
int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;

// A request about the destroyed window (drawing to it, asking its size,
// destroying it) fails with an error naming it; everything after the loss
// is about it.
int OnXError(Display* display, XErrorEvent* error) {
  if (watched != 0 && (lost || error->resourceid == watched)) {
    lost = true;
    return 0;
  }
  return previousErrorHandler != nullptr ? previousErrorHandler(display, error) : 0;
}

// The connection to the X server is gone (the server stopped or was killed,
// or the connection was cut, as xkill does): Xlib cannot go on, and this
// handler must not return, or Xlib ends the process with its own complaint.
// The game cannot be shown any more, so the program fails, and says why.
// Nothing is torn down: SDL's teardown and the sound card's would speak to
// the dead connection or wait on a thread; the process's end frees all.
int OnXConnectionLost(Display*) {
  std::fflush(stdout);
  std::fputs(kConnectionLost, stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void WatchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  watched = info.info.x11.window;
  lost = false;
  previousErrorHandler = XSetErrorHandler(&OnXError);
  XSetIOErrorHandler(&OnXConnectionLost);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsX11WindowDestroyed(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || watched == 0) return false;
  const SDL_SysWMmsg* message = event.syswm.msg;
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = message->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watched) lost = true;
  return lost;
}

bool X11WindowLost() {
  return lost;
}

#else

void WatchX11Window(SDL_Window*) {}
bool IsX11WindowDestroyed(const SDL_Event&) {
  return false;
}
bool X11WindowLost() {
  return false;
}

#endif

}  // namespace zeno
