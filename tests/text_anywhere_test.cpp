// Text has the same pixels wherever it is drawn: glyphs are rendered once per
// face and size and kept, so a kept glyph drawn at another place, at the
// screen's edges or in another colour must match a fresh drawing exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "draw/graphics.h"
#include "platform/screen.h"

namespace zeno {
namespace {

struct Style {
  const char* name;
  TextFont font;
  int step;  // 0: the ratio below
  int ratio[4];
};

// The game's own sizes, and sizes too big to keep (drawn stroke by stroke).
const Style kStyles[] = {
    {"gauge digits", TextFont::Small, 1, {}},
    {"box labels", TextFont::Small, 0, {4, 3, 4, 5}},
    {"values", TextFont::Small, 0, {1, 1, 7, 6}},
    {"ship names", TextFont::Small, 0, {5, 4, 3, 2}},
    {"prompts", TextFont::Small, 4, {}},
    {"title", TextFont::SansSerif, 0, {11, 15, 9, 8}},
    {"turn", TextFont::SansSerif, 0, {3, 4, 7, 16}},
    {"large sans", TextFont::SansSerif, 10, {}},
    {"huge small", TextFont::Small, 0, {30, 1, 30, 1}},
    {"grid numbers", TextFont::Bitmap, 1, {}},
    {"large bitmap", TextFont::Bitmap, 9, {}},
};

const char kText[] = "Az09:!ij?%W .";

using Pixels = std::set<std::pair<int, int>>;

// The pixels of kText drawn with its left end at (x, y), relative to (x, y).
Pixels Drawn(const Style& style, int x, int y, uint8_t colour, uint8_t background) {
  OpenGraphicsScreen();
  SetFillColor(background);
  DrawBar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  SetTextStyle(style.font, style.step);
  if (style.step == 0) SetTextRatio(style.ratio[0], style.ratio[1], style.ratio[2], style.ratio[3]);
  SetTextJustify(HJustify::Left);
  SetColor(colour);
  DrawText(x, y, kText);
  Pixels pixels;
  for (int py = 0; py < kScreenHeight; ++py)
    for (int px = 0; px < kScreenWidth; ++px)
      if (GetPixel(px, py) != background) {
        EXPECT_EQ(GetPixel(px, py), colour);
        pixels.insert({px - x, py - y});
      }
  return pixels;
}

// The pixels, relative to the text's place, that are on the screen both
// with the text at (x1, y1) and at (x2, y2), and drawn in just one of them.
int Disagreeing(const Pixels& first, int x1, int y1, const Pixels& second, int x2, int y2) {
  const auto showsAt = [](int x, int y, const std::pair<int, int>& p) {
    return x + p.first >= 0 && x + p.first < kScreenWidth && y + p.second >= 0 &&
           y + p.second < kScreenHeight;
  };
  int count = 0;
  for (const Pixels* side : {&first, &second})
    for (const auto& p : *side)
      if (showsAt(x1, y1, p) && showsAt(x2, y2, p)) count += first.count(p) != second.count(p);
  return count;
}

TEST(TextAnywhereTest, SamePixelsAtEveryPlaceAndEdge) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    const Pixels middle = Drawn(style, 200, 240, 15, 7);
    ASSERT_FALSE(middle.empty());
    const std::vector<std::pair<int, int>> places = {{201, 243},  {57, 101},  {-7, 240},
                                                     {-300, 240}, {600, 240}, {200, 2},
                                                     {200, 477},  {-5, -3},   {630, 478}};
    for (const auto& [x, y] : places) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const Pixels there = Drawn(style, x, y, 15, 7);
      EXPECT_EQ(Disagreeing(middle, 200, 240, there, x, y), 0);
    }
  }
}

// A glyph is kept once whatever its colour: text in colour 0, the colour of
// a cleared screen, covers the same pixels as text in any other.
TEST(TextAnywhereTest, EveryColourCoversTheSamePixels) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    const Pixels white = Drawn(style, 150, 200, 15, 7);
    EXPECT_EQ(Drawn(style, 150, 200, 0, 5), white);
    EXPECT_EQ(Drawn(style, 150, 200, 9, 0), white);
  }
}

// Near the limits of int a text lies wholly off the screen and draws nothing,
// centred or not.
TEST(TextAnywhereTest, FarOffTheScreenDrawsNothing) {
  const std::pair<int, int> places[] = {{2147483600, 240},
                                        {-2147483600, 240},
                                        {300, 2147483600},
                                        {300, -2147483600},
                                        {2147483647, -2147483647}};
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    for (HJustify justify : {HJustify::Left, HJustify::Centre}) {
      OpenGraphicsScreen();
      SetTextStyle(style.font, style.step);
      if (style.step == 0)
        SetTextRatio(style.ratio[0], style.ratio[1], style.ratio[2], style.ratio[3]);
      SetTextJustify(justify);
      SetColor(15);
      for (const auto& [x, y] : places) DrawText(x, y, kText);
      EXPECT_TRUE(std::all_of(TheScreen().pixels.begin(), TheScreen().pixels.end(),
                              [](uint8_t p) { return p == 0; }));
    }
  }
}

}  // namespace
}  // namespace zeno
