// What the X screen shows, for the tests of the real window: captures the
// whole screen (the root window of $DISPLAY) and compares it pixel for pixel
// with a screenshot of the headless runner placed at a point of a black
// screen, and/or saves the capture as a PNG, and/or tells where the picture
// is: the box around every pixel that is not black, as "X,Y WIDTHxHEIGHT".
// With --wait, it keeps watching the screen for up to SECONDS, capturing it
// again each time something is drawn (told by the X server's damage
// reports, so that the watch costs nothing while nothing changes), until it
// shows the expected picture; it then prints "shown at MS", the moment of the
// drawing that completed it, in milliseconds since the epoch.
//
//   zeno_window_shot [--expect SHOT.png [--at X,Y] [--wait SECONDS]] [--save CAPTURE.png]
//                    [--bounds]
//
// Exit status: 0 the screen shows exactly the expected picture (or, without
// --expect, the capture was saved), 1 it does not, 2 the display or a file
// could not be used.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/png_writer.h"

namespace {

using zeno::RgbImage;

std::optional<RgbImage> Capture(Display* display) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  // Where each colour sits in a pixel value, from the image's own masks.
  auto channel = [](unsigned long pixel, unsigned long mask) {
    if (mask == 0) return uint32_t{0};
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / top);
  };
  RgbImage picture{attributes.width, attributes.height, {}};
  picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      picture.pixels.push_back(channel(pixel, image->red_mask) << 16 |
                               channel(pixel, image->green_mask) << 8 |
                               channel(pixel, image->blue_mask));
    }
  }
  XDestroyImage(image);
  return picture;
}

// Counts the pixels of the screen that differ from `shot` at (atX, atY) on
// black, and tells the first of them unless `quiet`.
long Compare(const RgbImage& screen, const RgbImage& shot, int atX, int atY, bool quiet = false) {
  long differing = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const uint32_t got = screen.pixels[static_cast<size_t>(y) * screen.width + x];
      uint32_t want = 0;  // black
      const int sx = x - atX;
      const int sy = y - atY;
      if (sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height)
        want = shot.pixels[static_cast<size_t>(sy) * shot.width + sx];
      if (got == want) continue;
      if (differing++ == 0 && !quiet) {
        std::printf("first difference at (%d,%d): screen %06x, expected %06x\n", x, y, got, want);
      }
    }
  }
  return differing;
}

// Prints the box around the pixels that are not black ("0,0 0x0" for none).
void PrintBounds(const RgbImage& screen) {
  int left = screen.width, top = screen.height, right = -1, bottom = -1;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      if (screen.pixels[static_cast<size_t>(y) * screen.width + x] == 0) continue;  // black
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) left = top = 0;
  std::printf("%d,%d %dx%d\n", left, top, right - left + 1, bottom - top + 1);
}

int64_t EpochMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Captures the screen whenever something is drawn until it shows `shot`;
// gives the moment of the drawing that completed it, or nothing once
// `seconds` have passed (or the server cannot report drawing).
std::optional<int64_t> WaitFor(Display* display, const RgbImage& shot, int atX, int atY,
                               double seconds) {
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) return std::nullopt;
  const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
  const int64_t until = EpochMs() + static_cast<int64_t>(seconds * 1000);
  int64_t drawnAt = EpochMs();
  for (;;) {
    // Drawing from here on reports again.
    XDamageSubtract(display, damage, None, None);
    const std::optional<RgbImage> screen = Capture(display);
    if (screen && Compare(*screen, shot, atX, atY, true) == 0) return drawnAt;
    bool drawn = false;
    while (!drawn) {
      while (!drawn && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        drawn = event.type == damageEvent + XDamageNotify;
      }
      if (drawn) break;
      const int64_t left = until - EpochMs();
      if (left <= 0) return std::nullopt;
      pollfd wait{ConnectionNumber(display), POLLIN, 0};
      poll(&wait, 1, static_cast<int>(std::min<int64_t>(left, 1000)));
    }
    drawnAt = EpochMs();
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: zeno_window_shot [--expect SHOT.png [--at X,Y] [--wait SECONDS]] "
               "[--save FILE.png] [--bounds]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* expect = nullptr;
  const char* save = nullptr;
  int atX = 0;
  int atY = 0;
  double waitSeconds = 0;
  bool bounds = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--bounds") {
      bounds = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (option == "--expect") {
      expect = value;
    } else if (option == "--save") {
      save = value;
    } else if (option == "--at") {
      if (std::sscanf(value, "%d,%d", &atX, &atY) != 2) return Usage();
    } else if (option == "--wait") {
      if (std::sscanf(value, "%lf", &waitSeconds) != 1 || waitSeconds <= 0) return Usage();
    } else {
      return Usage();
    }
  }
  if (expect == nullptr && save == nullptr && !bounds) return Usage();
  if (waitSeconds > 0 && expect == nullptr) return Usage();

  std::optional<RgbImage> shot;
  if (expect != nullptr && !zeno::ReadPng(expect, shot.emplace())) {
    std::fprintf(stderr, "cannot read %s\n", expect);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  const std::optional<RgbImage> screen =
      display != nullptr ? Capture(display) : std::optional<RgbImage>();
  if (!screen) {
    std::fprintf(stderr, "cannot capture the screen of DISPLAY=%s\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 2;
  }
  if (waitSeconds > 0) {
    const std::optional<int64_t> shown = WaitFor(display, *shot, atX, atY, waitSeconds);
    XCloseDisplay(display);
    if (!shown) {
      std::printf("not shown within %g s\n", waitSeconds);
      return 1;
    }
    std::printf("shown at %lld\n", static_cast<long long>(*shown));
    return 0;
  }
  XCloseDisplay(display);
  if (save != nullptr && !zeno::WritePng(save, *screen)) {
    std::fprintf(stderr, "cannot write %s\n", save);
    return 2;
  }
  if (bounds) PrintBounds(*screen);
  if (!shot) return 0;
  const long differing = Compare(*screen, *shot, atX, atY);
  std::printf("%ld of %d pixels differ\n", differing, screen->width * screen->height);
  return differing == 0 ? 0 : 1;
}
