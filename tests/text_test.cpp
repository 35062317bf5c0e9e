/*
 * Draws text, then reads the pixels or character cells back and compares them with expected
 * heights, widths, positions and colours. The graphics tests share a fixture that opens a graphics
 * screen with left-aligned text in colour 15. The extent and bitmap helpers take a nonzero pixel
 * for ink, so the screen has to be cleared before a new measurement. Small sizes get closer
 * checks, for distinct characters and separate dots. The text screen tests cover wrapping,
 * attributes and the rendered shades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "draw/fonts.h"
#include "draw/graphics.h"
#include "draw/render.h"
#include "draw/text_screen.h"
#include "platform/screen.h"

namespace zeno {
namespace {

// The start values are inside out, so the first ink pixel sets all four; a blank screen leaves
// bottom and right at -1.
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

// "H" spans the capitals' top to the base line, and the capitals are centred
// on the text's y; an odd pixel goes below.
TEST_F(GraphicsTextTest, StrokedCapitalsHaveTheirStatedHeightsCentredOnY) {
  struct Case {
    const char* name;
    TextFont font;
    int step;  // 0: the ratio below
    int hn, hd;
    // The last ink row less the first, so 21 spans 22 rows: with y 200 and the top 10 above it,
    // rows 190 to 211.
    int capHeight;
    int capTopAboveY;
  };
  const Case cases[] = {
      {"sans natural", TextFont::SansSerif, 4, 0, 0, 21, 10},
      {"sans step 7 (x2)", TextFont::SansSerif, 7, 0, 0, 42, 21},
      {"sans step 1 (x3/5)", TextFont::SansSerif, 1, 0, 0, 13, 6},  // 12.6 rounded
      {"sans height 2/1", TextFont::SansSerif, 0, 2, 1, 42, 21},
      {"sans step 0, no ratio yet", TextFont::SansSerif, 0, 0, 0, 21, 10},
      {"small natural", TextFont::Small, 4, 0, 0, 6, 3},
      {"small message line 4/3", TextFont::Small, 0, 4, 3, 8, 4},
      {"small 7/6", TextFont::Small, 0, 7, 6, 7, 3},
      {"small step 1, the pixel face", TextFont::Small, 1, 0, 0, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    SetTextStyle(c.font, c.step);
    // SetTextStyle has to drop an earlier ratio: the case without a ratio follows one of 2/1 and
    // still expects 21, not 42.
    if (c.hd) SetTextRatio(1, 1, c.hn, c.hd);
    DrawText(100, 200, "H");
    const Rows ink = InkExtent();
    EXPECT_EQ(ink.bottom - ink.top, c.capHeight);
    EXPECT_EQ(200 - ink.top, c.capTopAboveY);
  }
}

TEST_F(GraphicsTextTest, DescendersHangBelowTheBaseLine) {
  struct Case {
    TextFont font;
    int base, descender;  // below y
  };
  for (Case c : {Case{TextFont::SansSerif, 11, 18}, Case{TextFont::Small, 3, 5}}) {
    ClearScreen();
    SetTextStyle(c.font, 4);
    // The H marks the base line: in SansSerif it ends at row 211 and the p at 218, seven rows
    // lower.
    DrawText(100, 200, "H");
    EXPECT_EQ(InkExtent().bottom, 200 + c.base);
    ClearScreen();
    DrawText(100, 200, "p");
    EXPECT_EQ(InkExtent().bottom, 200 + c.descender);
  }
}

TEST_F(GraphicsTextTest, RatioLastsUntilAStepIsSet) {
  SetTextStyle(TextFont::SansSerif, 4);
  const int natural = TextWidth("WIDTH");
  SetTextRatio(2, 1, 1, 1);
  EXPECT_NEAR(TextWidth("WIDTH"), 2 * natural, 1);
  // Setting the same step again is enough to end the ratio.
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
    // The halving is in whole numbers: a width of 75 would start the text at 300 - 37 = 263.
    // Centring must round the same way for the two screens to match.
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
  // Bit 0x80 of a glyph row is its leftmost column, so c counts from the left.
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
    // The cell starts 4 * step above y, and one glyph row becomes step pixel rows: at step 3 the
    // cell starts at 88 and glyph row 0 covers 88 to 90. The + 1 and - 1 below give the last pixel
    // of a row or column.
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
  // The zero byte is appended as a char because a literal turned into a string would end there.
  // The escape byte becomes one mark while the "[2J" after it stays, and the six bytes from the
  // carriage return to 0xDB become six marks.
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
  // If the second drawing were XORed, 7 ^ 7 = 0 would wipe out the first and leave no pixels of
  // colour 7 to count.
  DrawText(50, 50, "MM");
  SetWriteMode(WriteMode::Copy);
  const auto& p = TheScreen().pixels;
  EXPECT_GT(std::count(p.begin(), p.end(), 7), 10);
  EXPECT_EQ(std::count(p.begin(), p.end(), 7) + std::count(p.begin(), p.end(), 0),
            static_cast<long>(p.size()));
}

// The ink of one character drawn at (100, 100), as rows of a window around it.
using Bitmap = std::vector<std::string>;
// Uses the font, size and colour in force. The window is 31 by 31 pixels, and ink outside it goes
// unseen.
Bitmap InkOf(char ch) {
  ClearScreen();
  DrawText(100, 100, std::string(1, ch));
  Bitmap rows;
  for (int y = 85; y <= 115; ++y) {
    std::string row;
    for (int x = 95; x <= 125; ++x) row += GetPixel(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Sizes of each group of touching ink pixels (diagonal neighbours touch),
// top to bottom.
std::vector<int> InkGroups(Bitmap ink) {
  std::vector<int> sizes;
  // Scanning row by row puts the groups in the order of their topmost pixels. The parameter is a
  // copy, so counted pixels can be erased from it.
  for (size_t y = 0; y < ink.size(); ++y)
    for (size_t x = 0; x < ink[y].size(); ++x) {
      if (ink[y][x] != '#') continue;
      int size = 0;
      std::vector<std::pair<size_t, size_t>> open = {{y, x}};
      // Erased when put on the stack, not when taken off, so that a pixel with several inked
      // neighbours is counted once.
      ink[y][x] = '.';
      while (!open.empty()) {
        auto [cy, cx] = open.back();
        open.pop_back();
        ++size;
        // The indices are unsigned, so 0 must not be reduced by 1: it would wrap to a huge value.
        // The range takes in the pixel itself, which is already erased.
        for (size_t ny = cy ? cy - 1 : 0; ny <= std::min(cy + 1, ink.size() - 1); ++ny)
          for (size_t nx = cx ? cx - 1 : 0; nx <= std::min(cx + 1, ink[ny].size() - 1); ++nx)
            if (ink[ny][nx] == '#') {
              ink[ny][nx] = '.';
              open.push_back({ny, nx});
            }
      }
      sizes.push_back(size);
    }
  return sizes;
}

// Leaves out blank rows to keep failure messages short, so the height of the ink within the window
// does not show.
std::string BitmapText(const Bitmap& ink) {
  std::string out;
  for (const std::string& row : ink)
    if (row.find('#') != std::string::npos) out += row + "\n";
  return out;
}

struct SmallSize {
  const char* name;
  int step;    // 0: the height ratio below, width 1/1
  int hn, hd;  // height ratio
};
// The ratio has to come after the style, which would otherwise reset it.
void SetSmallSize(const SmallSize& size) {
  SetTextStyle(TextFont::Small, size.step);
  if (size.step == 0) SetTextRatio(1, 1, size.hn, size.hd);
}
// From natural capitals 6 high, 4/3 gives 8 for the message line and 7/6 gives 7 for the panel
// items.
const SmallSize kGaugeDigits = {"gauge digits, step 1", 1, 0, 0};
const SmallSize kMessageLine = {"message line, height 4/3", 0, 4, 3};
const SmallSize kPanelItems = {"panel items and values, height 7/6", 0, 7, 6};
const SmallSize kSetUpPrompts = {"set-up prompts, natural size", 4, 0, 0};

// Every character of a group has a bitmap of its own at each size it is used at.
TEST_F(GraphicsTextTest, SmallCharactersStayDistinct) {
  struct Case {
    SmallSize size;
    std::string characters;
  };
  const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string digits = "0123456789";
  const std::string marks = ".,:;!?-/()[]<>";
  const Case cases[] = {
      {kGaugeDigits, digits}, {kMessageLine, capitals},  {kMessageLine, digits},
      {kMessageLine, marks},  {kPanelItems, capitals},   {kPanelItems, digits},
      {kPanelItems, marks},   {kSetUpPrompts, capitals}, {kSetUpPrompts, marks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.name);
    SetSmallSize(c.size);
    std::vector<Bitmap> inks;
    for (char ch : c.characters) inks.push_back(InkOf(ch));
    // Pairs are compared within one table entry only, so a capital O and a zero may look alike.
    // The bitmaps keep the ink's place in the window, so the same shape at another height counts
    // as different.
    for (size_t i = 0; i < inks.size(); ++i)
      for (size_t j = i + 1; j < inks.size(); ++j)
        EXPECT_NE(inks[i], inks[j]) << c.characters[i] << " and " << c.characters[j] << " alike:\n"
                                    << BitmapText(inks[i]);
  }
}

// The gauge's digits fill five rows, one clear row or more from the next
// digit eight rows up.
TEST_F(GraphicsTextTest, GaugeDigitsAreFiveRowsTall) {
  SetSmallSize(kGaugeDigits);
  SetTextJustify(HJustify::Centre);
  for (char ch : std::string("0123456789")) {
    SCOPED_TRACE(ch);
    ClearScreen();
    DrawText(100, 200, std::string(1, ch));
    const Rows ink = InkExtent();
    // The next digit up would be centred on 192 and fill 190 to 194, which leaves rows 195 to 197
    // clear.
    EXPECT_EQ(ink.top, 198);
    EXPECT_EQ(ink.bottom, 202);
    EXPECT_GE(ink.left, 99);
    EXPECT_LE(ink.right, 101);
  }
}

// Dots stay dots where strokes are only a few pixels tall: one pixel each,
// apart from the stroke above and from each other.
TEST_F(GraphicsTextTest, DotsStaySeparateDots) {
  struct Case {
    SmallSize size;
    char ch;
    std::vector<int> groups;  // pixels in each group of touching ink, top first
  };
  const Case cases[] = {
      {kPanelItems, ':', {1, 1}},   {kMessageLine, ':', {1, 1}},  {kSetUpPrompts, ':', {1, 1}},
      {kPanelItems, '.', {1}},      {kMessageLine, '.', {1}},     {kPanelItems, '?', {0, 1}},
      {kMessageLine, '?', {0, 1}},  {kSetUpPrompts, '?', {0, 1}}, {kPanelItems, '!', {0, 1}},
      {kMessageLine, '!', {0, 1}},  {kPanelItems, ';', {1, 0}},   {kSetUpPrompts, 'i', {1, 0}},
      {kSetUpPrompts, 'j', {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.name << ": " << c.ch);
    SetSmallSize(c.size);
    const Bitmap ink = InkOf(c.ch);
    const std::vector<int> groups = InkGroups(ink);
    // A wrong number of groups ends the test here, since the loop below indexes both lists
    // together.
    ASSERT_EQ(groups.size(), c.groups.size()) << BitmapText(ink);
    for (size_t i = 0; i < groups.size(); ++i) {
      // A 0 in the table leaves the group's size open, though the group must exist: "?" is a
      // stroke of some size, then a dot of one pixel.
      if (c.groups[i] != 0) {
        EXPECT_EQ(groups[i], c.groups[i]) << "group " << i;
      }
    }
  }
}

TEST(TextScreenTest, WritesAtTheCursorAndWrapsAtColumnEighty) {
  OpenTextScreen();
  Screen& screen = TheScreen();
  EXPECT_EQ(screen.mode, Screen::Mode::Text);
  EXPECT_EQ(screen.Cell(40, 25).ch, ' ');
  EXPECT_EQ(screen.Cell(40, 25).attr & 0x70, 0);  // black background

  TextSetAttribute(12, 1);
  // Column first, then row, both counted from 1: A and B fill columns 79 and 80, and C goes on to
  // column 1 of row 4.
  TextGoTo(79, 3);
  TextWrite("ABC");
  EXPECT_EQ(screen.Cell(79, 3).ch, 'A');
  EXPECT_EQ(screen.Cell(80, 3).ch, 'B');
  EXPECT_EQ(screen.Cell(1, 4).ch, 'C');
  // The background sits in the high half of the attribute: 1 * 16 + 12 = 0x1C.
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
    // The count before the first cell is 0, so even the lightest shade must show some foreground,
    // and each later one must show more.
    EXPECT_GT(foreground, previous);  // light, medium, dark shade
    previous = foreground;
  }
  // The picture's last pixel lies in a cell that nothing was written to, which must stay black
  // although the attribute set above has a magenta background.
  EXPECT_EQ(image.pixels[399 * 640 + 639], 0x000000u);
}

}  // namespace
}  // namespace zeno
