// The desktop icons: the 256x256 PNG is the square of the galaxy map's
// screenshot enlarged without blurring, and the SVG's rectangles paint exactly
// the same pixels, each once. The small icons are drawn anew and must still
// read at their size: bright shapes in the game's colours, not a dark square.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "host/headless/png_writer.h"

namespace zeno {
namespace {

const std::string kIconDir = ZENO_ICON_DIR;
constexpr int kSquare[] = {ZENO_ICON_SQUARE};  // left, top, size
constexpr int kSmallSizes[] = {ZENO_SMALL_ICON_SIZES};

uint32_t At(const RgbImage& image, int x, int y) {
  return image.pixels[static_cast<size_t>(y) * image.width + x];
}

TEST(DesktopIcons, ThePngIsTheMapsSquareEnlarged) {
  RgbImage shot, icon;
  ASSERT_TRUE(ReadPng(kIconDir + "/galaxy.png", shot));
  ASSERT_TRUE(ReadPng(kIconDir + "/zenosphere.png", icon));
  ASSERT_EQ(icon.width, 256);
  ASSERT_EQ(icon.height, 256);
  const auto [left, top, size] = kSquare;
  const int factor = 256 / size;
  int differing = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      differing += At(icon, x, y) != At(shot, left + x / factor, top + y / factor);
  EXPECT_EQ(differing, 0);
}

TEST(DesktopIcons, TheSvgPaintsTheSquaresPixelsOnce) {
  RgbImage shot;
  ASSERT_TRUE(ReadPng(kIconDir + "/galaxy.png", shot));
  std::ifstream in(kIconDir + "/zenosphere.svg");
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  const auto [left, top, size] = kSquare;
  ASSERT_NE(svg.find("viewBox=\"0 0 " + std::to_string(size) + " " + std::to_string(size) + "\""),
            std::string::npos);

  std::vector<int> paints(static_cast<size_t>(size) * size, 0);
  std::vector<uint32_t> colours(paints.size(), 0);
  const std::regex group("<g fill=\"#([0-9a-f]{6})\">(.*?)</g>");
  const std::regex rect("<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\"/>");
  for (auto g = std::sregex_iterator(svg.begin(), svg.end(), group); g != std::sregex_iterator();
       ++g) {
    const auto colour = static_cast<uint32_t>(std::stoul((*g)[1], nullptr, 16));
    const std::string rects = (*g)[2];
    for (auto r = std::sregex_iterator(rects.begin(), rects.end(), rect);
         r != std::sregex_iterator(); ++r) {
      const int x0 = std::stoi((*r)[1]), y0 = std::stoi((*r)[2]);
      const int w = std::stoi((*r)[3]), h = std::stoi((*r)[4]);
      ASSERT_LE(x0 + w, size);
      ASSERT_LE(y0 + h, size);
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
          ++paints[static_cast<size_t>(y) * size + x];
          colours[static_cast<size_t>(y) * size + x] = colour;
        }
    }
  }
  int wrong = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>(y) * size + x;
      wrong += paints[i] != 1 || colours[i] != At(shot, left + x, top + y);
    }
  EXPECT_EQ(wrong, 0);
}

TEST(DesktopIcons, TheSmallIconsAreBrightShapesInTheGamesColours) {
  constexpr uint32_t kYellow = 0xFFFF55, kLightBlue = 0x5555FF;  // sector dots, home ring
  constexpr uint32_t kGrey = 0x555555;                           // the map's grid
  for (const int size : kSmallSizes) {
    SCOPED_TRACE(size);
    RgbImage icon;
    ASSERT_TRUE(ReadPng(kIconDir + "/zenosphere-" + std::to_string(size) + ".png", icon));
    EXPECT_EQ(icon.width, size);
    EXPECT_EQ(icon.height, size);
    int bright = 0, yellow = 0, blue = 0;
    for (const uint32_t pixel : icon.pixels) {
      const uint32_t red = pixel >> 16, green = (pixel >> 8) & 0xFF, blueChannel = pixel & 0xFF;
      bright += std::max({red, green, blueChannel}) >= 0xAA;
      yellow += pixel == kYellow;
      blue += pixel == kLightBlue;
    }
    // A desktop shows these pixels as they are: a sixth of them bright (a dark
    // square has none), and both colours in shapes of several pixels.
    EXPECT_GE(bright * 6, size * size);
    EXPECT_GE(yellow, 3 * 4);
    EXPECT_GE(blue, 8);
    // The grid line through the middle stays, even where it is under a pixel wide.
    EXPECT_EQ(At(icon, size / 2, size / 4), kGrey);
    EXPECT_EQ(At(icon, size / 4, size / 2), kGrey);
  }
}

}  // namespace
}  // namespace zeno
