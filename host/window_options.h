// How the real window starts: full screen (as without options) or as a
// window of a whole multiple of the 640x480 screen.
#pragma once

namespace zeno {

// The largest scale a window may be asked for: a 6400x4800 window.
constexpr int kMaxWindowScale = 10;

struct WindowOptions {
  bool windowed = false;
  int scale = 0;  // 1..kMaxWindowScale; 0 picks the largest that fits
};

// The window's scale: the one asked for as far as its window fits the usable
// area of the display, else the largest whole one whose window and frame fit
// it; never below 1.
int WindowScale(const WindowOptions& options, int usableWidth, int usableHeight);

}  // namespace zeno
