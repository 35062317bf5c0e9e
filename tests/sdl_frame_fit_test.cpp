#include <gtest/gtest.h>

#include <ostream>

#include "host/sdl/frame_fit.h"

namespace zeno {

void PrintTo(const FramePlan& p, std::ostream* os) {
  *os << "(" << p.rect.x << "," << p.rect.y << " " << p.rect.width << "x" << p.rect.height
      << " sharp " << p.sharpScale << ")";
}

namespace {

TEST(SdlFrameFitTest, FillsTheScreenCrisply) {
  const struct {
    const char* name;
    int outputWidth, outputHeight, imageHeight;
    FramePlan expected;
  } cases[] = {
      // A 640x480 desktop shows the graphics frame pixel for pixel at (0,0).
      {"graphics on 640x480", 640, 480, 480, {{0, 0, 640, 480}}},
      {"text on 640x480", 640, 480, 400, {{0, 40, 640, 400}}},
      // Whole scales that fill 85 % or more of the height.
      {"graphics on 1920x1080", 1920, 1080, 480, {{320, 60, 1280, 960}}},
      {"text on 1920x1080", 1920, 1080, 400, {{320, 140, 1280, 800}}},
      {"graphics on 2560x1440", 2560, 1440, 480, {{320, 0, 1920, 1440}}},
      {"graphics on 3840x2160", 3840, 2160, 480, {{640, 120, 2560, 1920}}},
      {"graphics on 1280x1024", 1280, 1024, 480, {{0, 32, 1280, 960}}},
      {"graphics on a tall window", 700, 1000, 480, {{30, 260, 640, 480}}},
      // Between whole scales: the height filled, enlarged to the next whole
      // scale and smoothed down.
      {"graphics on 1024x768", 1024, 768, 480, {{0, 0, 1024, 768}, 2}},
      {"text on 1024x768", 1024, 768, 400, {{0, 64, 1024, 640}, 2}},
      {"graphics on 1366x768", 1366, 768, 480, {{171, 0, 1024, 768}, 2}},
      {"graphics on 1280x800", 1280, 800, 480, {{107, 0, 1066, 800}, 2}},
      {"graphics on 800x600", 800, 600, 480, {{0, 0, 800, 600}, 2}},
      {"graphics on 1600x900", 1600, 900, 480, {{200, 0, 1200, 900}, 2}},
      {"graphics on 1920x1200", 1920, 1200, 480, {{160, 0, 1600, 1200}, 3}},
      // Too small for scale 1: smoothed down, keeping 4:3.
      {"graphics on 320x240", 320, 240, 480, {{0, 0, 320, 240}, 1}},
      {"graphics on 400x240", 400, 240, 480, {{40, 0, 320, 240}, 1}},
      {"text on 320x300", 320, 300, 400, {{0, 50, 320, 200}, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlanFrame(c.outputWidth, c.outputHeight, 640, c.imageHeight), c.expected) << c.name;
}

}  // namespace
}  // namespace zeno
