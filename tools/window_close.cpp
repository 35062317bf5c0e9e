// Closes a window of $DISPLAY from outside, for the tests of the real window,
// in one of the ways a desktop does:
//
//   zeno_window_close --ask WINDOW      the window manager's close (its close
//                                       button, Alt+F4): a WM_DELETE_WINDOW
//                                       message that the program answers
//   zeno_window_close --destroy WINDOW  the window destroyed under the program
//   zeno_window_close --kill WINDOW     the program's X connection cut (xkill)
//
// WINDOW is the X window id (decimal or 0x hex). Exit status: 0 done, 2 the
// display could not be opened or the arguments are wrong.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

int Usage() {
  std::fprintf(stderr, "usage: zeno_window_close --ask|--destroy|--kill WINDOW\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string how = argv[1];
  char* end = nullptr;
  const Window window = std::strtoul(argv[2], &end, 0);
  if (end == argv[2] || *end != '\0') return Usage();
  if (how != "--ask" && how != "--destroy" && how != "--kill") return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  if (how == "--ask") {
    AskToClose(display, window);
  } else if (how == "--destroy") {
    XDestroyWindow(display, window);
  } else {
    XKillClient(display, window);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
