#include "host/sdl_frame_fit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zeno {

void PrintTo(const FrameRect& r, std::ostream* os) {
  *os << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
}

namespace {

TEST(SdlFrameFitTest, PlacesFramesAtWholeScalesCentred) {
  const struct {
    const char* name;
    int outputWidth, outputHeight, imageHeight;
    FrameRect expected;
  } cases[] = {
      // A 640x480 desktop shows the graphics frame pixel for pixel at (0,0).
      {"graphics on 640x480", 640, 480, 480, {0, 0, 640, 480}},
      {"text on 640x480", 640, 480, 400, {0, 40, 640, 400}},
      {"graphics on 1920x1080", 1920, 1080, 480, {320, 60, 1280, 960}},
      {"text on 1920x1080", 1920, 1080, 400, {320, 140, 1280, 800}},
      {"graphics on 2560x1440", 2560, 1440, 480, {320, 0, 1920, 1440}},
      {"graphics on 3840x2160", 3840, 2160, 480, {640, 120, 2560, 1920}},
      {"graphics on 800x600", 800, 600, 480, {80, 60, 640, 480}},
      {"graphics on a tall window", 700, 1000, 480, {30, 260, 640, 480}},
      // Too small for scale 1: shrunk, keeping 4:3.
      {"graphics on 320x240", 320, 240, 480, {0, 0, 320, 240}},
      {"graphics on 400x240", 400, 240, 480, {40, 0, 320, 240}},
      {"text on 320x300", 320, 300, 400, {0, 50, 320, 200}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitFrame(c.outputWidth, c.outputHeight, 640, c.imageHeight), c.expected) << c.name;
}

}  // namespace
}  // namespace zeno
