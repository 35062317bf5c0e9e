#include <gtest/gtest.h>

#include <algorithm>

#include "platform/screen.h"
#include "ui/fonts.h"
#include "ui/graphics.h"
#include "ui/render.h"
#include "ui/text_screen.h"

namespace zeno {
namespace {

struct Rows {
  int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
};

Rows InkExtent() {
  Rows r;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (GetPixel(x, y) != 0) {
        r.top = std::min(r.top, y);
        r.bottom = std::max(r.bottom, y);
        r.left = std::min(r.left, x);
        r.right = std::max(r.right, x);
      }
  return r;
}

class GraphicsTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGraphicsScreen();
    SetGamePalette();
    SetColor(15);
    SetTextJustify(HJustify::Left);
  }
};

TEST(FontsTest, AreBuiltIn) {
  EXPECT_TRUE(FontsReady());
  for (TextFont font : {TextFont::SansSerif, TextFont::Small, TextFont::Bitmap})
    EXPECT_TRUE(FontReady(font));
}

// "H" spans the capitals' top to the base line; the text is centred on the
// box from the capitals' top to the descenders' bottom.
TEST_F(GraphicsTextTest, StrokedCapitalsHaveTheirStatedHeights) {
  struct Case {
    const char* name;
    TextFont font;
    int step;  // 0: the ratio below
    int hn, hd;
    int capHeight;
    int capTopAboveY;
  };
  const Case cases[] = {
      {"sans natural", TextFont::SansSerif, 4, 0, 0, 21, 14},
      {"sans step 7 (x2)", TextFont::SansSerif, 7, 0, 0, 42, 28},
      {"sans step 1 (x3/5)", TextFont::SansSerif, 1, 0, 0, 13, 8},  // 12.6 rounded; 8.4 towards y
      {"sans height 2/1", TextFont::SansSerif, 0, 2, 1, 42, 28},
      {"sans step 0, no ratio yet", TextFont::SansSerif, 0, 0, 0, 21, 14},
      {"small natural", TextFont::Small, 4, 0, 0, 6, 4},
      {"small message line 4/3", TextFont::Small, 0, 4, 3, 8, 5},
      {"small 7/6", TextFont::Small, 0, 7, 6, 7, 4},  // 4.67 above y, rounded towards it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    SetTextStyle(c.font, c.step);
    if (c.hd) SetTextRatio(1, 1, c.hn, c.hd);
    DrawText(100, 200, "H");
    const Rows ink = InkExtent();
    EXPECT_EQ(ink.bottom - ink.top, c.capHeight);
    EXPECT_EQ(200 - ink.top, c.capTopAboveY);
  }
}

TEST_F(GraphicsTextTest, SansSerifBaseLineLiesSevenBelowAndDescendersFourteen) {
  SetTextStyle(TextFont::SansSerif, 4);
  DrawText(100, 200, "H");
  EXPECT_EQ(InkExtent().bottom, 207);
  ClearScreen();
  DrawText(100, 200, "p");
  EXPECT_EQ(InkExtent().bottom, 214);
}

TEST_F(GraphicsTextTest, RatioLastsUntilAStepIsSet) {
  SetTextStyle(TextFont::SansSerif, 4);
  const int natural = TextWidth("WIDTH");
  SetTextRatio(2, 1, 1, 1);
  EXPECT_NEAR(TextWidth("WIDTH"), 2 * natural, 1);
  SetTextStyle(TextFont::SansSerif, 4);
  EXPECT_EQ(TextWidth("WIDTH"), natural);
  EXPECT_EQ(TextWidth("H"), 19);  // the 22 units of a Hershey H, drawn 17/20 as wide
}

TEST_F(GraphicsTextTest, CentredTextSitsHalfItsWidthLeftOfTheLeftAlignedOne) {
  for (TextFont font : {TextFont::SansSerif, TextFont::Small, TextFont::Bitmap}) {
    SetTextStyle(font, 4);
    const int width = TextWidth("CENTRE 12");
    ClearScreen();
    SetTextJustify(HJustify::Left);
    DrawText(300 - width / 2, 100, "CENTRE 12");
    const auto left = TheScreen().pixels;
    ClearScreen();
    SetTextJustify(HJustify::Centre);
    DrawText(300, 100, "CENTRE 12");
    EXPECT_TRUE(TheScreen().pixels == left);
    EXPECT_GT(width, 0);
  }
}

