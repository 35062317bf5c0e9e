/*
 * Checks how a 640 pixel wide frame is scaled for a window, using plain memory to hold the result.
 * Each scaling test takes a plan from PlanFrame, lets ScaleFramePart write into a Window and
 * compares the pixels; a partial update first asks WindowPartOf which rectangle a changed area
 * touches. The random frames come from fixed seeds, so a failure repeats. The last test checks
 * which renderer names count as software.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "host/sdl/frame_scale.h"
#include "host/sdl/picture.h"

namespace zeno {
namespace {

// The top byte of every pixel stays clear, so a frame pixel can never equal the 0xDEADBEEF that
// fills an untouched Window. The generator comes by reference so that successive frames differ.
RgbImage RandomFrame(int width, int height, std::mt19937& random) {
  RgbImage frame{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (uint32_t& pixel : frame.pixels) pixel = random() & 0xFFFFFF;
  return frame;
}

struct Window {
  int width, height;
  std::vector<uint32_t> pixels;
  Window(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0xDEADBEEF) {}
  // The target borrows the vector's memory and must not outlive the Window. Its row length is
  // counted in pixels, and 0, 0 places the first element at the window's top left corner.
  WindowPixels Target() { return {pixels.data(), width, 0, 0}; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

TEST(SdlFrameScaleTest, AWholeScaleRepeatsEveryPixelInASquare) {
  std::mt19937 random(1);
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    const RgbImage frame = RandomFrame(640, 400, random);
    // The 7 spare columns and the 80 * scale spare rows leave margins around the picture, where a
    // stray write would show.
    const FramePlan plan = PlanFrame(640 * scale + 7, 480 * scale, frame.width, frame.height);
    ASSERT_EQ(plan.sharpScale, 0);
    Window window(640 * scale + 7, 480 * scale);
    ScaleFramePart(frame, plan, plan.rect, window.Target(), 0xFF000000);
    for (int y = 0; y < window.height; ++y)
      for (int x = 0; x < window.width; ++x) {
        const int fx = x - plan.rect.x, fy = y - plan.rect.y;
        const bool inside = fx >= 0 && fy >= 0 && fx < plan.rect.width && fy < plan.rect.height;
        // Integer division leads a window pixel back to its source: at scale 3, fx 6, 7 and 8 all
        // give column 2. The top byte comes from the last argument of ScaleFramePart.
        const uint32_t want =
            inside ? 0xFF000000 | frame.pixels[static_cast<size_t>(fy / scale) * 640 + fx / scale]
                   : 0xDEADBEEF;  // outside the picture nothing is written
        ASSERT_EQ(window.At(x, y), want) << x << "," << y;
      }
  }
}

TEST(SdlFrameScaleTest, SmoothingKeepsAPlainColourAndBlendsOnlyAtEdges) {
  // Left half red, right half blue, at 1.6 times.
  RgbImage frame{640, 480, std::vector<uint32_t>(640 * 480)};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      frame.pixels[static_cast<size_t>(y) * 640 + x] = x < 320 ? 0xFF0000 : 0x0000FF;
  const FramePlan plan = PlanFrame(1024, 768, 640, 480);
  ASSERT_EQ(plan.sharpScale, 2);
  Window window(1024, 768);
  ScaleFramePart(frame, plan, plan.rect, window.Target(), 0);
  for (int y : {0, 383, 767}) {
    for (int x = 0; x < 1024; ++x) {
      const uint32_t pixel = window.At(x, y);
      // The colours meet at 320 * 1.6 = 512, so smoothing may mix columns 511 and 512; up to 510
      // and from 513 on the colour must be exact.
      if (x < 511) {
        ASSERT_EQ(pixel, 0xFF0000u) << x;
      } else if (x > 512) {
        ASSERT_EQ(pixel, 0x0000FFu) << x;
      }
      ASSERT_EQ(pixel & 0x00FF00, 0u) << x;  // a blend of the two, nothing else
    }
  }
}

// Making only the part of the window that shows a changed area gives the
// same window as making it all again.
TEST(SdlFrameScaleTest, APartShowsAChangeAsTheWholeWould) {
  struct Case {
    int width, height, frameHeight;
  };
  // Whole scales such as 640x480 and smoothed ones such as 1024x768 both appear, since a smoothed
  // window pixel can depend on more than one frame pixel.
  const Case cases[] = {{640, 480, 480},  {1920, 1080, 480}, {2560, 1440, 400}, {1024, 768, 480},
                        {1366, 768, 400}, {800, 600, 480},   {700, 900, 480}};
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << "x" << c.height << ", frame height " << c.frameHeight);
    RgbImage frame = RandomFrame(640, c.frameHeight, random);
    const FramePlan plan = PlanFrame(c.width, c.height, frame.width, frame.height);
    Window shown(c.width, c.height);
    ScaleFramePart(frame, plan, plan.rect, shown.Target(), 0);
    // The window is never redrawn in full between changes, so a pixel that one update leaves stale
    // still counts against the later ones.
    for (int change = 0; change < 20; ++change) {
      const int left = static_cast<int>(random() % 640),
                top = static_cast<int>(random() % c.frameHeight);
      // Both corners are inclusive: left 630 with 25 added stops at 639, which makes 10 columns.
      const ScreenArea area{left, top, std::min(639, left + static_cast<int>(random() % 40)),
                            std::min(c.frameHeight - 1, top + static_cast<int>(random() % 40))};
      for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
          frame.pixels[static_cast<size_t>(y) * 640 + x] = random() & 0xFFFFFF;
      const FrameRect part = WindowPartOf(plan, frame, area);
      ASSERT_GE(part.x, plan.rect.x);
      ASSERT_GE(part.y, plan.rect.y);
      ASSERT_LE(part.x + part.width, plan.rect.x + plan.rect.width);
      ASSERT_LE(part.y + part.height, plan.rect.y + plan.rect.height);
      // Into the window, and into a buffer that holds just the part.
      ScaleFramePart(frame, plan, part, shown.Target(), 0);
      std::vector<uint32_t> alone(static_cast<size_t>(part.width) * part.height);
      // The buffer's first element stands for window pixel (part.x, part.y), and its rows are
      // part.width long.
      ScaleFramePart(frame, plan, part, {alone.data(), part.width, part.x, part.y}, 0);
      Window whole(c.width, c.height);
      ScaleFramePart(frame, plan, plan.rect, whole.Target(), 0);
      ASSERT_EQ(shown.pixels, whole.pixels) << "change " << change;
      for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
          ASSERT_EQ(alone[static_cast<size_t>(y) * part.width + x],
                    whole.At(part.x + x, part.y + y));
    }
  }
}

TEST(SdlFrameScaleTest, NothingChangedShowsNothing) {
  const RgbImage frame{640, 480, std::vector<uint32_t>(640 * 480)};
  const FrameRect part = WindowPartOf(PlanFrame(1024, 768, 640, 480), frame, ScreenArea{});
  EXPECT_EQ(part.width * part.height, 0);
}

TEST(SdlFrameScaleTest, SoftwareRasterisersAreKnownByName) {
  for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                           "Mesa X11 swrast", "D3D12 (Microsoft Basic Render Driver)"})
    EXPECT_TRUE(IsSoftwareRasteriser(name)) << name;
  // Hardware names can share words with software ones: one here contains LLVM, another Mesa, so
  // neither word may decide.
  for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
                           "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
                           "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", "virgl"})
    EXPECT_FALSE(IsSoftwareRasteriser(name)) << name;
}

}  // namespace
}  // namespace zeno
