/*
 * Draws lines, boxes, discs and images on the one shared screen and reads the pixels back to check
 * them exactly. Shapes are measured by colour: helpers reduce the whole screen to a bounding box,
 * a count or a mask of one colour, so stray pixels show up too. Colours, line thickness and write
 * mode persist between calls, so the fixture resets them before each test, and a test clears the
 * screen before it measures another shape in the same colour. The last test follows pixels through
 * the palette into the rendered RGB image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "draw/graphics.h"
#include "draw/render.h"
#include "platform/screen.h"

namespace zeno {
namespace {

// Corners are inclusive. The defaults form an inverted box, so the first pixel found sets all four
// sides, and a colour that is absent leaves left greater than right.
struct Box {
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};

// Bounding box of the pixels that hold `colour`.
Box ExtentOf(uint8_t colour) {
  Box box;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (GetPixel(x, y) == colour) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

int CountOf(uint8_t colour) {
  const auto& p = TheScreen().pixels;
  return static_cast<int>(std::count(p.begin(), p.end(), colour));
}

class RasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGraphicsScreen();
    SetGamePalette();
    SetColor(15);
    SetFillColor(15);
    SetThickLines(false);
    SetWriteMode(WriteMode::Copy);
  }
};

// Thickness is kept beside the drawing call because the test sets it once and then repeats the
// call, which must cover the same pixels each time.
struct Shape {
  const char* name;
  bool thick;
  std::function<void()> draw;
};

// Many entries are places where strokes could overlap themselves. The thick flat rectangle has
// edges on rows 10 and 11: three pixels thick, they cover rows 9 to 11 and 10 to 12, sharing two
// rows.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"thin line", false, [] { DrawLine(10, 20, 300, 111); }},
      {"thin steep line", false, [] { DrawLine(50, 400, 61, 5); }},
      {"thick shallow line", true, [] { DrawLine(10, 20, 300, 111); }},
      {"thick steep line", true, [] { DrawLine(50, 400, 61, 5); }},
      {"thick diagonal", true, [] { DrawLine(100, 100, 200, 200); }},
      {"thick point", true, [] { DrawLine(5, 5, 5, 5); }},
      {"line off the edge", true, [] { DrawLine(-50, -20, 700, 500); }},
      {"thin rectangle", false, [] { DrawRectangle(20, 30, 90, 80); }},
      {"thick rectangle", true, [] { DrawRectangle(428, 18, 490, 123); }},
      {"thick flat rectangle", true, [] { DrawRectangle(10, 10, 40, 11); }},
      {"thin one-row rectangle", false, [] { DrawRectangle(10, 10, 40, 10); }},
      {"circle", false, [] { DrawCircle(200, 200, 10); }},
      {"small circle", false, [] { DrawCircle(200, 200, 2); }},
      {"clipped circle", false, [] { DrawCircle(3, 3, 8); }},
      {"filled disc", false, [] { DrawFilledDisc(300, 300, 6); }},
  };
  return shapes;
}

// In exclusive-or mode every pixel of a shape is touched once: on a black
// screen XOR draws exactly what copy mode draws (a pixel hit twice would be
// a hole), and drawing it again over any picture restores that picture.
TEST_F(RasterTest, XorTouchesEachPixelOnceAndTwiceRestores) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    SetThickLines(shape.thick);
    SetColor(5);
    SetFillColor(9);

    ClearScreen();
    shape.draw();
    const auto copied = TheScreen().pixels;
    ClearScreen();
    SetWriteMode(WriteMode::Xor);
    shape.draw();
    EXPECT_TRUE(TheScreen().pixels == copied);

    // A background using all sixteen colours. The step of 7 alone would repeat the same row, since
    // 640 * 7 is a multiple of 16; adding the row number shifts each row by one.
    for (size_t i = 0; i < TheScreen().pixels.size(); ++i)
      TheScreen().pixels[i] = static_cast<uint8_t>((i * 7 + i / 640) & 15);
    const auto before = TheScreen().pixels;
    shape.draw();
    // Without this check, a shape that draws nothing would pass the restoring test.
    EXPECT_FALSE(TheScreen().pixels == before);
    shape.draw();
    EXPECT_TRUE(TheScreen().pixels == before);
    // The next shape's reference picture must be drawn in copy mode.
    SetWriteMode(WriteMode::Copy);
  }
}

// The lines are removed in another order than they were drawn. That works because exclusive-or
// does not depend on order: at a crossing each line's 12 cancels its own.
TEST_F(RasterTest, CrossingThickLinesXorBackToTheSameScreen) {
  SetThickLines(true);
  SetWriteMode(WriteMode::Xor);
  SetColor(12);
  const auto before = TheScreen().pixels;
  DrawLine(10, 10, 200, 150);
  DrawLine(10, 150, 200, 10);
  DrawLine(100, 0, 100, 200);
  DrawLine(10, 150, 200, 10);
  DrawLine(100, 0, 100, 200);
  DrawLine(10, 10, 200, 150);
  EXPECT_TRUE(TheScreen().pixels == before);
}

TEST_F(RasterTest, LinesIncludeBothEndsInEitherDirection) {
  DrawLine(10, 10, 20, 10);
  EXPECT_EQ(ExtentOf(15), (Box{10, 10, 20, 10}));
  EXPECT_EQ(CountOf(15), 11);

  ClearScreen();
  // 57 columns across and 33 rows up, so rows are rounded along the way; the rounding must not
  // depend on the starting end.
  DrawLine(3, 40, 60, 7);
  const auto forward = TheScreen().pixels;
  ClearScreen();
  DrawLine(60, 7, 3, 40);
  EXPECT_TRUE(TheScreen().pixels == forward);
  EXPECT_EQ(GetPixel(3, 40), 15);
  EXPECT_EQ(GetPixel(60, 7), 15);
  EXPECT_EQ(CountOf(15), 58);  // one pixel per column
}

TEST_F(RasterTest, ThickLinesAreCentredOnThePath) {
  SetThickLines(true);
  DrawLine(10, 50, 30, 50);
  // The extra pixels lie across the path only: rows 49 to 51, while the ends stay at columns 10
  // and 30.
  EXPECT_EQ(ExtentOf(15), (Box{10, 49, 30, 51}));
  EXPECT_EQ(CountOf(15), 21 * 3);

  ClearScreen();
  DrawLine(70, 5, 70, 25);
  EXPECT_EQ(ExtentOf(15), (Box{69, 5, 71, 25}));
  EXPECT_EQ(CountOf(15), 21 * 3);
}

TEST_F(RasterTest, BarsAndRectanglesCoverTheirCorners) {
  SetFillColor(4);
  DrawBar(15, 20, 5, 6);  // corners in either order
  EXPECT_EQ(ExtentOf(4), (Box{5, 6, 15, 20}));
  EXPECT_EQ(CountOf(4), 11 * 15);

  ClearScreen();
  DrawRectangle(5, 6, 15, 20);
  EXPECT_EQ(ExtentOf(15), (Box{5, 6, 15, 20}));
  // Two full rows of 11, and two sides of 13 between them, as the corners belong to the rows: 48.
  EXPECT_EQ(CountOf(15), 2 * 11 + 2 * 13);

  ClearScreen();
  SetThickLines(true);
  DrawRectangle(5, 6, 15, 20);
  EXPECT_EQ(ExtentOf(15), (Box{4, 5, 16, 21}));
  // The inside left untouched is columns 7 to 13 and rows 8 to 18, so (7, 8) below is its first
  // pixel.
  EXPECT_EQ(CountOf(15), 13 * 17 - 7 * 11);  // outer box less the untouched inside
  EXPECT_EQ(GetPixel(4, 5), 15);
  EXPECT_EQ(GetPixel(7, 8), 0);
}

TEST_F(RasterTest, DrawingIsClippedToTheScreen) {
  DrawBar(-100, -100, 5, 5);
  DrawBar(630, 470, 10000, 10000);
  DrawLine(-1000, 240, 2000, 240);
  DrawCircle(639, 479, 30);
  DrawFilledDisc(-5, 240, 20);
  SetThickLines(true);
  DrawRectangle(-10, -10, 700, 500);
  EXPECT_EQ(GetPixel(0, 0), 15);
  EXPECT_EQ(GetPixel(639, 479), 15);
  // Reading outside the screen gives 0.
  EXPECT_EQ(GetPixel(-1, 0), 0);
  for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(GetPixel(x, 240), 15);
}

// Keeps positions, so two drawings can be compared in one colour while their other pixels differ.
std::vector<bool> MaskOf(uint8_t colour) {
  std::vector<bool> mask;
  for (uint8_t pixel : TheScreen().pixels) mask.push_back(pixel == colour);
  return mask;
}

TEST_F(RasterTest, CircleAndDiscReachExactlyTheirRadius) {
  SetColor(11);
  SetFillColor(4);
  for (int radius : {0, 1, 2, 5, 10, 37}) {
    SCOPED_TRACE(radius);
    ClearScreen();
    DrawCircle(200, 150, radius);
    EXPECT_EQ(ExtentOf(11), (Box{200 - radius, 150 - radius, 200 + radius, 150 + radius}));
    // At radius 0 the centre is itself the circle.
    if (radius > 0) {
      EXPECT_EQ(GetPixel(200, 150), 0);
    }
    const auto ring = MaskOf(11);

    ClearScreen();
    DrawFilledDisc(200, 150, radius);
    EXPECT_EQ(MaskOf(11), ring);  // the disc's outline is the circle
    if (radius > 1) {
      // The fill stops one pixel inside the ring: at radius 5 the ring spans columns 195 to 205
      // and the fill 196 to 204.
      EXPECT_EQ(ExtentOf(4), (Box{201 - radius, 151 - radius, 199 + radius, 149 + radius}));
    }
  }
}

TEST_F(RasterTest, FilledDiscIsSolidInsideItsOutline) {
  SetColor(9);
  SetFillColor(14);
  DrawFilledDisc(100, 100, 6);
  EXPECT_EQ(GetPixel(100, 100), 14);
  EXPECT_EQ(GetPixel(94, 100), 9);
  EXPECT_EQ(CountOf(9) + CountOf(14) + CountOf(0), kScreenWidth * kScreenHeight);
  // Each of these rows crosses the outline, which is what ends the two inward scans.
  for (int y = 94; y <= 106; ++y) {
    int left = 94, right = 106;
    while (GetPixel(left, y) != 9) ++left;
    while (GetPixel(right, y) != 9) --right;
    for (int x = left; x <= right; ++x) EXPECT_NE(GetPixel(x, y), 0) << x << "," << y;
  }
}

TEST_F(RasterTest, PutImagePlacesTopLeftAndClips) {
  const uint8_t pixels[] = {1, 2, 3, 4, 5, 6};
  PutImage(10, 20, Image{3, 2, pixels});
  EXPECT_EQ(GetPixel(10, 20), 1);
  EXPECT_EQ(GetPixel(12, 20), 3);
  EXPECT_EQ(GetPixel(12, 21), 6);
  // The first image row falls above the screen and the third column past 639, leaving only 4 and
  // 5.
  PutImage(638, -1, Image{3, 2, pixels});
  EXPECT_EQ(GetPixel(638, 0), 4);
  EXPECT_EQ(GetPixel(639, 0), 5);
}

TEST_F(RasterTest, DrawingMarksTheScreenChanged) {
  TheScreen().MarkPresented();
  DrawLine(0, 0, 1, 1);
  EXPECT_TRUE(TheScreen().drawn);
}

TEST_F(RasterTest, GamePaletteExchangesBlackAndLightGrey) {
  const auto& palette = TheScreen().palette;
  EXPECT_EQ(palette[0], 0xAAAAAAu);
  EXPECT_EQ(palette[7], 0x000000u);
  EXPECT_EQ(palette[1], 0x0000AAu);
  EXPECT_EQ(palette[14], 0xFFFF55u);

  // Pixels hold colour numbers; the palette applies when rendering. So 7 comes out black and the
  // untouched third pixel, 0, light grey.
  PutPixel(0, 0, 7);
  PutPixel(1, 0, 12);
  RgbImage image;
  RenderScreen(TheScreen(), image);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  EXPECT_EQ(image.pixels[0], 0x000000u);
  EXPECT_EQ(image.pixels[1], 0xFF5555u);
  EXPECT_EQ(image.pixels[2], 0xAAAAAAu);
}

}  // namespace
}  // namespace zeno