TEST_F(GraphicsTextTest, BitmapCellsAreEightTimesTheStepAndCentred) {
  // The ink of "#" as its glyph's rows and columns place it in the cell.
  const BitmapGlyph& glyph = kBitmapGlyphs['#'];
  Rows cell;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (glyph[r] & (0x80 >> c)) {
        cell.top = std::min(cell.top, r);
        cell.bottom = std::max(cell.bottom, r);
        cell.left = std::min(cell.left, c);
        cell.right = std::max(cell.right, c);
      }
  for (int step : {1, 2, 3}) {
    SCOPED_TRACE(step);
    ClearScreen();
    SetTextStyle(TextFont::Bitmap, step);
    DrawText(40, 100, "#");
    const Rows ink = InkExtent();
    EXPECT_EQ(ink.top, 100 - 4 * step + cell.top * step);
    EXPECT_EQ(ink.bottom, 100 - 4 * step + (cell.bottom + 1) * step - 1);
    EXPECT_EQ(ink.left, 40 + cell.left * step);
    EXPECT_EQ(ink.right, 40 + (cell.right + 1) * step - 1);
    EXPECT_EQ(TextWidth("12345"), 5 * 8 * step);
  }
}

// Whatever a text holds, the screen shows only printable characters: every
// other byte, control codes and code page 437's pictures alike, is a "?".
TEST_F(GraphicsTextTest, BytesThatAreNotPrintableShowAsQuestionMarks) {
  const std::string raw = std::string("A\x1b[2J\r\n\f") + '\0' + "\x7f\xdb~ ";
  const std::string shown = "A?[2J??????~ ";
  ASSERT_EQ(raw.size(), shown.size());
  for (TextFont font : {TextFont::Bitmap, TextFont::Small, TextFont::SansSerif}) {
    SCOPED_TRACE(static_cast<int>(font));
    SetTextStyle(font, 2);
    ClearScreen();
    DrawText(20, 100, shown);
    const auto expected = TheScreen().pixels;
    ClearScreen();
    DrawText(20, 100, raw);
    EXPECT_TRUE(TheScreen().pixels == expected);
    EXPECT_EQ(TextWidth(raw), TextWidth(shown));
  }
}

TEST_F(GraphicsTextTest, TextUsesTheDrawingColourInCopyMode) {
  SetColor(7);
  SetWriteMode(WriteMode::Xor);
  SetTextStyle(TextFont::Small, 4);
  DrawText(50, 50, "MM");
  DrawText(50, 50, "MM");
  SetWriteMode(WriteMode::Copy);
  const auto& p = TheScreen().pixels;
  EXPECT_GT(std::count(p.begin(), p.end(), 7), 10);
  EXPECT_EQ(std::count(p.begin(), p.end(), 7) + std::count(p.begin(), p.end(), 0),
            static_cast<long>(p.size()));
}

TEST(TextScreenTest, WritesAtTheCursorAndWrapsAtColumnEighty) {
  OpenTextScreen();
  Screen& screen = TheScreen();
  EXPECT_EQ(screen.mode, Screen::Mode::Text);
  EXPECT_EQ(screen.Cell(40, 25).ch, ' ');
  EXPECT_EQ(screen.Cell(40, 25).attr & 0x70, 0);  // black background

  TextSetAttribute(12, 1);
  TextGoTo(79, 3);
  TextWrite("ABC");
  EXPECT_EQ(screen.Cell(79, 3).ch, 'A');
  EXPECT_EQ(screen.Cell(80, 3).ch, 'B');
  EXPECT_EQ(screen.Cell(1, 4).ch, 'C');
  EXPECT_EQ(screen.Cell(1, 4).attr, 0x1C);
}

TEST(TextScreenTest, RendersShadesInStandardTextColours) {
  OpenTextScreen();
  TextSetAttribute(9, 5);  // light blue on magenta, as the intro's background
  TextGoTo(1, 1);
  TextPutChar(176);
  TextPutChar(177);
  TextPutChar(178);
  RgbImage image;
  RenderScreen(TheScreen(), image);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);

  int previous = 0;
  for (int cell = 0; cell < 3; ++cell) {
    int foreground = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const uint32_t rgb = image.pixels[y * 640 + cell * 8 + x];
        ASSERT_TRUE(rgb == 0x5555FFu || rgb == 0xAA00AAu);
        foreground += rgb == 0x5555FFu;
      }
    EXPECT_GT(foreground, previous);  // light, medium, dark shade
    previous = foreground;
  }
  EXPECT_EQ(image.pixels[399 * 640 + 639], 0x000000u);
}

}  // namespace
}  // namespace zeno
