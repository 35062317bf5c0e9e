// Lines along a row or a column, and discs, have fast paths of their own:
// they must cover exactly the pixels of the general rule, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "draw/graphics.h"
#include "platform/screen.h"

namespace zeno {
namespace {

struct StraightLine {
  int x1, y1, x2, y2;
  bool thick;
};

// Both directions, both widths, single points, and lines partly or wholly
// off the screen or near the limits of int.
const StraightLine kLines[] = {
    {10, 20, 90, 20, false},
    {90, 20, 10, 20, true},
    {300, 5, 300, 400, false},
    {300, 400, 300, 5, true},
    {50, 50, 50, 50, true},
    {-40, 0, 700, 0, true},
    {639, -30, 639, 600, true},
    {0, 479, 0, 479, true},
    {-5, 100, -2, 100, false},
    {-1, 100, -1, 200, true},
    {640, 10, 640, 50, true},
    {20, 480, 60, 480, true},
    {5, -2147483647, 5, 2147483647, true},
    {-2147483647, 9, 2147483647, 9, false},
};

// The rule: every pixel from one end to the other along the line, and with
// thick lines its neighbours on both sides across it.
bool OnLine(const StraightLine& l, int x, int y) {
  const long long half = l.thick ? 1 : 0;
  const bool across = l.y1 == l.y2;  // a row: the thickness runs down the column
  const long long a = across ? x : y, b = across ? y : x;
  const long long from = across ? std::min(l.x1, l.x2) : std::min(l.y1, l.y2);
  const long long to = across ? std::max(l.x1, l.x2) : std::max(l.y1, l.y2);
  const long long centre = across ? l.y1 : l.x1;
  return a >= from && a <= to && b >= centre - half && b <= centre + half;
}

void Pattern() {
  for (size_t i = 0; i < TheScreen().pixels.size(); ++i)
    TheScreen().pixels[i] = static_cast<uint8_t>((i * 7 + i / 640) & 15);
}

TEST(StraightLinesTest, CoverTheirPixelsOnceInEitherMode) {
  OpenGraphicsScreen();
  for (const StraightLine& l : kLines) {
    SCOPED_TRACE(std::to_string(l.x1) + "," + std::to_string(l.y1) + " to " + std::to_string(l.x2) +
                 "," + std::to_string(l.y2));
    SetThickLines(l.thick);
    SetColor(6);
    SetWriteMode(WriteMode::Copy);
    ClearScreen();
    DrawLine(l.x1, l.y1, l.x2, l.y2);
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) wrong += (GetPixel(x, y) == 6) != OnLine(l, x, y);
    EXPECT_EQ(wrong, 0);

    SetWriteMode(WriteMode::Xor);
    Pattern();
    const auto before = TheScreen().pixels;
    DrawLine(l.x1, l.y1, l.x2, l.y2);
    int untouched = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint8_t expected = before[y * kScreenWidth + x] ^ (OnLine(l, x, y) ? 6 : 0);
        untouched += GetPixel(x, y) != expected;
      }
    EXPECT_EQ(untouched, 0);
    DrawLine(l.x1, l.y1, l.x2, l.y2);
    EXPECT_TRUE(TheScreen().pixels == before);
  }
  SetWriteMode(WriteMode::Copy);
  SetThickLines(false);
}

// Copy mode fills a disc's rows and draws the outline over them; exclusive-or
// mode touches each pixel once. On a cleared screen both give one picture.
TEST(StraightLinesTest, DiscsAndCirclesAgreeInBothModes) {
  struct Circle {
    int x, y, radius;
  };
  const Circle circles[] = {{100, 100, 0},  {100, 100, 1},  {200, 150, 6},  {3, 3, 8},
                            {636, 240, 12}, {320, 478, 40}, {320, 240, 400}};
  OpenGraphicsScreen();
  SetColor(5);
  SetFillColor(9);
  for (const Circle& c : circles) {
    SCOPED_TRACE(c.radius);
    for (bool filled : {false, true}) {
      const auto draw = [&] {
        if (filled)
          DrawFilledDisc(c.x, c.y, c.radius);
        else
          DrawCircle(c.x, c.y, c.radius);
      };
      SetWriteMode(WriteMode::Copy);
      ClearScreen();
      draw();
      const auto copied = TheScreen().pixels;
      SetWriteMode(WriteMode::Xor);
      ClearScreen();
      draw();
      EXPECT_TRUE(TheScreen().pixels == copied) << (filled ? "disc" : "circle");
    }
  }
  SetWriteMode(WriteMode::Copy);
}

}  // namespace
}  // namespace zeno
