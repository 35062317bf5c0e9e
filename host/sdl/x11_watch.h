// On X11, a window can be destroyed, or its connection cut, from outside the
// program (xkill, a window manager's "destroy", a crashed session or X
// server). Xlib's own handlers would print an X error and end the process.
// The watch takes X errors about a destroyed window quietly, and the program
// learns of the loss and ends with status 0. A connection that is gone ends
// the program at once with status 1 and "display connection lost" on
// standard error: the game cannot go on without it.
// Off X11 (Wayland, tests' drivers) nothing is watched.
#pragma once

#include <SDL.h>

namespace zeno {

// Starts watching the window; asks SDL to pass on the system's window events.
void WatchX11Window(SDL_Window* window);
// Whether a system window event (SDL_SYSWMEVENT) tells that the window was destroyed.
bool IsX11WindowDestroyed(const SDL_Event& event);
// Whether the watched window is gone: nothing may be done with it any more,
// not even destroying it.
bool X11WindowLost();

}  // namespace zeno
