/*
 * Reads a picture through a function from coordinates to palette index, so the same table checks
 * work on the screen in memory and on a PNG left by a finished run. Failures are recorded through
 * GoogleTest rather than returned. Golden comparison works on true colours instead: the picture is
 * cropped, then either written as the new golden or compared with it pixel by pixel, with this
 * run's picture kept in a scratch directory.
 */
#include "support/picture_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "host/headless/png_writer.h"
#include "platform/screen.h"

namespace zeno::testing {

namespace {

bool UpdatingGoldens() {
  const char* flag = std::getenv("ZENO_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

// A negative x2 alone selects the whole picture. Corners are inclusive, so x 10 to 19 gives a
// width of 10. The rectangle must lie inside the picture, as its pixels are indexed directly.
RgbImage Crop(const RgbImage& picture, Rect part) {
  if (part.x2 < 0) part = {0, 0, picture.width - 1, picture.height - 1};
  RgbImage out;
  out.width = part.x2 - part.x1 + 1;
  out.height = part.y2 - part.y1 + 1;
  for (int y = part.y1; y <= part.y2; ++y)
    for (int x = part.x1; x <= part.x2; ++x)
      out.pixels.push_back(picture.pixels[static_cast<size_t>(y) * picture.width + x]);
  return out;
}

}  // namespace

Picture ScreenPicture() {
  // The screen is looked up at each call, so a Picture made before a drawing shows the result of
  // that drawing.
  return [](int x, int y) { return TheScreen().At(x, y); };
}

void ExpectPixels(const Picture& picture, const std::vector<Pixel>& pixels) {
  for (const Pixel& p : pixels)
    EXPECT_EQ(int{picture(p.x, p.y)}, int{p.colour}) << p.what << " at " << p.x << "," << p.y;
}

int CountColour(const Picture& picture, int x1, int y1, int x2, int y2, uint8_t colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += picture(x, y) == colour;
  return n;
}

void ExpectAreas(const Picture& picture, const std::vector<Area>& areas) {
  for (const Area& a : areas) {
    const int n = CountColour(picture, a.x1, a.y1, a.x2, a.y2, a.colour);
    // 10,20 to 19,24 is 10 * 5 = 50 pixels, and kAll then asks for exactly 50.
    const int whole = (a.x2 - a.x1 + 1) * (a.y2 - a.y1 + 1);
    const int least = a.count.most < 0 ? whole : a.count.least;
    const int most = a.count.most < 0 ? whole : a.count.most;
    EXPECT_TRUE(n >= least && n <= most)
        << a.what << ": " << n << " pixels of colour " << int{a.colour} << " in " << a.x1 << ","
        << a.y1 << " to " << a.x2 << "," << a.y2 << ", expected " << least << " to " << most;
  }
}

uint32_t GameRgb(uint8_t index) {
  if (index == 0) return kStandardColours[7];
  if (index == 7) return kStandardColours[0];
  return kStandardColours[index & 15];
}

RgbImage ScreenImage() {
  // The palette is changed on a copy, which leaves the program's own screen as it was.
  Screen screen = TheScreen();
  for (int i = 0; i < 16; ++i) screen.palette[i] = GameRgb(static_cast<uint8_t>(i));
  RgbImage image;
  RenderScreen(screen, image);
  return image;
}

int Shot::Count(int x1, int y1, int x2, int y2, uint32_t rgb) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += At(x, y) == rgb;
  return n;
}

Picture Shot::Indices() const {
  // The function keeps a pointer to this Shot, so it must not outlive the Shot.
  return [this](int x, int y) -> uint8_t {
    const uint32_t rgb = At(x, y);
    for (int i = 0; i < 16; ++i)
      if (GameRgb(static_cast<uint8_t>(i)) == rgb) return static_cast<uint8_t>(i);
    return 0xFF;
  };
}

Shot Screenshot(RunRequest request) {
  request.extraArgs.insert(request.extraArgs.end(), {"--screenshot", "shot.png"});
  const HeadlessRun run = RunGame(request);
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  Shot shot;
  EXPECT_TRUE(ReadPng((run.dir / "shot.png").string(), shot.image));
  return shot;
}

void ExpectGolden(const std::string& name, const RgbImage& picture, Rect part) {
  const RgbImage actual = Crop(picture, part);
  const std::filesystem::path golden =
      std::filesystem::path(ZENO_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
  if (UpdatingGoldens()) {
    EXPECT_TRUE(WritePng(golden.string(), actual)) << golden;
    return;
  }
  RgbImage expected;
  ASSERT_TRUE(ReadPng(golden.string(), expected))
      << golden << " is missing: run the tests with ZENO_UPDATE_GOLDEN=1 to write it";
  // Saved before the checks below, so that the picture is there to look at even when a size
  // mismatch ends the function.
  const std::filesystem::path written = ScratchDir("golden") / (name + ".png");
  WritePng(written.string(), actual);
  ASSERT_EQ(expected.width, actual.width) << name;
  ASSERT_EQ(expected.height, actual.height) << name;
  int differ = 0;
  // Starts inside out, so the first differing pixel sets all four sides: (5,9) gives 5,9 to 5,9.
  // Coordinates count from the corner of the cropped part, not of the whole picture.
  Rect box{actual.width, actual.height, -1, -1};
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x) {
      const size_t i = static_cast<size_t>(y) * actual.width + x;
      if (expected.pixels[i] == actual.pixels[i]) continue;
      ++differ;
      box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
    }
  EXPECT_EQ(differ, 0) << name << ": pixels differ within " << box.x1 << "," << box.y1 << " to "
                       << box.x2 << "," << box.y2 << " of the golden; this run's picture is "
                       << written << " (ZENO_UPDATE_GOLDEN=1 rewrites the golden)";
}

}  // namespace zeno::testing
