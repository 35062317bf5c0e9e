// Where the frame goes in the window: a centred 4:3 area that the picture
// fills as far as the window allows while its pixels stay crisp.
//
// The area is at the largest whole-number scale when that fills at least 85 %
// of what fits (2x on 1920x1080, 3x on 2560x1440): pixels are then exact
// squares. Otherwise (1.6x on 1024x768 or 1366x768) the area fills the height
// and the picture is scaled sharply: enlarged to the next whole scale by
// repeating pixels, then smoothed down to the area, so edges blur by at most a
// pixel and no line is lost. The text screen (640x400) sits in the middle of
// the same area at the same scale.
#pragma once

namespace zeno {

struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FrameRect&) const = default;
};

struct FramePlan {
  FrameRect rect;  // where the picture goes in the window
  // 0 when the picture is drawn at a whole scale; otherwise the whole scale it
  // is first enlarged to (repeating pixels) before it is smoothed into rect.
  int sharpScale = 0;
  bool operator==(const FramePlan&) const = default;
};

// The least share of the window's height (or width, when that is what
// limits) a whole scale must fill to be chosen.
constexpr double kWholeScaleFill = 0.85;

// `imageWidth` x `imageHeight` is 640x480 or 640x400; the output is the
// window's drawable size.
FramePlan PlanFrame(int outputWidth, int outputHeight, int imageWidth, int imageHeight);

}  // namespace zeno
