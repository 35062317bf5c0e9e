// Where the frame goes in the window: a 4:3 area at the largest whole-number
// scale that fits, centred, so pixels stay crisp squares. The text screen
// (640x400) sits in the middle of the same area at the same scale.
#pragma once

namespace zeno {

struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FrameRect&) const = default;
};

// `imageWidth` x `imageHeight` is 640x480 or 640x400; the output is the
// window's drawable size. A window smaller than 640x480 gets the frame shrunk
// to fit, keeping its shape.
FrameRect FitFrame(int outputWidth, int outputHeight, int imageWidth, int imageHeight);

}  // namespace zeno
